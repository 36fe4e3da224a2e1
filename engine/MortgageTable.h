// The mortgage comparison table: for the loan's amount, rate and payments a year, the payment
// and the total paid over terms of 10, 15, 20, 25, 30 and 35 years, whatever the loan's own
// term. The loan is only read. The window and the printout show the same texts.
#pragma once

#include "engine/ComparisonLoan.h"
#include "engine/LoanRecord.h"

#include <array>
#include <string>

namespace quorvane {

inline constexpr int MortgageTermCount = 6;

struct MortgageTerm {
    int Years = 0;
    int PaymentCount = 0;
    double Payment = 0.0;    // rounded up to cents
    double Total = 0.0;      // payments times the payment
    std::string YearsText;   // "10"
    std::string TotalText;   // the total's money text cut at its point: cents dropped, not rounded
    std::string PaymentText; // the payment's money text
};

struct MortgageTable {
    ComparisonLoan Loan; // when its Problem is set, nothing below counts
    std::array<MortgageTerm, MortgageTermCount> Terms{};
};

MortgageTable ComputeMortgageTable(const LoanRecord& loan);

} // namespace quorvane
