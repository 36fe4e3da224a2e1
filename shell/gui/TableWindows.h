// Plugs the Payment Table and Mortgage Table windows into the frame: the View commands open
// them over `loan` with the frame as their host, they show the loan anew whenever it changes
// (a loan dialog's OK, File Open), and the status line follows them (FollowChildStatusTexts).
#pragma once

namespace quorvane {

class FrameWindow;
struct LoanRecord;

void InstallTableWindows(FrameWindow& frame, LoanRecord& loan);

} // namespace quorvane
