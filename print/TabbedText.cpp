/*
 * Splits a tabbed line into runs placed by the pen position, and counts the characters of UTF-8
 * text.
 */
#include "print/TabbedText.h"

namespace quorvane {

std::vector<TabbedRun> TabbedRuns(std::string_view line, std::span<const int> tabStops,
                                  int defaultTabWidth,
                                  const std::function<int(std::string_view)>& width) {
    // A single stop becomes the regular spacing: with stops {40}, tabs land at 40, 80, 120.
    if (tabStops.size() == 1) {
        defaultTabWidth = tabStops.front();
        tabStops = {};
    }
    std::vector<TabbedRun> runs;
    int pen = 0;
    std::size_t start = 0;
    // The loop runs while start equals the size too, so a trailing tab still moves the pen; the
    // empty piece after it makes no run.
    while (start <= line.size()) {
        const std::size_t tab = line.find('\t', start);
        const std::string_view piece = line.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (!piece.empty()) {
            runs.push_back({pen, piece});
            pen += width(piece);
        }
        if (tab == std::string_view::npos) {
            break;
        }
        while (!tabStops.empty() && tabStops.front() <= pen) {
            tabStops = tabStops.subspan(1);
        }
        if (!tabStops.empty()) {
            pen = tabStops.front();
        } else if (defaultTabWidth > 0) {
            // With default width 64, a pen at 100 moves to 128 and a pen at 128 to 192, so a tab
            // always moves right; with width 0 and no stops left, the pen stays.
            pen = (pen / defaultTabWidth + 1) * defaultTabWidth;
        }
        start = tab + 1;
    }
    return runs;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // Continuation bytes of a multi-byte character are not counted.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace quorvane
