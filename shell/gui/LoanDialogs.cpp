#include "shell/gui/LoanDialogs.h"

#include "input/gui/EditVariablesDialog.h"
#include "input/gui/ParametersDialog.h"
#include "resources/QuorvaCommands.h"
#include "shell/gui/FrameWindow.h"

namespace quorvane {

void InstallLoanDialogs(FrameWindow& frame, LoanRecord& loan) {
    frame.setDialogFactory(CmdEditVariables, [&frame, &loan](QWidget*) -> QWidget* {
        return new EditVariablesDialog(loan, frame);
    });
    frame.setDialogFactory(CmdParameters, [&frame, &loan](QWidget*) -> QWidget* {
        return new ParametersDialog(loan, frame);
    });
}

} // namespace quorvane
