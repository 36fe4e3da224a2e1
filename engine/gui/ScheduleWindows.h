// Plugs the schedule windows into the frame: the Schedule command opens a new "Schedule(n)"
// window over `loan` (or says why the loan cannot be scheduled), and the windows' status texts,
// help, dialog placement and closing go to the frame.
#pragma once

namespace quorvane {

class FrameWindow;
struct LoanRecord;

void InstallScheduleWindows(FrameWindow& frame, LoanRecord& loan);

} // namespace quorvane
