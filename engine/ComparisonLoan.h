// What the payment and mortgage comparison tables share: the check a loan must pass before
// either of them shows figures, the two loan lines at their top, and the largest figure their
// columns hold. The figures themselves are PaymentTable's and MortgageTable's.
#pragma once

#include "engine/LoanRecord.h"

#include <string>

namespace quorvane {

// No loan the dialogs accept comes near it (their largest gives a total under a billion); a
// larger figure, possible only from a hand-edited file, would run into the next column.
inline constexpr double LargestTableFigure = 1e10;

struct ComparisonLoan {
    // Why the tables cannot show this loan (the loan check's refusal); empty when they can, and
    // then nothing else is filled.
    std::string Problem;
    std::string AmountText; // "$ %s" with the amount, "$ 100,000.00"
    std::string RateText;   // the rate as the loan holds it, with "%": "10.25%"
};

ComparisonLoan ComparisonLoanOf(const LoanRecord& loan);

// The tables cannot show the loan after all: only `problem` is left.
void Refuse(ComparisonLoan& loan, std::string problem);

// Whether `figure` can be shown in a table column: finite and below LargestTableFigure in size.
bool FitsTable(double figure);

// What a table shows instead of figures that do not fit.
extern const char* const FiguresTooLarge;

} // namespace quorvane
