// Remaining Balance ("REMBAL"): the balance of the panel's loan after the payment whose number
// the user types, recomputed by the core on every change of the field. Closes with OK; it
// changes nothing outside itself.
#pragma once

#include "engine/PanelLoan.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace quorvane {

class FrameHost;

class RemainingBalanceDialog final : public QDialog {
    Q_OBJECT
  public:
    RemainingBalanceDialog(const PanelLoan& loan, FrameHost& frame, QWidget* parent = nullptr);

  private:
    void showBalance();

    PanelLoan m_loan;
    QLineEdit* m_number;
    QLabel* m_balance;
};

} // namespace quorvane
