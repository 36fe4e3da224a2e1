// F1 inside the menus: on a highlighted item it asks for the help topic of that command
// (its number) instead of running it; on a highlighted popup title it asks for the popup's
// topic, its position in the menu bar plus one, times 1000. The menus close first.
#pragma once

#include <QObject>

class QMenu;
class QMenuBar;

namespace quorvane {

class MenuHelp final : public QObject {
    Q_OBJECT
  public:
    // The property of a popup's QMenu that holds its position in the menu bar.
    static constexpr const char* PositionProperty = "quorvanePopupPosition";

    explicit MenuHelp(QObject* parent = nullptr);

    // Watches a menu bar or popup; popups need PositionProperty and their command actions an
    // int data() with the command number.
    void watch(QWidget* menuOrBar);

    static int PopupTopic(int position) { return (position + 1) * 1000; }

  signals:
    // Sent after the menus have closed.
    void helpRequested(int topic);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quorvane
