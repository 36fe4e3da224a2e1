/*
 * Converts between the yy x 1000 + day-of-year encoding and calendar fields. Dates are parsed from
 * and written as mm/dd/yy. Offsets are applied by bringing the day part within the real length of
 * its year, and differences are taken on a day ordinal. Floor division lets a year part below zero
 * still decode, and every leap-year test is divisibility by 4.
 */
#include "engine/DayNumber.h"

#include "engine/NumberText.h"
#include "engine/TextFormat.h"

#include <array>
#include <ctime>

namespace quorvane {

namespace {

constexpr std::array<int, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Floor division and remainder, so dates before the century's start still decode.
int FloorDiv(int a, int b) {
    // Truncating division, moved down when the signs differ and there is a remainder: FloorDiv(-1,
    // 1000) is -1, not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
int FloorMod(int a, int b) {
    return a - FloorDiv(a, b) * b;
}

bool IsLeapYear(int year) {
    // There is no century rule, so 00 counts as a leap year.
    return FloorMod(year, 4) == 0;
}
int YearLength(int year) {
    return IsLeapYear(year) ? 366 : 365;
}

int MonthLength(int month, int year) {
    // Months are 0-based here, so month 1 is February.
    return month == 1 && IsLeapYear(year) ? 29 : MonthLengths[static_cast<std::size_t>(month)];
}

int Field(std::string_view text, std::size_t start) {
    // A field that starts past the end of the text counts as 0.
    return start < text.size() ? ParseInteger(text.substr(start, 2)) : 0;
}

struct YearDay {
    int year;
    int day;
};

// Brings any day count into 1..length of its year, moving the year as far as needed.
YearDay Normalize(int year, int day) {
    // For example, Normalize(93, 0) gives year 92, day 366, because 92 is a leap year.
    while (day < 1) {
        --year;
        day += YearLength(year);
    }
    while (day > YearLength(year)) {
        day -= YearLength(year);
        ++year;
    }
    return {year, day};
}

DayNumber Encode(YearDay date) {
    // The year wraps into two digits: year 100, day 5 encodes as 5.
    return FloorMod(date.year, 100) * 1000 + date.day;
}

} // namespace

DayNumber ParseDate(std::string_view text) {
    int month = Field(text, 0);
    month = month < 1 ? 1 : month > 12 ? 12 : month;
    const int day = Field(text, 3);
    const int year = Field(text, 6);
    int dayOfYear = day;
    // 03/15/93 gives 31 + 28 + 15 = 74, so 93074.
    for (int m = 0; m < month - 1; ++m) {
        dayOfYear += MonthLength(m, year);
    }
    return year * 1000 + dayOfYear;
}

namespace {

struct CalendarDay {
    int year;
    MonthAndDay date;
};

CalendarDay Decode(DayNumber value, int direction) {
    // For 93005 - 10 = 92995, the floor split gives year 92 and day 995.
    int year = FloorDiv(value, 1000);
    int day = value - year * 1000;
    // Continuing that example, day 995 becomes year 93, day -5, which Normalize turns into 92361.
    if (direction < 0 && day > YearLength(year)) {
        // Subtracting days across New Year borrowed from the year part.
        ++year;
        day -= 1000;
    }
    const YearDay date = Normalize(year, day);
    int rest = date.day;
    int month = 0;
    // Capping at month 11 leaves December with whatever remains.
    while (month < 11 && rest > MonthLength(month, date.year)) {
        rest -= MonthLength(month, date.year);
        ++month;
    }
    return {date.year, {month + 1, rest}};
}

} // namespace

MonthAndDay MonthAndDayOf(DayNumber value) {
    return Decode(value, 1).date;
}

std::string FormatDate(DayNumber value, int direction) {
    const CalendarDay day = Decode(value, direction);
    return Format("%2.2i/%2.2i/%2.2i", day.date.Month, day.date.Day, FloorMod(day.year, 100));
}

DayNumber AddDays(DayNumber date, int days) {
    int year = FloorDiv(date, 1000);
    const YearDay start = Normalize(year, date - year * 1000);
    // Count whole years first so large offsets stay cheap.
    year = start.year;
    long day = static_cast<long>(start.day) + days;
    while (day > YearLength(year)) {
        day -= YearLength(year);
        ++year;
    }
    while (day < 1) {
        --year;
        day += YearLength(year);
    }
    return Encode({year, static_cast<int>(day)});
}

int DaysBetween(DayNumber from, DayNumber to) {
    // Days since the start of year 00: whole years before, leap years every fourth from 00.
    const auto ordinal = [](DayNumber date) {
        const int year = FloorDiv(date, 1000);
        const YearDay n = Normalize(year, date - year * 1000);
        // FloorDiv(year + 3, 4) counts the leap years before `year`: for 93 it is 24 (00, 04, ...,
        // 92).
        return 365 * n.year + FloorDiv(n.year + 3, 4) + n.day;
    };
    return ordinal(to) - ordinal(from);
}

DayNumber TodayDayNumber() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_yday is 0-based, hence the + 1. tm_year counts from 1900, so 2024 is 124, and % 100 makes
    // it 24.
    return (local.tm_year % 100) * 1000 + local.tm_yday + 1;
}

} // namespace quorvane
