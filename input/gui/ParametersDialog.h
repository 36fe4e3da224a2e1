// Parameters ("PARAM"): the timing side of the loan: start year, balloon payment, payments a
// year, days to the first payment and its date, the months of the first payment and of the
// year end, and whether the date is printed. Start year, balloon and days are checked when the
// focus leaves them, and OK writes them all only once every field passes its rule (LoanRules).
// The first payment date moves with its spin day by day and is re-read when the focus leaves
// it, and those date changes are the loan's at once, so Cancel keeps them.
#pragma once

#include "input/gui/LoanDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quorvane {

class SpinButton;

class ParametersDialog final : public LoanDialog {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 14000;

    ParametersDialog(LoanRecord& loan, FrameHost& frame);

  protected:
    bool apply() override;

  private:
    // A whole-number field with its spin, which writes its position into the field.
    QLineEdit* addSpinField(const char* fieldId, const char* spinId, int low, int high,
                            int position, SpinButton*& spin);
    QComboBox* addList(const char* id, const QStringList& texts, int selected);
    // Re-reads the date field; false after telling the user it cannot be placed.
    bool readDate();
    void showDate(int offset);

    QLineEdit* m_year;
    QLineEdit* m_balloon;
    QLineEdit* m_days;
    QLineEdit* m_date;
    SpinButton* m_yearSpin = nullptr;
    SpinButton* m_balloonSpin = nullptr;
    SpinButton* m_daysSpin = nullptr;
    SpinButton* m_dateSpin = nullptr;
    QComboBox* m_numPay;
    QComboBox* m_startMonth;
    QComboBox* m_endMonth;
    QCheckBox* m_printDate;
};

} // namespace quorvane
