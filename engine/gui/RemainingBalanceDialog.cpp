/*
 * Builds the Remaining Balance dialog: a payment-number field and a balance label placed by the
 * shared analysis-dialog layout. Every edit of the field asks the core again for the balance of
 * the dialog's own copy of the loan and shows the text it returns.
 */
#include "engine/gui/RemainingBalanceDialog.h"

#include "engine/RemainingBalance.h"
#include "engine/gui/AnalysisDialogLayout.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/FrameHost.h"

#include <QLabel>
#include <QLineEdit>

namespace quorvane {

RemainingBalanceDialog::RemainingBalanceDialog(const PanelLoan& loan, FrameHost& frame,
                                               QWidget* parent)
    : QDialog(parent), m_loan(loan), m_number(new QLineEdit), m_balance(new QLabel) {
    setObjectName("REMBAL");
    setWindowTitle(QStringLiteral("Remaining Balance"));
    m_number->setObjectName("460");
    m_balance->setObjectName("461");
    LayOutAnalysisDialog(*this, {{"&Payment Number:", m_number}, {"Balance:", m_balance}});
    connect(m_number, &QLineEdit::textChanged, this, &RemainingBalanceDialog::showBalance);
    // Called once directly so the label has text before the user types; the field starts empty and
    // no edit has fired yet.
    showBalance();
    frame.centerDialog(*this);
    frame.showStatusText(QuorvaText::StatusRemainingBalance);
}

void RemainingBalanceDialog::showBalance() {
    const RemainingBalance balance = RemainingBalanceAfter(m_loan, m_number->text().toStdString());
    m_balance->setText(QString::fromStdString(balance.Text));
}

} // namespace quorvane
