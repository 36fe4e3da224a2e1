// The schedule panel's text: one tab-separated row per payment with its period label, yearly
// interest subtotals and the total interest, lines ending in CR LF, exactly as the panel's box
// holds it. It formats the lines of ScheduleLines; the summary fields around the box are
// SchedulePanel's.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/ScheduleLines.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// How wide the text's fields came out, in characters. A payment row is
// "label\tprincipal\t\tinterest\t\tbalance"; a subtotal or total line is "\t\tnote"; the box
// sets its tab stops from these.
struct ScheduleTextColumns {
    int Label = 0;     // the narrowest row label
    int Principal = 0; // the widest principal, interest and balance
    int Interest = 0;
    int Balance = 0;
    int Note = 0; // the longest subtotal or total text
};

// The text with where each of its lines begins, so a view can show any line without searching.
struct ScheduleTextLines {
    std::string Text; // lines end in CR LF, the last one (the total) without
    std::vector<std::size_t> LineStarts;
    ScheduleTextColumns Columns;

    std::size_t LineCount() const { return LineStarts.size(); }
    // Line `i` without its line end; its fields are separated by tabs.
    std::string_view Line(std::size_t i) const;
};

// The text of `lines`, which must hold a schedule (no Problem).
ScheduleTextLines WriteScheduleText(const ScheduleLines& lines);

// The text for `loan`, computed afresh; empty for a loan that cannot be scheduled. The text
// grows with the schedule, so every accepted term fits. It ends after the total, without a line
// break.
std::string ScheduleText(const LoanRecord& loan);

} // namespace quorvane
