// The main program's menu bar "AMORT": its popups, their items and command numbers, in order.
// What the commands do is the frame's command table; this is only the menu's shape and texts.
#pragma once

#include <span>

namespace quorvane {

struct MenuItem {
    int Command; // 0 for a separator
    const char* Text;
};

struct PopupEntry {
    const char* Title;
    std::span<const MenuItem> Items;
};

// The six popups from position 0 ("&File") to 5 ("&Help", which sits at the right edge).
std::span<const PopupEntry> QuorvaMenu();

// Position of the popup whose items the frame appends the list of child windows to.
inline constexpr int WindowPopupPosition = 4;
// Command number of the first child window in that list; the next ones follow.
inline constexpr int FirstChildCommand = 6250;

} // namespace quorvane
