/*
 * Fills the amount and rate lines that both comparison tables show, but only when CheckLoan
 * returns no refusal.
 */
#include "engine/ComparisonLoan.h"

#include "engine/MoneyFormat.h"
#include "engine/PaymentEngine.h"

namespace quorvane {

ComparisonLoan ComparisonLoanOf(const LoanRecord& loan) {
    ComparisonLoan shown;
    shown.Problem = CheckLoan(loan);
    if (shown.Problem.empty()) {
        shown.AmountText = "$ " + FormatMoney(loan.Amount);
        shown.RateText = loan.IntrateText + "%";
    }
    return shown;
}

} // namespace quorvane
