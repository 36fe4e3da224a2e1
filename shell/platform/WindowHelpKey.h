// F1 inside one of the frame's document windows opens that window's own help topic: the key
// goes to `showHelp` instead of to the frame's F1 shortcut for the help contents. The help is
// shown once the key has been dealt with.
#pragma once

#include <functional>

class QWidget;

namespace quorvane {

void TakeHelpKey(QWidget& window, std::function<void()> showHelp);

} // namespace quorvane
