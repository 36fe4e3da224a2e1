/*
 * Registers the PC Status and About dialog factories with the frame. Each factory ignores the
 * parent it is passed and gives the frame to its dialog itself.
 */
#include "shell/gui/InfoDialogs.h"

#include "engine/LoanRecord.h"
#include "resources/QuorvaCommands.h"
#include "shell/LinuxMachineSource.h"
#include "shell/gui/AboutQuorvaneDialog.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/PcStatusDialog.h"

namespace quorvane {

void InstallInfoDialogs(FrameWindow& frame, const LoanRecord& loan, const MachineSource& machine) {
    frame.setDialogFactory(CmdPcStatus, [&frame, &machine](QWidget*) -> QWidget* {
        return new PcStatusDialog(machine, frame);
    });
    frame.setDialogFactory(CmdAbout, [&frame, &loan](QWidget*) -> QWidget* {
        return new AboutQuorvaneDialog(loan.SectionName, frame);
    });
}

void InstallInfoDialogs(FrameWindow& frame, const LoanRecord& loan) {
    // Static, so the reference that the PC Status factory captures stays valid after this call
    // returns.
    static const LinuxMachineSource RunningSystem;
    InstallInfoDialogs(frame, loan, RunningSystem);
}

} // namespace quorvane
