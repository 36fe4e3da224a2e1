// What the two loan dialogs (Edit Variables, Parameters) share beyond any dialog of the frame
// (FrameDialog: help topic, status texts, centring): the one loan they show and write only on
// OK, their OK, Cancel and Help buttons (ids 1, 2, 998), and the report of a rejected field
// (beep, "Error" box, focus back to the field once the box is gone).
#pragma once

#include "engine/LoanRecord.h"
#include "engine/LoanRules.h"
#include "shell/platform/FrameDialog.h"

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace quorvane {

class FocusLossChecks;
class SpinButton;

class LoanDialog : public FrameDialog {
    Q_OBJECT
  public:
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* helpButton() const { return m_help; }

  protected:
    // A modeless dialog of `frame`, showing `statusText` while it is open.
    LoanDialog(LoanRecord& loan, FrameHost& frame, const char* templateName, const QString& caption,
               int helpTopic, int statusText);

    // Writes the dialog's values into the loan; false (the user told why) keeps it open.
    virtual bool apply() = 0;
    // Runs once the dialog has closed after OK.
    virtual void afterAccept() {}

    // The OK, Cancel and Help buttons in a row, for the subclass's layout.
    QHBoxLayout* buttonRow() const { return m_buttons; }

    // Calls `check` when the focus leaves `field` for another control of this dialog other
    // than OK, Cancel and Help (FocusLossChecks).
    void checkOnLeaving(QWidget* field, std::function<void()> check);

    // Beep, message `number` in an "Error" box, then the focus back to `field`.
    void reportError(int number, QWidget* field);

    // Reads the text of `field` by the rule of `rule` (LoanRules) and reports a refusal. The
    // paired spin, when there is one, follows the number read, also one that is refused.
    // False after telling the user.
    bool checkTypedField(LoanField rule, QLineEdit* field, SpinButton* spin);

    LoanRecord& m_loan;

  private:
    QHBoxLayout* m_buttons;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
    FocusLossChecks* m_checks;
};

} // namespace quorvane
