/*
 * Connects the schedule windows to the frame. The host forwards status texts, help, dialog
 * centring and closing to the frame. The Schedule command's factory builds a window from the loan
 * as it stands, and an activation watcher keeps the status line in step with the active window.
 */
#include "engine/gui/ScheduleWindows.h"

#include "engine/SchedulePanel.h"
#include "engine/gui/ScheduleWindow.h"
#include "resources/QuorvaCommands.h"
#include "shell/gui/DialogPlacement.h"
#include "shell/gui/FrameClient.h"
#include "shell/gui/FrameWindow.h"
#include "shell/platform/MessageBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace quorvane {
namespace {

// False for no window as well as for a window holding anything other than a ScheduleWindow.
bool IsSchedule(const QMdiSubWindow* window) {
    return window && qobject_cast<const ScheduleWindow*>(window->widget());
}

} // namespace

void InstallScheduleWindows(FrameWindow& frame, LoanRecord& loan) {
    ScheduleHost host;
    host.ShowStatusText = [&frame](int number) { frame.showStatusText(number); };
    host.ShowHelpTopic = [&frame](int topic) { frame.showHelpTopic(topic); };
    host.CenterDialog = [&frame](QWidget* dialog) { CenterDialog(*dialog, *frame.client()); };
    host.ScheduleClosed = [&frame](const QWidget* window) {
        frame.children().scheduleClosed(qobject_cast<const QMdiSubWindow*>(window));
    };

    // The factory runs on each Schedule command, so every new window reflects the loan at that
    // moment; a Problem returns null after a stop message box, and no window opens.
    frame.setChildFactory(CmdSchedule, [&frame, &loan, host]() -> QWidget* {
        const SchedulePanelContent content = FillSchedulePanel(loan);
        if (!content.Problem.empty()) {
            MessageBox::Show(&frame, QString::fromStdString(content.Problem),
                             QStringLiteral("Amortization Schedule"), MbIconStop);
            return nullptr;
        }
        return new ScheduleWindow(content, host);
    });

    // A schedule window that becomes active shows its status text; when it gives way to
    // another window, or to none, the line is cleared. The frame's own destructor ends this
    // connection before the windows go.
    QObject::connect(frame.mdiArea(), &QMdiArea::subWindowActivated, &frame,
                     [&frame, previous = QPointer<QMdiSubWindow>()](QMdiSubWindow* window) mutable {
                         if (IsSchedule(window)) {
                             frame.showStatusText(ScheduleWindow::StatusText);
                         } else if (IsSchedule(previous)) {
                             frame.showStatusText(ScheduleWindow::StatusBlank);
                         }
                         // previous is a QPointer, so a window closed since then reads as null;
                         // switching between two windows that are not schedules leaves the line
                         // alone.
                         previous = window;
                     });
}

} // namespace quorvane
