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
    const ScheduleRow& row = loan.Schedule[static_cast<std::size_t>(k)];
    const ScheduleRow& before = loan.Schedule[static_cast<std::size_t>(k) - 1];
    return loan.Payment - row.Interest > before.Balance ? RowForm::Closing : RowForm::Ordinary;
}

int LastListedPayment(const LoanRecord& loan) {
    return loan.Balloon >= 1 && loan.Balloon <= loan.PaymentCount ? loan.Balloon
                                                                  : loan.PaymentCount;
}

} // namespace quorvane
