// Plugs printing into the frame: File > Print prints the loan's amortization schedule through
// the program's print jobs, File > Print Preview shows it as it will print, File > Print Setup
// chooses their printer, settings and font, and all three are disabled while a job runs.
// Closing the frame during a job stops the job first and closes once it has ended. Returns the
// print jobs, which the other printing windows share.
#pragma once

#include "print/PrintRequest.h"

class QWidget;

namespace quorvane {

class FrameWindow;
class PrintJobs;
struct LoanRecord;

PrintJobs& InstallPrinting(FrameWindow& frame, LoanRecord& loan);

// Prints the printout `kind` of `loan` as it is now through `jobs`, with `owner` (the frame, or
// a table window) as the window that asked; a loan that cannot be printed gets its message
// over `owner` instead.
void PrintLoan(PrintJobs& jobs, QWidget* owner, PrintoutKind kind, const LoanRecord& loan);

} // namespace quorvane
