/*
 * Turns F1 in watched menus and the menu bar into a help request. The filter takes the topic from
 * the highlighted item's data or from the title's position property, closes the menus, and emits
 * helpRequested later.
 */
#include "shell/gui/MenuHelp.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace quorvane {
namespace {

// The topic of a popup title, or 0 when `action` does not open one of ours.
int TitleTopic(const QAction* action) {
    if (!action || !action->menu()) {
        return 0;
    }
    // The third popup (position 2) gives topic 3000; a menu without the property gives 0, so F1
    // passes through.
    const QVariant position = action->menu()->property(MenuHelp::PositionProperty);
    return position.isValid() ? MenuHelp::PopupTopic(position.toInt()) : 0;
}

} // namespace

MenuHelp::MenuHelp(QObject* parent) : QObject(parent) {}

void MenuHelp::watch(QWidget* menuOrBar) {
    menuOrBar->installEventFilter(this);
}

bool MenuHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
        return false;
    }
    int topic = 0;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        const QAction* active = menu->activeAction();
        // An active item without int data gives 0; only when nothing is highlighted does the
        // popup's own title topic apply.
        if (active && active->data().isValid()) {
            topic = active->data().toInt();
        } else if (!active) {
            topic = TitleTopic(menu->menuAction());
        }
        // Close the whole chain of open popups, as choosing an item would.
        for (QWidget* open = menu; auto* popup = qobject_cast<QMenu*>(open);) {
            popup->hide();
            open = popup->parentWidget();
        }
    } else if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
        topic = TitleTopic(bar->activeAction());
        bar->setActiveAction(nullptr);
    }
    if (topic == 0) {
        return false;
    }
    // Queued, so the receiver runs after the popups have hidden; returning true keeps F1 from
    // reaching the menu.
    QTimer::singleShot(0, this, [this, topic] { emit helpRequested(topic); });
    return true;
}

} // namespace quorvane
