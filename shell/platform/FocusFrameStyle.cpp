/*
 * Draws the base style's element, then adds a dotted focus rectangle over the label of a focused
 * push button.
 */
#include "shell/platform/FocusFrameStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

namespace quorvane {

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButtonLabel || !(option->state & State_HasFocus)) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    // Antialiasing is off so the 1-pixel dots fall on whole pixels; the rectangle sits inside the
    // label area, inset by 2 pixels at the left and top and 3 at the right and bottom.
    painter->drawRect(option->rect.adjusted(2, 2, -3, -3));
    painter->restore();
}

} // namespace quorvane
