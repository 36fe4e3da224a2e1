/*
 * Holds what every frame dialog shares: the constructor names, titles and flags the dialog,
 * registers its F1 topic and shows its status text; done blanks the status line unless
 * closeKeepingStatus asked otherwise, and the first show centres it over the frame.
 */
#include "shell/platform/FrameDialog.h"

#include "resources/QuorvaStrings.h"
#include "shell/platform/DialogHelpFilter.h"

namespace quorvane {

FrameDialog::FrameDialog(FrameHost& frame, const char* templateName, const QString& caption,
                         int helpTopic, int statusText)
    : QDialog(frame.frameWidget()), m_frame(frame), m_helpTopic(helpTopic) {
    setObjectName(templateName);
    setWindowTitle(caption);
    // CustomizeWindowHint with only these hints gives a caption and close button but no minimise
    // or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (helpTopic != 0) {
        DialogHelpFilter::SetTopic(this, helpTopic);
    }
    if (statusText != 0) {
        m_frame.showStatusText(statusText);
    }
}

void FrameDialog::done(int result) {
    if (!m_keepStatus) {
        m_frame.showStatusText(QuorvaText::StatusBlank);
    }
    QDialog::done(result);
}

void FrameDialog::showHelp() {
    m_frame.showHelpTopic(m_helpTopic);
}

void FrameDialog::closeKeepingStatus() {
    m_keepStatus = true;
    // close goes through reject to done, which then finds m_keepStatus set.
    close();
}

void FrameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show centres, so a dialog the user moved keeps its place when shown again.
    if (!m_centred) {
        m_centred = true;
        m_frame.centerDialog(*this);
    }
}

} // namespace quorvane
