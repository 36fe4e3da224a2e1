// Edit Variables ("EDIT"): the amount, rate, interest type, term, description and the By/For
// blocks of the loan, red on white. Amount, rate, years and months are checked when the focus
// leaves them and again, all four in order and then the term they give, on OK, which writes the
// loan only when every one passes, so a value the checks reject never reaches the loan or its
// file. Cancel writes nothing. After OK a term that does not suit the interest type brings up the conflict note.
#pragma once

#include "input/LoanInput.h"
#include "input/gui/LoanDialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace quorvane {

class SpinButton;

class EditVariablesDialog final : public LoanDialog {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 10000;

    EditVariablesDialog(LoanRecord& loan, FrameHost& frame);

  protected:
    bool apply() override;
    void afterAccept() override;

  private:
    QLineEdit* addField(const char* id, std::size_t maxChars, const std::string& text);
    // The field a rule's refusal sends the focus to (the term's is Years).
    QLineEdit* fieldOf(LoanField field) const;
    // Checks a field as leaving it does; false after telling the user.
    bool checkField(LoanField field);

    QLineEdit* m_amount;
    QLineEdit* m_rate;
    QLineEdit* m_years;
    QLineEdit* m_months;
    SpinButton* m_yearsSpin;
    SpinButton* m_monthsSpin;
    QRadioButton* m_simple;
    QRadioButton* m_ruleOf78;
    QCheckBox* m_printDescription;
    QCheckBox* m_printByFor;
    QLineEdit* m_description;
    QLineEdit* m_byLines[3];
    QLineEdit* m_forLines[3];
};

} // namespace quorvane
