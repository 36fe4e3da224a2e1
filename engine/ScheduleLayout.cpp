#include "engine/ScheduleLayout.h"

#include "engine/PaymentEngine.h"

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
    std::string problem = CheckLoan(loan);
    if (!problem.empty()) {
        return problem;
    }
    if (loan.Stmnth < 0 || loan.Stmnth > 11) {
        return "The first payment month must be a month from January to December !";
    }
    if (loan.Enmnth < 0 || loan.Enmnth > 11) {
        return "The year end must be a month from January to December !";
    }
    if (LoanPaymentCount(loan) == 0) {
        return "The term must have at least one payment !";
    }
    return {};
}

std::string CheckScheduleFigures(const LoanRecord& computed) {
    // Only an amount or rate far beyond anything the dialogs accept gets here.
    if (!std::isfinite(computed.Payment) || !std::isfinite(computed.TotalInterest)) {
        return "The loan amount or interest rate is too large to compute !";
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
