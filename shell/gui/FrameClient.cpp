/*
 * Lays out the frame's client area by hand. layoutBars cuts the status line off the bottom and the
 * tool bar off the top of the widget's rectangle and gives what is left to the MDI area. It runs
 * on every resize and whenever the tool bar is replaced, so hiding a bar only takes effect once it
 * runs again.
 */
#include "shell/gui/FrameClient.h"

#include "shell/gui/StatusLine.h"

#include <QMdiArea>

namespace quorvane {

FrameClient::FrameClient(QWidget* parent)
    : QWidget(parent), m_mdi(new QMdiArea(this)), m_status(new StatusLine(this)) {
    setObjectName("FrameClient");
    m_mdi->setObjectName("3244");
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void FrameClient::setToolBar(QWidget* toolBar) {
    m_toolBar = toolBar;
    if (toolBar) {
        // Reparenting hides a widget, so show() has to follow.
        toolBar->setParent(this);
        toolBar->move(0, 0);
        toolBar->show();
    }
    layoutBars();
}

void FrameClient::layoutBars() {
    QRect r = rect();
    if (!m_status->isHidden()) {
        // r.bottom() is height - 1. In a 400-pixel client with a 25-pixel line, the line starts at
        // y = 375.
        m_status->setGeometry(0, r.bottom() + 1 - StatusLine::Height, r.width(),
                              StatusLine::Height);
        r.setBottom(r.bottom() - StatusLine::Height);
    }
    if (m_toolBar && !m_toolBar->isHidden()) {
        m_toolBar->setGeometry(0, 0, r.width(), m_toolBar->height());
        // The MDI area starts 2 pixels below the tool bar.
        r.setTop(r.top() + m_toolBar->height() + 2);
    }
    m_mdi->setGeometry(r);
}

void FrameClient::resizeEvent(QResizeEvent*) {
    layoutBars();
}

} // namespace quorvane
