/*
 * Keeps an integer position inside a range and steps it by one in three ways: a click on the upper
 * or lower half, Up or Down while the widget has focus, or Up or Down in a paired line edit, which
 * reach it through an event filter. Every user step goes through stepBy, which clamps the result
 * and emits positionChanged only when the position moves. setRange and setPosition clamp without
 * emitting. Painting splits the widget into two framed halves, each holding a triangle.
 */
#include "shell/platform/SpinButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace quorvane {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SpinButton::setRange(int minimum, int maximum) {
    // setRange(10, 0) stores the range 0 to 10.
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_minimum, m_maximum);
    update();
}

void SpinButton::setPosition(int position) {
    // Clamps without emitting, so the owner setting a value never hears it back as a user change.
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void SpinButton::stepUp() {
    stepBy(1);
}
void SpinButton::stepDown() {
    stepBy(-1);
}

void SpinButton::pairWith(QLineEdit& field) {
    m_field = &field;
    // Once paired, the spin leaves the Tab order and the field's key presses pass through
    // eventFilter first.
    setFocusPolicy(Qt::NoFocus);
    field.installEventFilter(this);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        // Other keys return false so that the field still gets them.
        return false;
    }
    // A number typed since the last step is where the next one starts.
    bool isNumber = false;
    // Surrounding blanks are trimmed, so " 7 " reads as 7. With position 3 and "7" in the field,
    // Up gives 8. Text that is not a whole number leaves the position as it was.
    const int typed = m_field->text().trimmed().toInt(&isNumber);
    if (isNumber) {
        setPosition(typed);
    }
    stepBy(key == Qt::Key_Up ? 1 : -1);
    // Returning true keeps the arrow key from the field.
    return true;
}

void SpinButton::stepBy(int steps) {
    const int next = std::clamp(m_position + steps, m_minimum, m_maximum);
    // At the end of the range the clamped value equals the old one, so pressing Up at the maximum
    // sends nothing.
    if (next == m_position) {
        return;
    }
    m_position = next;
    emit positionChanged(m_position);
}

QSize SpinButton::sizeHint() const {
    return {16, 22};
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // For a height of 22, half is 11: the upper box covers rows 0 to 10 and the lower box covers
    // rows 11 to 21. An odd height gives its extra row to the lower box.
    const int half = height() / 2;
    const QRect up(0, 0, width(), half);
    const QRect down(0, half, width(), height() - half);
    for (const QRect& box : {up, down}) {
        painter.fillRect(box, palette().button());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setPen(Qt::NoPen);
    const int cx = width() / 2;
    // A quarter of the smaller of the width and the half height, but at least 2; at the default 16
    // by 22, min(16, 11) / 4 is 2.
    const int arm = std::max(2, std::min(width(), half) / 4);
    painter.drawPolygon(QPolygon({QPoint(cx - arm, up.center().y() + arm / 2 + 1),
                                  QPoint(cx + arm + 1, up.center().y() + arm / 2 + 1),
                                  QPoint(cx, up.center().y() - arm / 2)}));
    painter.drawPolygon(QPolygon({QPoint(cx - arm, down.center().y() - arm / 2),
                                  QPoint(cx + arm + 1, down.center().y() - arm / 2),
                                  QPoint(cx, down.center().y() + arm / 2 + 1)}));
    // A paired spin has NoFocus, so only an unpaired spin ever draws this dotted frame.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A click above the middle steps up; at height 22 that means y below 11.0.
    if (event->position().y() < height() / 2.0) {
        stepUp();
    } else {
        stepDown();
    }
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        stepUp();
        break;
    case Qt::Key_Down:
        stepDown();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace quorvane
