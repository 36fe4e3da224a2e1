// Plugs the windows of the loan's figures into the frame: the Schedule command opens a new
// "Schedule(n)" window over `loan`, Balance Chart a new "Chart(n)" (or each says why the loan
// cannot be shown), with the frame as their host, and the status line follows which window is
// active (FollowChildStatusTexts).
#pragma once

namespace quorvane {

class FrameWindow;
struct LoanRecord;

void InstallScheduleWindows(FrameWindow& frame, LoanRecord& loan);
void InstallChartWindows(FrameWindow& frame, LoanRecord& loan);

} // namespace quorvane
