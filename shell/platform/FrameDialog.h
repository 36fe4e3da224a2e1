// What every dialog of the main program's frame shares: the frame as its parent, a caption
// with a close button and no sizing border, a place centred over the frame's client area when
// it first shows, its text in the status line while it is open and the blank text once it
// closes, and its help topic for F1 and for a Help button. The frame's services reach it
// through FrameHost.
#pragma once

#include "shell/platform/FrameHost.h"

#include <QDialog>

namespace quorvane {

class FrameDialog : public QDialog {
    Q_OBJECT
  public:
    void done(int result) override;

  protected:
    // `helpTopic` 0: F1 opens nothing; `statusText` 0: the status line keeps what it shows.
    FrameDialog(FrameHost& frame, const char* templateName, const QString& caption, int helpTopic,
                int statusText);

    // Opens the dialog's help topic.
    void showHelp();
    // Closes the dialog and leaves the status line as it is, for a dialog that hands over to
    // another.
    void closeKeepingStatus();

    void showEvent(QShowEvent* event) override;

    FrameHost& m_frame;

  private:
    int m_helpTopic;
    bool m_centred = false;
    bool m_keepStatus = false;
};

} // namespace quorvane
