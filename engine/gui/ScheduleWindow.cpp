#include "engine/gui/ScheduleWindow.h"

#include "engine/gui/SchedulePanelView.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/FrameHost.h"
#include "shell/platform/WindowHelpKey.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace quorvane {

ScheduleWindow::ScheduleWindow(const SchedulePanelContent& content, FrameHost& frame,
                               QWidget* parent)
    : QWidget(parent), m_frame(frame), m_panel(new SchedulePanelView(content, frame)) {
    setObjectName("AMTAB");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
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
