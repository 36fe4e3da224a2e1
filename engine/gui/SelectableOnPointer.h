// Lets the user select a label's text with the mouse, as the schedule panel's values allow. A
// selectable label keeps a text document of its own, which costs more to build than the rest of
// the schedule window; the label becomes selectable when the pointer first comes over it, which
// looks and acts the same to the user (it paints the same either way).
#pragma once

class QLabel;

namespace quorvane {

void SelectableOnPointer(QLabel* label);

} // namespace quorvane
