/*
 * Makes a label mouse-selectable the first time the pointer enters it or presses on it, through a
 * watcher object parented to the label.
 */
#include "engine/gui/SelectableOnPointer.h"

#include <QEvent>
#include <QLabel>

namespace quorvane {
namespace {

class PointerWatch final : public QObject {
  public:
    explicit PointerWatch(QLabel* label) : QObject(label), m_label(label) {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_label &&
            (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress)) {
            m_label->removeEventFilter(this);
            m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // deleteLater is used because the watcher is still inside its own filter; returning
            // false lets the label handle the event too.
            deleteLater();
        }
        return false;
    }

  private:
    QLabel* m_label;
};

} // namespace

void SelectableOnPointer(QLabel* label) {
    new PointerWatch(label);
}

} // namespace quorvane
