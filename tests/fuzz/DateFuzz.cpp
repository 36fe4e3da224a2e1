// The date reader and the date arithmetic of first payment dates. The input is three lines: a
// date in "mm/dd/yy" (also taken as today), a number of days, and a first payment date as typed
// into the Parameters dialog.
#include "engine/DayNumber.h"
#include "engine/TextFormat.h"
#include "input/LoanInput.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

using namespace quorvane;
using quorvane::fuzz::LineOf;
using quorvane::fuzz::Quoted;

namespace {

// Days of the two-digit century: 00 to 99 with every fourth year a leap year.
constexpr long CenturyDays = 100L * 365 + 25;

// A number line read in full (strtol), held within what an int and its negation hold.
int IntLine(std::string_view line) {
    const std::string text(line);
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(value < -INT_MAX ? -INT_MAX : value > INT_MAX ? INT_MAX : value);
}

bool IsLeap(int year) {
    return year % 4 == 0;
}

// "mm/dd/yy" with a real month and a day that month has.
bool IsProperDate(const std::string& text) {
    if (text.size() != 8 || text[2] != '/' || text[5] != '/') {
        return false;
    }
    for (const std::size_t i : {0, 1, 3, 4, 6, 7}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    const int month = std::atoi(text.substr(0, 2).c_str());
    const int day = std::atoi(text.substr(3, 2).c_str());
    const int year = std::atoi(text.substr(6, 2).c_str());
    static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return false;
    }
    const int length = month == 2 && IsLeap(year) ? 29 : Lengths[month - 1];
    return day >= 1 && day <= length;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const std::string_view dateText = LineOf(input, 0);
    const int days = IntLine(LineOf(input, 1, "0"));
    const std::string_view typed = LineOf(input, 2);

    const DayNumber read = ParseDate(dateText);
    const DayNumber date = AddDays(read, 0); // the same day, as a proper DayNumber
    const std::string where = "date " + Quoted(dateText) + " read as " + std::to_string(read) +
                              ", days " + std::to_string(days);
    FUZZ_REQUIRE(date % 1000 >= 1 && date % 1000 <= 366 && date / 1000 <= 99, where);

    // Written and read again, a date is the same day; written again, the same text.
    const std::string shown = FormatDate(read, 1);
    FUZZ_REQUIRE(IsProperDate(shown), where + " shown as " + shown);
    FUZZ_REQUIRE(ParseDate(shown) == date, where + " shown as " + shown);
    FUZZ_REQUIRE(FormatDate(ParseDate(shown), 1) == shown, where + " shown as " + shown);

    // Moving by some days and back is the same day, and the days between are those days, up to
    // whole centuries, since the years wrap within the two-digit century.
    const DayNumber moved = AddDays(date, days);
    FUZZ_REQUIRE(AddDays(moved, -days) == date, where + " moved to " + std::to_string(moved));
    const long between = DaysBetween(date, moved);
    FUZZ_REQUIRE((between - days) % CenturyDays == 0,
                 where + " moved to " + std::to_string(moved) + ", between " +
                     std::to_string(between));
    FUZZ_REQUIRE(DaysBetween(moved, date) == -between, where);

    // A plain sum of a date and up to a year's days, as a first payment date is made, shows the
    // same date as the calendar's.
    if (days >= -366 && days <= 366) {
        const DayNumber sum = date + days;
        FUZZ_REQUIRE(FormatDate(sum, days < 0 ? -1 : 1) == FormatDate(moved, 1),
                     where + ", plain sum " + std::to_string(sum) + " shown as " +
                         FormatDate(sum, days < 0 ? -1 : 1) + ", calendar " +
                         FormatDate(moved, 1));
    }

    // The first payment date: an offset from today shown as a date reads back as that offset,
    // unless the date wraps round the two-digit century; a date typed and accepted shows again
    // exactly as typed.
    if (days >= -MaxFirstPaymentOffset && days <= MaxFirstPaymentOffset && between == days) {
        const std::string first = FirstPaymentDateFor(date, days);
        const auto offset = ReadFirstPaymentOffset(first, date);
        FUZZ_REQUIRE(offset && *offset == days, where + ", first payment " + first);
    }
    if (const auto offset = ReadFirstPaymentOffset(typed, date)) {
        std::string_view trimmed = typed;
        trimmed.remove_prefix(std::min(trimmed.find_first_not_of(" \t"), trimmed.size()));
        trimmed.remove_suffix(trimmed.size() - (trimmed.find_last_not_of(" \t") + 1));
        FUZZ_REQUIRE(FirstPaymentDateFor(date, *offset) == trimmed,
                     where + ", typed " + Quoted(typed) + " read as offset " +
                         std::to_string(*offset));
    }
    return 0;
}
