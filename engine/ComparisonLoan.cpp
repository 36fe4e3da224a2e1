#include "engine/ComparisonLoan.h"

#include "engine/MoneyFormat.h"
#include "engine/PaymentEngine.h"

#include <cmath>

namespace quorvane {

const char* const FiguresTooLarge = "The figures of this table are too large to show !";

ComparisonLoan ComparisonLoanOf(const LoanRecord& loan) {
    ComparisonLoan shown;
    shown.Problem = CheckLoan(loan);
    if (shown.Problem.empty() && !FitsTable(loan.Amount)) {
        shown.Problem = FiguresTooLarge;
    }
    if (shown.Problem.empty()) {
        shown.AmountText = "$ " + FormatMoney(loan.Amount);
        shown.RateText = loan.IntrateText + "%";
    }
    return shown;
}

void Refuse(ComparisonLoan& loan, std::string problem) {
    loan = ComparisonLoan{};
    loan.Problem = std::move(problem);
}

bool FitsTable(double figure) {
    return std::fabs(figure) < LargestTableFigure; // false for NaN too
}

} // namespace quorvane
