#include "engine/gui/ScheduleWindow.h"

#include "engine/gui/SchedulePanelView.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/FrameHost.h"
#include "shell/platform/WindowHelpKey.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvane {

ScheduleWindow::ScheduleWindow(const SchedulePanelContent& content, FrameHost& frame,
                               QWidget* parent)
    : QWidget(parent), m_frame(frame), m_panel(new SchedulePanelView(content, frame)) {
    setObjectName("AMTAB");
    // The panel fills the window; a window made smaller than the panel (Window > Tile with
    // several windows) scrolls it rather than pushing the window past the frame's edge.
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(m_panel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    setFocusProxy(m_panel);
    TakeHelpKey(*this, [this] { m_frame.showHelpTopic(HelpTopic); });
    m_frame.showStatusText(QuorvaText::StatusSchedule);
}

void ScheduleWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_frame.showStatusText(QuorvaText::StatusSchedule);
}

void ScheduleWindow::closeEvent(QCloseEvent* event) {
    m_frame.scheduleWindowClosed(parentWidget());
    m_frame.showStatusText(QuorvaText::StatusBlank);
    event->accept();
}

} // namespace quorvane
