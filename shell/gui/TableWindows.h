// Plugs the Payment Table and Mortgage Table windows into the frame: the View commands open
// them over `loan` with the frame as their host, they show the loan anew whenever it changes
// (a loan dialog's OK, File Open), and the status line follows them (FollowChildStatusTexts).
// Their PRINT buttons print the table as it shows through `jobs`, the program's print jobs,
// and wait while a job runs.
#pragma once

namespace quorvane {

class FrameWindow;
class PrintJobs;
struct LoanRecord;

void InstallTableWindows(FrameWindow& frame, LoanRecord& loan, PrintJobs& jobs);

} // namespace quorvane
