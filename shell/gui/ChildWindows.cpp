#include "shell/gui/ChildWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>

#include <algorithm>

namespace quorvane {
namespace {

// The number in a schedule window's title, kept on the window.
constexpr const char* ScheduleNumberProperty = "scheduleNumber";
// The kind and number of the other numbered windows.
constexpr const char* KindProperty = "windowKind";
constexpr const char* NumberProperty = "windowNumber";

QList<QKeySequence> CloseKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
    if (!keys.contains(ctrlF4)) {
        keys.prepend(ctrlF4);
    }
    return keys;
}

// Every child's window menu has a Close item with the closing keys, and each would claim them
// in the whole frame: with two children the keys would be ambiguous and do nothing. The item
// keeps showing them; the frame's one shortcut closes the active child.
void LeaveTheCloseKeysToTheFrame(QMdiSubWindow& child) {
    const QList<QKeySequence> keys = CloseKeys();
    for (QAction* action : child.systemMenu()->actions()) {
        for (const QKeySequence& key : action->shortcuts()) {
            if (keys.contains(key)) {
                action->setShortcutContext(Qt::WidgetShortcut);
                break;
            }
        }
    }
}

} // namespace

ChildWindows::ChildWindows(QMdiArea& area, QObject* parent) : QObject(parent), m_area(area) {
    // The keys of a multiple-document frame, anywhere in the frame's window: Ctrl+F4 (and
    // Ctrl+W) close the active child, Ctrl+F6 moves to the next, beside Qt's own Ctrl+Tab.
    const auto key = [this](const QList<QKeySequence>& keys, void (QMdiArea::*action)()) {
        auto* shortcut = new QShortcut(&m_area);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, &m_area, action);
    };
    key(CloseKeys(), &QMdiArea::closeActiveSubWindow);
    key({QKeySequence(Qt::CTRL | Qt::Key_F6)}, &QMdiArea::activateNextSubWindow);
    key({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)}, &QMdiArea::activatePreviousSubWindow);
}

QMdiSubWindow* ChildWindows::addChild(QWidget* contents, const QString& title, QSize size) {
    if (!contents) {
        return nullptr;
    }
    QMdiSubWindow* child = m_area.addSubWindow(contents);
    LeaveTheCloseKeysToTheFrame(*child);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWindowTitle(title);
    // A window with a picture of its own shows it instead of the program's.
    if (contents->testAttribute(Qt::WA_SetWindowIcon)) {
        child->setWindowIcon(contents->windowIcon());
    }
    child->setGeometry(0, 0, size.width(), size.height());
    child->show();
    m_area.setActiveSubWindow(child);
    return child;
}

QMdiSubWindow* ChildWindows::showSingle(QPointer<QMdiSubWindow>& slot, const Factory& factory,
                                        const QString& title, QSize size) {
    if (slot) {
        if (slot->isMinimized()) {
            slot->showNormal();
        }
        m_area.setActiveSubWindow(slot);
        slot->setFocus();
        return slot;
    }
    slot = addChild(factory ? factory() : nullptr, title, size);
    return slot;
}

QMdiSubWindow* ChildWindows::openSchedule(const Factory& factory, QSize size) {
    QWidget* contents = factory ? factory() : nullptr;
    if (!contents) {
        return nullptr;
    }
    const int number = m_scheduleNumber++;
    NewestSchedule = addChild(contents, QStringLiteral("Schedule(%1)").arg(number), size);
    NewestSchedule->setProperty(ScheduleNumberProperty, number);
    return NewestSchedule;
}

QMdiSubWindow* ChildWindows::openNumbered(const QString& kind, const Factory& factory,
                                          QSize size) {
    QWidget* contents = factory ? factory() : nullptr;
    if (!contents) {
        return nullptr;
    }
    int highest = 0;
    for (const QMdiSubWindow* child : m_area.subWindowList()) {
        // A closed window may still be listed until it is deleted.
        if (!child->isHidden() && child->property(KindProperty).toString() == kind) {
            highest = std::max(highest, child->property(NumberProperty).toInt());
        }
    }
    QMdiSubWindow* child = addChild(contents, QStringLiteral("%1(%2)").arg(kind).arg(highest + 1), size);
    child->setProperty(KindProperty, kind);
    child->setProperty(NumberProperty, highest + 1);
    return child;
}

void ChildWindows::scheduleClosed(const QMdiSubWindow* closing) {
    int highest = 0;
    for (const QMdiSubWindow* child : m_area.subWindowList()) {
        if (child != closing) {
            highest = std::max(highest, child->property(ScheduleNumberProperty).toInt());
        }
    }
    m_scheduleNumber = highest + 1;
    NewestSchedule = nullptr;
}

void ChildWindows::closeAll() {
    for (QMdiSubWindow* child : m_area.subWindowList()) {
        delete child;
    }
    m_scheduleNumber = 1;
}

void ChildWindows::tile() {
    m_area.tileSubWindows();
}

void ChildWindows::cascade() {
    m_area.cascadeSubWindows();
}

void ChildWindows::arrangeIcons() {
    int x = 0;
    int bottom = m_area.viewport()->height();
    for (QMdiSubWindow* child : windows()) {
        if (!child->isMinimized()) {
            continue;
        }
        const QSize size = child->size();
        if (x > 0 && x + size.width() > m_area.viewport()->width()) {
            // The row is full: start the next one above it.
            x = 0;
            bottom -= size.height();
        }
        child->move(x, bottom - size.height());
        x += size.width();
    }
}

QList<QMdiSubWindow*> ChildWindows::windows() const {
    return m_area.subWindowList(QMdiArea::CreationOrder);
}

void ChildWindows::activate(int index) {
    const QList<QMdiSubWindow*> children = windows();
    if (index < 0 || index >= children.size()) {
        return;
    }
    QMdiSubWindow* child = children[index];
    if (child->isMinimized()) {
        child->showNormal();
    }
    m_area.setActiveSubWindow(child);
}

} // namespace quorvane
