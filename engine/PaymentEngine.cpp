#include "engine/PaymentEngine.h"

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
    const double q = std::pow(1 + r, static_cast<double>(n));
    loan.Payment = r / (1.0 - 1.0 / q) * (extra + a);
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
    if (!IsKnownNumPay(loan.NumPay)) {
        return "Payments per year must be 1, 4, 12 or 24 !";
    }
    if (!std::isfinite(loan.Amount) || !std::isfinite(loan.Intrate)) {
        return "The loan amount or interest rate is not a usable number !";
    }
    if (loan.Intrate < 0) {
        return "The interest rate cannot be negative !";
    }
    const long long count = static_cast<long long>(loan.NumPay) * loan.Years + loan.Months;
    if (loan.Years < 0 || loan.Months < 0 || count < 0) {
        return "The term cannot be negative !";
    }
    if (count > MaxSchedulePayments) {
        return "The term is longer than the schedule can hold (" +
               std::to_string(MaxSchedulePayments) + " payments) !";
    }
    return {};
}

int LoanPaymentCount(const LoanRecord& loan) {
    return CheckLoan(loan).empty() ? loan.NumPay * loan.Years + loan.Months : 0;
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
