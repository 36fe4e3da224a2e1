// The look of the frame's popups: the application's style, except that a disabled item can
// be highlighted, so its status text shows and F1 on it opens its help topic.
#pragma once

#include <QProxyStyle>

namespace quorvane {

class MenuStyle final : public QProxyStyle {
    Q_OBJECT
  public:
    MenuStyle();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace quorvane
