// Plugs the schedule windows into the frame: the Schedule command opens a new "Schedule(n)"
// window over `loan` (or says why the loan cannot be scheduled), with the frame as its host,
// and the status line follows which window is active (FollowChildStatusTexts).
#pragma once

namespace quorvane {

class FrameWindow;
struct LoanRecord;

void InstallScheduleWindows(FrameWindow& frame, LoanRecord& loan);

} // namespace quorvane
