// What the two loan dialogs (Edit Variables, Parameters) share: the one loan they show and
// write only on OK, their OK, Cancel and Help buttons (ids 1, 2, 998), their help topic for the
// Help button and F1, the status texts while they are open, centring over the frame, and the
// report of a rejected field (beep, "Error" box, focus back to the field once the box is gone).
// The frame's services reach them through FrameHost, so they need nothing of the frame itself.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/LoanRules.h"
#include "shell/platform/FrameHost.h"

#include <QDialog>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace quorvane {

class FocusLossChecks;
class SpinButton;

class LoanDialog : public QDialog {
    Q_OBJECT
  public:
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* helpButton() const { return m_help; }

    void done(int result) override;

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

    void showEvent(QShowEvent* event) override;

    LoanRecord& m_loan;
    FrameHost& m_frame;

  private:
    QHBoxLayout* m_buttons;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
    FocusLossChecks* m_checks;
    bool m_centred = false;
};

} // namespace quorvane
