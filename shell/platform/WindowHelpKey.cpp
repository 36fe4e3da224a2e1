#include "shell/platform/WindowHelpKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace quorvane {
namespace {

// Sees the window's keys after its controls have left them unhandled.
class HelpKeyFilter final : public QObject {
  public:
    HelpKeyFilter(QWidget& window, std::function<void()> showHelp)
        : QObject(&window), m_showHelp(std::move(showHelp)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
            return false;
        }
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
            return false;
        }
        // Claiming the shortcut check lets the key arrive as a key press.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            QMetaObject::invokeMethod(this, m_showHelp, Qt::QueuedConnection);
        }
        return true;
    }

  private:
    std::function<void()> m_showHelp;
};

} // namespace

void TakeHelpKey(QWidget& window, std::function<void()> showHelp) {
    window.installEventFilter(new HelpKeyFilter(window, std::move(showHelp)));
}

} // namespace quorvane
