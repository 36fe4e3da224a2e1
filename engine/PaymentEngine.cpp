#include "engine/PaymentEngine.h"

#include "engine/LoanRules.h"
#include "resources/QuorvaStrings.h"

#include <cmath>

namespace quorvane {

namespace {

bool IsKnownNumPay(int numPay) {
    return numPay == 1 || numPay == 4 || numPay == 12 || numPay == 24;
}

// Moves interest toward the early payments by the sum of the digits, keeping the payment and
// the total interest of the simple-interest pass.
void ReallocateRuleOf78(LoanRecord& loan) {
    const int n = loan.PaymentCount;
    const double total = loan.TotalInterest;
    const double digits = static_cast<double>(n) * (n + 1) / 2;
    double remaining = total;
    for (int j = 1; j <= n; ++j) {
        const double interest =
            j < n ? RoundUpCents(static_cast<double>(n - (j - 1)) / digits * total) : remaining;
        loan.Schedule[j].Interest = interest;
        loan.Schedule[j].Balance = loan.Schedule[j - 1].Balance - (loan.Payment - interest);
        remaining -= interest;
    }
}

} // namespace

double RoundUpCents(double x) {
    return std::ceil(x * 100.0) * 0.01;
}

void ComputePayment(LoanRecord& loan) {
    const double a = loan.Principal;
    const double r = loan.PeriodicRate;
    const int n = loan.PaymentCount;
    if (n <= 0) {
        loan.Payment = 0.0;
        return;
    }
    if (r == 0.0) {
        loan.Payment = a / n;
        return;
    }
    const double extra = loan.OddDaysFactor * r * a;
    loan.Payment = AnnuityFactor(r, n) * (extra + a);
}

double AnnuityFactor(double rate, int count) {
    // (1 + r)^n holds r only to the double's precision of 1 + r, so the textbook form loses a
    // digit for every tenfold smaller rate and gives no payment at all (infinity) once 1 + r
    // rounds to 1. log1p and expm1 keep every digit there. Above this rate, which lies below
    // that of every loan the loan check accepts, the textbook form stays, so their figures
    // are the ones they have always been, to the last bit.
    constexpr double SmallRate = 1e-4;
    if (std::fabs(rate) < SmallRate) {
        return rate / -std::expm1(-count * std::log1p(rate));
    }
    return rate / (1.0 - 1.0 / std::pow(1 + rate, static_cast<double>(count)));
}

void BuildSchedule(LoanRecord& loan) {
    const int n = loan.PaymentCount > 0 ? loan.PaymentCount : 0;
    loan.Schedule.assign(static_cast<std::size_t>(n) + 1, ScheduleRow{});
    loan.Schedule[0].Balance = loan.Principal;
    loan.TotalInterest = 0.0;
    for (int j = 1; j <= n; ++j) {
        const double f = j == 1 ? loan.OddDaysFactor : 0.0;
        const double interest =
            RoundUpCents((1 + f) * loan.PeriodicRate * loan.Schedule[j - 1].Balance);
        loan.Schedule[j].Interest = interest;
        loan.Schedule[j].Balance = loan.Schedule[j - 1].Balance - (loan.Payment - interest);
        loan.TotalInterest += interest;
    }
    if (loan.IsRuleOf78() && n > 0) {
        ReallocateRuleOf78(loan);
    }
}

std::string CheckLoan(const LoanRecord& loan) {
    return QuorvaStringOrEmpty(FindLoanProblem(loan).Message);
}

int LoanPaymentCount(const LoanRecord& loan) {
    // What the schedule can hold, whatever else the loan check says of the loan.
    const long long count = static_cast<long long>(loan.NumPay) * loan.Years + loan.Months;
    const bool fits = IsKnownNumPay(loan.NumPay) && loan.Years >= 0 && loan.Months >= 0 &&
                      count <= MaxSchedulePayments;
    return fits ? static_cast<int>(count) : 0;
}

void PreparePayment(LoanRecord& loan, double principal, double annualRate, int numPay,
                    int paymentCount) {
    loan.Principal = principal;
    loan.PeriodicRate = numPay > 0 ? annualRate / (numPay * 100) : 0.0;
    loan.PaymentCount = numPay > 0 && paymentCount > 0 ? paymentCount : 0;
    ComputePayment(loan);
    loan.Payment = RoundUpCents(loan.Payment);
}

void ComputeLoanSchedule(LoanRecord& loan) {
    PreparePayment(loan, loan.Amount, loan.Intrate, loan.NumPay, LoanPaymentCount(loan));
    BuildSchedule(loan);
}

} // namespace quorvane
