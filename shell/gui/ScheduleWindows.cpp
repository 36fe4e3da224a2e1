#include "shell/gui/ScheduleWindows.h"

#include "engine/LoanChart.h"
#include "engine/SchedulePanel.h"
#include "engine/gui/BalanceChartWindow.h"
#include "engine/gui/ScheduleWindow.h"
#include "resources/QuorvaCommands.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/FrameWindow.h"
#include "shell/platform/MessageBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace quorvane {
namespace {

template <class Window> bool Holds(const QMdiSubWindow* window) {
    return window && qobject_cast<const Window*>(window->widget());
}

// A window of this kind that becomes active shows its status text; when it gives way to
// another window, or to none, the line is cleared. The frame's own destructor ends this
// connection before the windows go.
template <class Window> void FollowStatus(FrameWindow& frame, int statusText) {
    QObject::connect(
        frame.mdiArea(), &QMdiArea::subWindowActivated, &frame,
        [&frame, statusText, previous = QPointer<QMdiSubWindow>()](QMdiSubWindow* window) mutable {
            if (Holds<Window>(window)) {
                frame.showStatusText(statusText);
            } else if (Holds<Window>(previous)) {
                frame.showStatusText(QuorvaText::StatusBlank);
            }
            previous = window;
        });
}

// Says why the loan cannot be shown in a window titled `caption`, when it cannot.
bool Refused(FrameWindow& frame, const std::string& problem, const char* caption) {
    if (problem.empty()) {
        return false;
    }
    MessageBox::Show(&frame, QString::fromStdString(problem), QString::fromUtf8(caption),
                     MbIconStop);
    return true;
}

} // namespace

void InstallScheduleWindows(FrameWindow& frame, LoanRecord& loan) {
    frame.setChildFactory(CmdSchedule, [&frame, &loan]() -> QWidget* {
        const SchedulePanelContent content = FillSchedulePanel(loan);
        if (Refused(frame, content.Problem, "Amortization Schedule")) {
            return nullptr;
        }
        return new ScheduleWindow(content, frame);
    });
    FollowStatus<ScheduleWindow>(frame, QuorvaText::StatusSchedule);
}

void InstallChartWindows(FrameWindow& frame, LoanRecord& loan) {
    frame.setChildFactory(CmdBalanceChart, [&frame, &loan]() -> QWidget* {
        const LoanChart chart = LoanChartFor(loan);
        if (Refused(frame, chart.Problem, "Balance Chart")) {
            return nullptr;
        }
        return new BalanceChartWindow(chart, frame);
    });
    FollowStatus<BalanceChartWindow>(frame, QuorvaText::StatusChart);
}

} // namespace quorvane
