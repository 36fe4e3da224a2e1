// Plugs the two loan dialogs, Edit Variables and Parameters, into the frame's Edit commands,
// with the frame as their host.
#pragma once

namespace quorvane {

class FrameWindow;
struct LoanRecord;

void InstallLoanDialogs(FrameWindow& frame, LoanRecord& loan);

} // namespace quorvane
