/*
 * Builds the OK, Cancel and Help row shared by the loan dialogs and routes the button clicks. OK
 * runs the subclass's apply and, only when that succeeds, accepts and then calls afterAccept.
 * Cancel rejects, and Help shows help. Field checks are handed to a FocusLossChecks helper, which
 * reportError and checkTypedField also use to show the message and put the focus back.
 */
#include "input/gui/LoanDialog.h"

#include "resources/QuorvaStrings.h"
#include "shell/platform/FocusLossChecks.h"
#include "shell/platform/SpinButton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quorvane {

LoanDialog::LoanDialog(LoanRecord& loan, FrameHost& frame, const char* templateName,
                       const QString& caption, int helpTopic, int statusText)
    : FrameDialog(frame, templateName, caption, helpTopic, statusText), m_loan(loan),
      m_buttons(new QHBoxLayout), m_ok(new QPushButton(tr("OK"))),
      m_cancel(new QPushButton(tr("Cancel"))), m_help(new QPushButton(tr("Help"))),
      m_checks(new FocusLossChecks(*this)) {
    m_ok->setObjectName("1");
    m_cancel->setObjectName("2");
    m_help->setObjectName("998");
    m_ok->setDefault(true);
    // Telling the helper about the three buttons means that moving to OK, Cancel or Help does not
    // fire the check of the field being left.
    m_checks->setPassingButtons(m_ok, m_cancel, m_help);
    m_buttons->addStretch();
    for (QPushButton* button : {m_ok, m_cancel, m_help}) {
        m_buttons->addWidget(button);
    }
    m_buttons->addStretch();
    // accept comes before afterAccept, so the follow-up runs with the dialog already closed. A
    // false apply leaves the dialog open.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (apply()) {
            accept();
            afterAccept();
        }
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, &LoanDialog::showHelp);
}

void LoanDialog::checkOnLeaving(QWidget* field, std::function<void()> check) {
    m_checks->watch(field, std::move(check));
}

void LoanDialog::reportError(int number, QWidget* field) {
    m_checks->reportError(QString::fromUtf8(QuorvaStringOrEmpty(number)), field);
}

bool LoanDialog::checkTypedField(LoanField rule, QLineEdit* field, SpinButton* spin) {
    // The reading is taken whether or not it is accepted, so a refused number still reaches the
    // spin below.
    const FieldReading reading = ReadLoanField(rule, field->text().toStdString());
    if (spin != nullptr) {
        spin->setPosition(static_cast<int>(reading.Value));
    }
    if (!reading.accepted()) {
        reportError(reading.Message, field);
        return false;
    }
    return true;
}

} // namespace quorvane
