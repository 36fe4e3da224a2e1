// The desktop programs' style: the platform's own, with a dotted frame inside a push button
// that has the keyboard focus. The default button (OK, Yes) already wears the focus colour, so
// without the frame a focused default button looks just like an unfocused one.
#pragma once

#include <QProxyStyle>

namespace quorvane {

class FocusFrameStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace quorvane
