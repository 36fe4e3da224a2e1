#include "shell/gui/ScheduleWindows.h"

#include "engine/SchedulePanel.h"
#include "engine/gui/ScheduleWindow.h"
#include "resources/QuorvaCommands.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/FrameWindow.h"
#include "shell/platform/MessageBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace quorvane {
namespace {

bool IsSchedule(const QMdiSubWindow* window) {
    return window && qobject_cast<const ScheduleWindow*>(window->widget());
}

} // namespace

void InstallScheduleWindows(FrameWindow& frame, LoanRecord& loan) {
    frame.setChildFactory(CmdSchedule, [&frame, &loan]() -> QWidget* {
        const SchedulePanelContent content = FillSchedulePanel(loan);
        if (!content.Problem.empty()) {
            MessageBox::Show(&frame, QString::fromStdString(content.Problem),
                             QStringLiteral("Amortization Schedule"), MbIconStop);
            return nullptr;
        }
        return new ScheduleWindow(content, frame);
    });

    // A schedule window that becomes active shows its status text; when it gives way to
    // another window, or to none, the line is cleared. The frame's own destructor ends this
    // connection before the windows go.
    QObject::connect(frame.mdiArea(), &QMdiArea::subWindowActivated, &frame,
                     [&frame, previous = QPointer<QMdiSubWindow>()](QMdiSubWindow* window) mutable {
                         if (IsSchedule(window)) {
                             frame.showStatusText(QuorvaText::StatusSchedule);
                         } else if (IsSchedule(previous)) {
                             frame.showStatusText(QuorvaText::StatusBlank);
                         }
                         previous = window;
                     });
}

} // namespace quorvane
