/*
 * Builds the Additional Payments dialog around a copy of the panel's loan and keeps its three
 * answers and its problem line in step with the amount field. The constructor names and sizes the
 * widgets and hands them to the shared analysis layout. It then connects the field's text changes
 * to showEffect and calls it once, so the dialog opens already filled, before it is centred and
 * the status text is set.
 */
#include "engine/gui/AdditionalPaymentsDialog.h"

#include "engine/AdditionalPayment.h"
#include "engine/gui/AnalysisDialogLayout.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/FrameHost.h"

#include <QLabel>
#include <QLineEdit>

namespace quorvane {

AdditionalPaymentsDialog::AdditionalPaymentsDialog(const PanelLoan& loan, FrameHost& frame,
                                                   QWidget* parent)
    : QDialog(parent), m_loan(loan), m_amount(new QLineEdit), m_duration(new QLabel),
      m_saved(new QLabel), m_payoff(new QLabel), m_problem(new QLabel) {
    setObjectName("ADDPAY");
    setWindowTitle(QStringLiteral("Additional Payments"));
    m_amount->setObjectName("459");
    // Only the first nine characters count, so the field takes no more.
    m_amount->setMaxLength(9);
    m_duration->setObjectName("457");
    m_saved->setObjectName("458");
    m_payoff->setObjectName("456");
    m_problem->setObjectName("Problem");
    m_problem->setWordWrap(true);
    // Room for a message of two lines, so the dialog keeps its size when one appears.
    m_problem->setMinimumHeight(2 * m_problem->fontMetrics().lineSpacing());
    // The problem label gets a null label, so it spans the whole row under the answers.
    LayOutAnalysisDialog(*this, {{"Additional payment amount:", m_amount},
                                 {"New duration:", m_duration},
                                 {"Interest saved:", m_saved},
                                 {"New payoff date:", m_payoff},
                                 {nullptr, m_problem}});
    connect(m_amount, &QLineEdit::textChanged, this, &AdditionalPaymentsDialog::showEffect);
    showEffect();
    frame.centerDialog(*this);
    frame.showStatusText(QuorvaText::StatusAdditionalPayments);
}

void AdditionalPaymentsDialog::showEffect() {
    const AdditionalPaymentEffect effect =
        ShowAdditionalPaymentEffect(m_loan, m_amount->text().toStdString());
    // Each call overwrites all four labels from the core's result, so an empty text returned by
    // the core clears whatever an earlier amount left there.
    m_duration->setText(QString::fromStdString(effect.DurationText));
    m_saved->setText(QString::fromStdString(effect.SavedText));
    m_payoff->setText(QString::fromStdString(effect.PayoffDateText));
    m_problem->setText(QString::fromStdString(effect.Problem));
}

} // namespace quorvane
