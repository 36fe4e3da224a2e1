// A printout ready to run: it draws its pages on an open document and ends the document. The
// print job, the print preview and quorva-cli run the same printouts this way.
#pragma once

#include "engine/LoanRecord.h"
#include "print/PageDevice.h"
#include "print/PrintPage.h"
#include "print/PrintRequest.h"

#include <functional>
#include <string>

namespace quorvane {

// `userAbort` is the job's flag: the printout looks at it after every page it ejects.
using Printout = std::function<PrintOutcome(PageDevice& device, const bool& userAbort)>;

struct PreparedPrintout {
    std::string Problem; // why the loan cannot be printed; Run is empty then
    Printout Run;
};

// The amortization schedule of `loan` as it is now, computed once. The printout keeps its own
// copy of the loan's texts and the computed figures, so later changes do not reach it.
PreparedPrintout PrepareSchedulePrintout(const LoanRecord& loan);

// The payment table of `loan` as its window shows it now (the loan's Increment and the
// program's RateIncrement), and the mortgage table; computed once, like the schedule.
PreparedPrintout PreparePaymentTablePrintout(const LoanRecord& loan);
PreparedPrintout PrepareMortgageTablePrintout(const LoanRecord& loan);

// The printout `kind` names, of `loan` as it is now.
PreparedPrintout PreparePrintout(PrintoutKind kind, const LoanRecord& loan);

} // namespace quorvane
