// The mortgage table printout: the title, the loan lines, the totals of the six terms, a bar
// chart of six bars growing from term to term (not drawn to scale), the terms in years under
// their bars and the payments, on one page: the Mortgage Table window's figures.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/MortgageTable.h"
#include "print/PrintPage.h"

namespace quorvane {

// Prints `table` (ComputeMortgageTable of `loan`, without a Problem) on an open document and
// ends the document.
PrintOutcome PrintMortgageTable(const LoanRecord& loan, const MortgageTable& table,
                                PrintPage& page);

} // namespace quorvane
