/*
 * Keeps the frame's status line in step with the active MDI child. One connection on the MDI
 * area's subWindowActivated signal maps each newly active window to a text through StatusTextOf
 * and shows it. It blanks the line only when the window that lost the activation had a text of its
 * own. A property on the frame records that the connection exists, so repeated calls add no second
 * one.
 */
#include "shell/gui/ChildStatusTexts.h"

#include "engine/gui/BalanceChartWindow.h"
#include "engine/gui/ScheduleWindow.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/ComparisonWindow.h"
#include "shell/gui/FrameWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace quorvane {
namespace {

constexpr const char* FollowingProperty = "followsChildStatusTexts";

// The status text of the window, or 0 when it has none.
int StatusTextOf(const QMdiSubWindow* window) {
    if (!window) {
        return 0;
    }
    // Schedule and chart windows have one fixed text each, while a comparison window reports the
    // text it was built with; any other widget gives 0.
    if (qobject_cast<const ScheduleWindow*>(window->widget())) {
        return QuorvaText::StatusSchedule;
    }
    if (qobject_cast<const BalanceChartWindow*>(window->widget())) {
        return QuorvaText::StatusChart;
    }
    const auto* comparison = qobject_cast<const ComparisonWindow*>(window->widget());
    return comparison ? comparison->statusText() : 0;
}

} // namespace

void FollowChildStatusTexts(FrameWindow& frame) {
    if (frame.property(FollowingProperty).toBool()) {
        return;
    }
    frame.setProperty(FollowingProperty, true);
    QObject::connect(frame.mdiArea(), &QMdiArea::subWindowActivated, &frame,
                     [&frame, previous = QPointer<QMdiSubWindow>()](QMdiSubWindow* window) mutable {
                         // A text of 0 means the window has none, so the if-condition doubles as
                         // the test.
                         if (const int text = StatusTextOf(window)) {
                             frame.showStatusText(text);
                         } else if (StatusTextOf(previous)) {
                             frame.showStatusText(QuorvaText::StatusBlank);
                         }
                         // window is null when no child is active; the next change then compares
                         // against null and blanks nothing.
                         previous = window;
                     });
}

} // namespace quorvane
