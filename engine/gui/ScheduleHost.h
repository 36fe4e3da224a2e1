// What the schedule window and its two dialogs ask of the frame around them: status texts,
// help topics, centring a dialog and word that a schedule window closed. InstallScheduleWindows
// wires it to the frame; tests hand in their own. A call left empty does nothing.
#pragma once

#include <functional>

class QWidget;

namespace quorvane {

struct ScheduleHost {
    // Shows string-table text `number` while the frame's status line is shown.
    std::function<void(int number)> ShowStatusText;
    std::function<void(int topic)> ShowHelpTopic;
    // Centres `dialog` over the frame's client area.
    std::function<void(QWidget* dialog)> CenterDialog;
    // The schedule window `window` (the MDI window around the schedule) closes at the user's
    // request.
    std::function<void(const QWidget* window)> ScheduleClosed;

    void statusText(int number) const {
        if (ShowStatusText) {
            ShowStatusText(number);
        }
    }
    void helpTopic(int topic) const {
        if (ShowHelpTopic) {
            ShowHelpTopic(topic);
        }
    }
    void center(QWidget* dialog) const {
        if (CenterDialog) {
            CenterDialog(dialog);
        }
    }
    void closed(const QWidget* window) const {
        if (ScheduleClosed) {
            ScheduleClosed(window);
        }
    }
};

} // namespace quorvane
