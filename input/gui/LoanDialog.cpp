#include "input/gui/LoanDialog.h"

#include "resources/QuorvaStrings.h"
#include "shell/platform/DialogHelpFilter.h"
#include "shell/platform/MessageBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace quorvane {

LoanDialog::LoanDialog(LoanRecord& loan, FrameHost& frame, const char* templateName,
                       const QString& caption, int helpTopic, int statusText)
    : QDialog(frame.frameWidget()), m_loan(loan), m_frame(frame), m_buttons(new QHBoxLayout),
      m_ok(new QPushButton(tr("OK"))), m_cancel(new QPushButton(tr("Cancel"))),
      m_help(new QPushButton(tr("Help"))) {
    setObjectName(templateName);
    setWindowTitle(caption);
    // A caption with a close button and no sizing border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    DialogHelpFilter::SetTopic(this, helpTopic);

    m_ok->setObjectName("1");
    m_cancel->setObjectName("2");
    m_help->setObjectName("998");
    m_ok->setDefault(true);
    m_buttons->addStretch();
    for (QPushButton* button : {m_ok, m_cancel, m_help}) {
        m_buttons->addWidget(button);
    }
    m_buttons->addStretch();
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (apply()) {
            accept();
            afterAccept();
        }
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this,
            [this, helpTopic] { m_frame.showHelpTopic(helpTopic); });
    m_frame.showStatusText(statusText);
}

void LoanDialog::done(int result) {
    m_frame.showStatusText(QuorvaText::StatusBlank);
    QDialog::done(result);
}

void LoanDialog::checkOnLeaving(QWidget* field, std::function<void()> check) {
    m_checks[field] = std::move(check);
    field->installEventFilter(this);
}

bool LoanDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut) {
        return QDialog::eventFilter(watched, event);
    }
    const auto found = m_checks.find(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Another window coming to the front (the error box among them) or a context menu does
    // not leave the field, and neither does the focus going back to a rejected field: the
    // field it leaves then is not checked, so one mistake brings up one box.
    if (found == m_checks.end() || m_returningFocus || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::PopupFocusReason) {
        return QDialog::eventFilter(watched, event);
    }
    QPointer<QWidget> field = static_cast<QWidget*>(watched);
    // The check runs once the focus has arrived where it goes, as the box it may show needs.
    QTimer::singleShot(0, this, [this, field] {
        const QWidget* now = QApplication::focusWidget();
        if (!field || !isVisible() || m_reporting || now == field || now == m_ok ||
            now == m_cancel || now == m_help) {
            return;
        }
        const auto check = m_checks.find(field.data());
        if (check != m_checks.end()) {
            check->second();
        }
    });
    return QDialog::eventFilter(watched, event);
}

void LoanDialog::reportError(int number, QWidget* field) {
    m_reporting = true;
    QApplication::beep();
    QWidget* owner = QApplication::focusWidget() ? QApplication::focusWidget()->window() : this;
    MessageBox::Show(owner, QString::fromUtf8(QuorvaStringOrEmpty(number)), QStringLiteral("Error"),
                     MbOk | MbIconStop);
    m_reporting = false;
    QPointer<QWidget> target = field;
    QTimer::singleShot(0, this, [this, target] {
        if (target && isVisible()) {
            activateWindow();
            m_returningFocus = true;
            target->setFocus(Qt::OtherFocusReason);
            m_returningFocus = false;
        }
    });
}

void LoanDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        m_frame.centerDialog(*this);
    }
}

} // namespace quorvane
