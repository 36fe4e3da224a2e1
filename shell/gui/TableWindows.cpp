#include "shell/gui/TableWindows.h"

#include "resources/QuorvaCommands.h"
#include "shell/gui/ChildStatusTexts.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/MortgageTableWindow.h"
#include "shell/gui/PaymentTableWindow.h"

namespace quorvane {
namespace {

ComparisonWindow* FollowingTheLoan(FrameWindow& frame, ComparisonWindow* window) {
    QObject::connect(&frame, &FrameWindow::loanChanged, window, &ComparisonWindow::refresh);
    return window;
}

} // namespace

void InstallTableWindows(FrameWindow& frame, LoanRecord& loan) {
    frame.setChildFactory(CmdPaymentTable, [&frame, &loan]() -> QWidget* {
        return FollowingTheLoan(frame, new PaymentTableWindow(loan, frame));
    });
    frame.setChildFactory(CmdMortgageTable, [&frame, &loan]() -> QWidget* {
        return FollowingTheLoan(frame, new MortgageTableWindow(loan, frame));
    });
    FollowChildStatusTexts(frame);
}

} // namespace quorvane
