// The small modeless "PRINT" window of a running print job: "Sending <job title> to print
// spooler." and an Abort button, which is the default button, so Enter aborts too. Any way of
// answering it (Abort, Enter, Escape, its title bar's close button) asks the job to stop; the
// window itself stays up until the job is over, and the job closes it. It is a window of its
// own that only stays above its owner, so it keeps working while the owner is disabled.
#pragma once

#include <QDialog>

class QPushButton;

namespace quorvane {

class AbortDialog final : public QDialog {
    Q_OBJECT
  public:
    // The Abort button's number, also its objectName.
    static constexpr int AbortControl = 3;

    AbortDialog(const QString& jobTitle, QWidget* owner);

    QPushButton* abortButton() const { return m_abort; }

  signals:
    void abortRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

  private:
    QPushButton* m_abort;
};

} // namespace quorvane
