/*
 * Gives each table command a child factory that makes a new window and wires it through Plugged.
 * The lambdas hold frame, loan and jobs by reference, so all three must outlive every window.
 */
#include "shell/gui/TableWindows.h"

#include "print/gui/PrintJobs.h"
#include "resources/QuorvaCommands.h"
#include "shell/gui/ChildStatusTexts.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/MortgageTableWindow.h"
#include "shell/gui/PaymentTableWindow.h"
#include "shell/gui/PrintCommands.h"
#include "shell/platform/PictureButton.h"

namespace quorvane {
namespace {

// The window follows the loan, and its PRINT button prints `kind` with the window as the
// owner of the job; no second job starts while one runs.
ComparisonWindow* Plugged(FrameWindow& frame, const LoanRecord& loan, PrintJobs& jobs,
                          PrintoutKind kind, ComparisonWindow* window) {
    // With the window as receiver, the connection ends when the window is destroyed.
    QObject::connect(&frame, &FrameWindow::loanChanged, window, &ComparisonWindow::refresh);
    window->setPrintHandler([&jobs, &loan, window, kind] { PrintLoan(jobs, window, kind, loan); });
    PictureButton* print = window->printButton();
    // A window opened during a job never saw jobStarted, so it reads the current state.
    print->setEnabled(!jobs.jobRunning());
    // The button is the context, so these connections go with it.
    QObject::connect(&jobs, &PrintJobs::jobStarted, print, [print] { print->setEnabled(false); });
    QObject::connect(&jobs, &PrintJobs::jobFinished, print, [print] { print->setEnabled(true); });
    return window;
}

} // namespace

void InstallTableWindows(FrameWindow& frame, LoanRecord& loan, PrintJobs& jobs) {
    frame.setChildFactory(CmdPaymentTable, [&frame, &loan, &jobs]() -> QWidget* {
        return Plugged(frame, loan, jobs, PrintoutKind::PaymentTable,
                       new PaymentTableWindow(loan, frame));
    });
    frame.setChildFactory(CmdMortgageTable, [&frame, &loan, &jobs]() -> QWidget* {
        return Plugged(frame, loan, jobs, PrintoutKind::MortgageTable,
                       new MortgageTableWindow(loan, frame));
    });
    // Runs once, after both factories exist.
    FollowChildStatusTexts(frame);
}

} // namespace quorvane
