// The frame's status line follows the active MDI window: a schedule, chart or comparison window
// shows its own text when it becomes active, and a window without one clears the line when it
// takes over from one that had one. One place for every kind: with one hook a kind, the blank
// of the kind that gave way could land after the text of the one that took over.
#pragma once

namespace quorvane {

class FrameWindow;

// Starts following; once per frame is enough, further calls do nothing. The frame's own
// destructor ends it before the windows go.
void FollowChildStatusTexts(FrameWindow& frame);

} // namespace quorvane
