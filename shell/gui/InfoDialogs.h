// Plugs the two dialogs that tell about the program and the machine, PC Status and About, into
// the frame's View and Help commands, with the frame as their host.
#pragma once

namespace quorvane {

class FrameWindow;
class MachineSource;
struct LoanRecord;

// PC Status reads `machine` each time it opens; both must outlive the frame.
void InstallInfoDialogs(FrameWindow& frame, const LoanRecord& loan, const MachineSource& machine);

// The same, reading the running system.
void InstallInfoDialogs(FrameWindow& frame, const LoanRecord& loan);

} // namespace quorvane
