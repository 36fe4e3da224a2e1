// What the windows and dialogs of the main program ask of the frame around them: its status
// line, its help window, a place over its client area, and the frame itself as their parent;
// and the two things only some of them need: the note window, and word that a schedule window
// closed. The frame implements it and hands itself to each window it makes; a window keeps the
// reference and knows nothing else of the frame. Tests hand in a small implementation of
// their own.
#pragma once

class QWidget;

namespace quorvane {

class FrameHost {
  public:
    // The frame window: the parent of its modeless dialogs.
    virtual QWidget* frameWidget() = 0;
    // Shows string-table text `number` in the status line while the line is shown.
    virtual void showStatusText(int number) = 0;
    // Opens the help window at `topic`.
    virtual void showHelpTopic(int topic) = 0;
    // Centres `dialog` (a top-level window) over the frame's client area.
    virtual void centerDialog(QWidget& dialog) = 0;
    // Shows the note window with the string-table texts `titleNumber` and `textNumber`
    // centred over the client area; the note closes itself at the next key or click.
    virtual void showNote(int titleNumber, int textNumber) = 0;
    // The MDI window `window` around a schedule window closes at the user's request.
    virtual void scheduleWindowClosed(const QWidget* window) = 0;

  protected:
    ~FrameHost() = default;
};

} // namespace quorvane
