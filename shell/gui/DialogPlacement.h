// Where the program's dialogs open: centred over the frame's client area, optionally moved
// down by a number of pixels. Their size is their own.
#pragma once

class QWidget;

namespace quorvane {

// Moves `dialog` (a top-level window) so that its centre sits on the centre of `frameClient`,
// `extraY` pixels lower. Halves are truncated toward zero, as integer division does.
void CenterDialog(QWidget& dialog, const QWidget& frameClient, int extraY = 0);

} // namespace quorvane
