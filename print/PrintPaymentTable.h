// The payment table printout: the title, the loan lines, the seven amounts as whole dollars and
// the twelve rates with their payments to the cent, on one page. Its rows are the Payment Table
// window's: the loan's Increment between the amounts and the program's RateIncrement between
// the rates, so it prints the table the window shows.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/PaymentTable.h"
#include "print/PrintPage.h"

namespace quorvane {

// Prints `table` (ComputePaymentTable of `loan`, without a Problem) on an open document and
// ends the document. The loan gives the rate's text.
PrintOutcome PrintPaymentTable(const LoanRecord& loan, const PaymentTable& table, PrintPage& page);

} // namespace quorvane
