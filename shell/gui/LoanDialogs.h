// Plugs the two loan dialogs, Edit Variables and Parameters, into the frame's Edit commands,
// with the frame's status line, help window and the conflict note as their services.
#pragma once

namespace quorvane {

class FrameWindow;
struct LoanRecord;

void InstallLoanDialogs(FrameWindow& frame, LoanRecord& loan);

} // namespace quorvane
