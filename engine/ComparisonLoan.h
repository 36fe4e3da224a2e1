// What the payment and mortgage comparison tables share: the loan check a loan must pass before
// either of them shows figures, and the two loan lines at their top. The figures themselves are
// PaymentTable's and MortgageTable's. The loan check's ranges (amounts to 99,999,999.99, rates
// to 20 %, at most 851 payments) keep every figure of both tables finite and within their
// columns.
#pragma once

#include "engine/LoanRecord.h"

#include <string>

namespace quorvane {

struct ComparisonLoan {
    // Why the tables cannot show this loan (the loan check's refusal); empty when they can, and
    // then nothing else is filled.
    std::string Problem;
    std::string AmountText; // "$ %s" with the amount, "$ 100,000.00"
    std::string RateText;   // the rate as the loan holds it, with "%": "10.25%"
};

ComparisonLoan ComparisonLoanOf(const LoanRecord& loan);

} // namespace quorvane
