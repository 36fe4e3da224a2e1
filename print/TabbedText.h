// Where the pieces of a tabbed text line go across the page, by the rules every device follows:
// the text between tabs is drawn where the pen stands; a tab moves the pen to the first stop
// right of it (stops at or left of the pen are passed over for good); with no stop left it
// moves to the next multiple of the default tab width. A single stop is not a stop but the
// spacing of regular stops from 0.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace quorvane {

struct TabbedRun {
    int X = 0;
    std::string_view Text; // a view into the line, never empty
};

// Tabs are spaced this many average character widths apart where no stop is given.
inline constexpr int DefaultTabCharacters = 8;

// `width` measures a piece of text (UTF-8, without tabs) in the device's units;
// `defaultTabWidth` is DefaultTabCharacters times the font's average character width.
std::vector<TabbedRun> TabbedRuns(std::string_view line, std::span<const int> tabStops,
                                  int defaultTabWidth,
                                  const std::function<int(std::string_view)>& width);

// The number of characters (not bytes) of UTF-8 text.
int CharacterCount(std::string_view text);

} // namespace quorvane
