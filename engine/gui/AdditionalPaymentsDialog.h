// Additional Payments ("ADDPAY"): the new duration, the interest saved and the new payoff date
// when a fixed extra amount goes with every payment of the panel's loan, recomputed by the core
// on every change of the amount field; an amount the core refuses shows its message below
// instead of the answers. Closes with OK; it changes nothing outside itself.
#pragma once

#include "engine/PanelLoan.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace quorvane {

class FrameHost;

class AdditionalPaymentsDialog final : public QDialog {
    Q_OBJECT
  public:
    AdditionalPaymentsDialog(const PanelLoan& loan, FrameHost& frame, QWidget* parent = nullptr);

  private:
    void showEffect();

    PanelLoan m_loan;
    QLineEdit* m_amount;
    QLabel* m_duration;
    QLabel* m_saved;
    QLabel* m_payoff;
    QLabel* m_problem;
};

} // namespace quorvane
