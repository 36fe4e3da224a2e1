// Where the programs' dialogs and notes open: centred over the frame's client area (the part
// below its menu bar), optionally moved down by a number of pixels. Their size is their own.
#pragma once

class QPoint;
class QSize;
class QWidget;

namespace quorvane {

// The client area of `frame`: a main window's central widget, otherwise the frame itself.
const QWidget& FrameClientArea(const QWidget& frame);

// The top left corner, on the screen, of a window `size` large whose centre sits on the
// centre of `frameClient`, `extraY` pixels lower. Halves are truncated toward zero, as integer
// division does.
QPoint CentredCorner(QSize size, const QWidget& frameClient, int extraY = 0);

// Moves `dialog` (a top-level window, its frame included) to CentredCorner.
void CenterDialog(QWidget& dialog, const QWidget& frameClient, int extraY = 0);

} // namespace quorvane
