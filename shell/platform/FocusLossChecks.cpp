/*
 * Watches each registered field with an event filter and, on a focus-out inside the window,
 * schedules its check for the next turn of the event loop. The deferred check runs only while the
 * field exists, the window is shown, m_quiet is clear and the focus went to neither the field
 * itself nor a passing button. reportError and focusLater set m_quiet around the message box and
 * the focus move, so the focus-outs they cause start no further checks.
 */
#include "shell/platform/FocusLossChecks.h"

#include "shell/platform/MessageBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace quorvane {

FocusLossChecks::FocusLossChecks(QWidget& window) : QObject(&window), m_window(window) {}

void FocusLossChecks::watch(QWidget* field, std::function<void()> check) {
    // Watching the same field again replaces its check.
    m_checks[field] = std::move(check);
    field->installEventFilter(this);
}

void FocusLossChecks::setPassingButtons(QWidget* ok, QWidget* cancel, QWidget* help) {
    m_passing = {ok, cancel, help};
}

bool FocusLossChecks::passes(const QWidget* control) const {
    // Null never passes, so a focus that ends on no widget still checks the field; a deleted
    // button reads as null through its QPointer.
    return control && std::find(m_passing.begin(), m_passing.end(), control) != m_passing.end();
}

bool FocusLossChecks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut || m_quiet || !m_checks.contains(watched)) {
        return false;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Window activation and menus take the focus outside the window's controls, so they start no
    // check.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return false;
    }
    // Checked once the focus has arrived where it goes, so the box the check may show never
    // interrupts the move.
    QTimer::singleShot(0, this, [this, field = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
        const QWidget* now = QApplication::focusWidget();
        // m_quiet is tested again because a box may have come up between the focus-out and this
        // turn.
        if (!field || !m_window.isVisible() || m_quiet || now == field || passes(now)) {
            return;
        }
        const auto check = m_checks.find(field.data());
        if (check != m_checks.end()) {
            check->second();
        }
    });
    return false;
}

void FocusLossChecks::reportError(const QString& message, QWidget* field) {
    // MessageBox::Show runs its own event loop; m_quiet stays set throughout, so the focus moves
    // it causes start no check.
    m_quiet = true;
    QApplication::beep();
    QWidget* owner =
        QApplication::focusWidget() ? QApplication::focusWidget()->window() : &m_window;
    MessageBox::Show(owner, message, QStringLiteral("Error"), MbOk | MbIconStop);
    m_quiet = false;
    if (field) {
        focusLater(field);
    }
}

void FocusLossChecks::focusLater(QWidget* control) {
    QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(control)] {
        if (!target) {
            return;
        }
        m_quiet = true;
        // After a message box the window may not have been given back the activation.
        if (m_window.isVisible() && !m_window.isActiveWindow()) {
            m_window.activateWindow();
        }
        target->setFocus(Qt::OtherFocusReason);
        m_quiet = false;
    });
}

} // namespace quorvane
