/*
 * Registers the Edit Variables and Parameters factories. Each dialog edits the loan in place, and
 * TellingTheFrame makes an OK on it re-emit the frame's loanChanged.
 */
#include "shell/gui/LoanDialogs.h"

#include "input/gui/EditVariablesDialog.h"
#include "input/gui/ParametersDialog.h"
#include "resources/QuorvaCommands.h"
#include "shell/gui/FrameWindow.h"

namespace quorvane {

namespace {

// OK has written the loan: the windows that show it follow.
QDialog* TellingTheFrame(FrameWindow& frame, QDialog* dialog) {
    // A signal-to-signal connection: every accept re-emits loanChanged, and Qt drops the
    // connection when the dialog is deleted.
    QObject::connect(dialog, &QDialog::accepted, &frame, &FrameWindow::loanChanged);
    return dialog;
}

} // namespace

void InstallLoanDialogs(FrameWindow& frame, LoanRecord& loan) {
    frame.setDialogFactory(CmdEditVariables, [&frame, &loan](QWidget*) -> QWidget* {
        return TellingTheFrame(frame, new EditVariablesDialog(loan, frame));
    });
    frame.setDialogFactory(CmdParameters, [&frame, &loan](QWidget*) -> QWidget* {
        return TellingTheFrame(frame, new ParametersDialog(loan, frame));
    });
}

} // namespace quorvane
