#include "engine/ScheduleLayout.h"

#include "engine/PaymentEngine.h"
#include "resources/QuorvaStrings.h"

#include <cmath>

namespace quorvane {

ReportingPeriods ReportingPeriodsFor(const LoanRecord& loan) {
    switch (loan.NumPay) {
    case 12:
        return {loan.Stmnth, loan.Enmnth};
    case 24:
        return {2 * loan.Stmnth, 2 * loan.Enmnth + 1};
    case 4:
        return {loan.Stmnth / 3, 3};
    default:
        return {0, 3};
    }
}

std::string CheckScheduleInputs(const LoanRecord& loan) {
    return CheckLoan(loan);
}

std::string CheckScheduleFigures(const LoanRecord& computed) {
    // Within the loan check's ranges every figure is finite; this guards the formats against a
    // loan that was put together by hand, as the tests do.
    if (!std::isfinite(computed.Payment) || !std::isfinite(computed.TotalInterest)) {
        return QuorvaStringOrEmpty(QuorvaText::FiguresTooLarge);
    }
    return {};
}

RowForm RowFormOf(const LoanRecord& loan, int k) {
    if (k == loan.Balloon) {
        return RowForm::Balloon;
    }
    const double principal = loan.Payment - loan.Schedule[static_cast<std::size_t>(k)].Interest;
    const double before = loan.Schedule[static_cast<std::size_t>(k) - 1].Balance;
    // The term's last payment also pays what rounding left beyond its principal.
    const bool last = k == loan.PaymentCount;
    return principal > before || (last && principal < before) ? RowForm::Closing
                                                              : RowForm::Ordinary;
}

int LastListedPayment(const LoanRecord& loan) {
    const int end = loan.Balloon >= 1 && loan.Balloon <= loan.PaymentCount ? loan.Balloon
                                                                          : loan.PaymentCount;
    // A loan paid off sooner ends with the payment that paid it.
    const int rows = static_cast<int>(loan.Schedule.size()) - 1;
    for (int k = 1; k < end && k <= rows; ++k) {
        if (loan.Schedule[static_cast<std::size_t>(k)].Balance <= 0.0) {
            return k;
        }
    }
    return end;
}

} // namespace quorvane
