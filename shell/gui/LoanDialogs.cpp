#include "shell/gui/LoanDialogs.h"

#include "input/gui/EditVariablesDialog.h"
#include "input/gui/ParametersDialog.h"
#include "resources/QuorvaCommands.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/NoteWindow.h"

namespace quorvane {
namespace {

constexpr int ConflictTitle = 800;
constexpr int ConflictText = 801;

} // namespace

void InstallLoanDialogs(FrameWindow& frame, LoanRecord& loan) {
    FrameWindow* owner = &frame;
    const LoanDialog::Hooks hooks{
        [owner](int number) { owner->showStatusText(number); },
        [owner](int topic) { owner->showHelpTopic(topic); },
        [owner] { NoteWindow::Show(owner, ConflictTitle, ConflictText); },
    };
    frame.setDialogFactory(CmdEditVariables, [&loan, hooks](QWidget* parent) -> QWidget* {
        return new EditVariablesDialog(loan, hooks, parent);
    });
    frame.setDialogFactory(CmdParameters, [&loan, hooks](QWidget* parent) -> QWidget* {
        return new ParametersDialog(loan, hooks, parent);
    });
}

} // namespace quorvane
