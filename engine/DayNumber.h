// Dates as the program keeps them: two-digit year x 1000 + day of the year (15 March 1993 is
// 93074), and their "mm/dd/yy" text. Two-digit years stand for 2000 to 2099; 00 is a leap year.
#pragma once

#include "engine/LoanRecord.h"

#include <string>
#include <string_view>

namespace quorvane {

// Reads "mm/dd/yy": month from characters 1-2, day from 4-5, year from 7-8; separators are not
// examined and a field without digits counts as 0. A month outside 1 to 12 is held at the
// nearer end, so the month table is never read outside its bounds.
DayNumber ParseDate(std::string_view text);

// The month (1 to 12) and the day of the month of a DayNumber, read as FormatDate reads it.
struct MonthAndDay {
    int Month = 1;
    int Day = 1;
};
MonthAndDay MonthAndDayOf(DayNumber value);

// Writes a DayNumber as "mm/dd/yy". A value may be a plain sum of a date and a number of days
// that spilled over a year end by up to a year; `direction` is the sign of the days that were
// added, which tells a borrow from the year part (93005 - 10) from a spill past 31 December.
std::string FormatDate(DayNumber value, int direction);

// `days` days after (or, when negative, before) `date`, as a proper DayNumber, for any offset.
// Years wrap within the two-digit century.
DayNumber AddDays(DayNumber date, int days);

// The number of days from `from` to `to` (negative when `to` is earlier), counted on the
// calendar, not as a difference of the two encodings, so it is right across year ends.
int DaysBetween(DayNumber from, DayNumber to);

// The system's local date as a DayNumber.
DayNumber TodayDayNumber();

} // namespace quorvane
