// The Payment Table window ("PTAB"): the payments of seven loan amounts around the loan's by
// twelve rates around its rate (PaymentTable in the core). The amount step is the loan's
// `Increment`, moved with the spin (455), which the label 456 shows as dollars; the rate step
// is the program-wide `RateIncrement`, chosen from the list (469). The grid is built anew at
// each change of either.
#pragma once

#include "resources/QuorvaStrings.h"
#include "shell/gui/ComparisonWindow.h"

class QComboBox;
class QLabel;

namespace quorvane {

class SpinButton;

class PaymentTableWindow final : public ComparisonWindow {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 19000;
    static constexpr int StatusText = QuorvaText::StatusPaymentTable;

    PaymentTableWindow(LoanRecord& loan, FrameHost& frame, QWidget* parent = nullptr);

    SpinButton* amountStep() const { return m_spin; }
    QComboBox* rateStep() const { return m_rates; }

  protected:
    Sheet buildSheet() const override;
    void followLoan() override;

  private:
    void amountStepMoved(int position);
    void showAmountStep(int position);

    QLabel* m_stepText;
    SpinButton* m_spin;
    QComboBox* m_rates;
};

} // namespace quorvane
