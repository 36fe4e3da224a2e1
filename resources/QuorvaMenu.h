// The main program's menu bar "AMORT": its popups, their items and command numbers, in order.
// What the commands do is the frame's command table; this is only the menu's shape and texts.
#pragma once

#include <span>

namespace quorvane {

struct MenuItem {
    int Command; // 0 for a separator
    const char* Text;
    // The key that runs the command as the item does, shown beside it ("Ctrl+O"), or nullptr.
    const char* Shortcut = nullptr;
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

// Command numbers of the recent files listed at the end of the File popup, before Exit: the
// first entry's, then one more for each further entry. All share the first one's status text
// and help page.
inline constexpr int FirstRecentFileCommand = 1400;

} // namespace quorvane
