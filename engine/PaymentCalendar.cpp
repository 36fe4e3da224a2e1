/*
 * Turns a loan's start year, start month, payment frequency and first-payment day into the date of
 * any payment. Dates go through a day count from 1 March of year 0, so adding days and measuring a
 * year's fraction become integer arithmetic; MonthDay steps months and clamps the day to the
 * month's length. PaymentCalendarOf gathers the loan's fields once, and PaymentDate then works
 * from that calendar alone.
 */
#include "engine/PaymentCalendar.h"

#include "engine/DayNumber.h"
#include "engine/TextFormat.h"

#include <algorithm>
#include <array>

namespace quorvane {

namespace {

constexpr std::array<int, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Division rounding toward negative infinity, unlike C++'s /, which truncates: FloorDiv(-1, 12) is
// -1 rather than 0.
long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IsLeapYear(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int MonthLength(long long year, int month) {
    return month == 2 && IsLeapYear(year) ? 29 : MonthLengths[static_cast<std::size_t>(month - 1)];
}

// Days since 1 March of year 0, and back (the proleptic Gregorian calendar counted in whole
// 400-year eras, so any year converts exactly).
long long DayCount(const CalendarDate& date) {
    // Counting the year from March puts the leap day last, so January and February belong to the
    // year before.
    const long long year = static_cast<long long>(date.Year) - (date.Month <= 2 ? 1 : 0);
    const long long era = FloorDiv(year, 400);
    const long long yearOfEra = year - era * 400;
    const int shiftedMonth = date.Month > 2 ? date.Month - 3 : date.Month + 9;
    // For 1 January 2000 this gives day 306 of year 1999, and DayCount gives 730425, 60 days
    // before 1 March 2000 at 730485.
    const long long dayOfYear = (153 * shiftedMonth + 2) / 5 + date.Day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

CalendarDate DateOfCount(long long count) {
    const long long era = FloorDiv(count, 146097);
    const long long dayOfEra = count - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.Day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    date.Month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    date.Year = static_cast<int>(yearOfEra + era * 400 + (date.Month <= 2 ? 1 : 0));
    return date;
}

// Month `monthIndex` counted from January of `year` (it may run past December), on `day` or
// the month's last day.
CalendarDate MonthDay(int year, long long monthIndex, int day) {
    CalendarDate date;
    // Month index 13 of 1992 gives yearsOn 1, so February 1993; with day 31 it falls on 28
    // February.
    const long long yearsOn = FloorDiv(monthIndex, 12);
    date.Year = static_cast<int>(year + yearsOn);
    date.Month = static_cast<int>(monthIndex - yearsOn * 12) + 1;
    date.Day = std::min(day, MonthLength(date.Year, date.Month));
    return date;
}

} // namespace

PaymentCalendar PaymentCalendarOf(const LoanRecord& loan) {
    PaymentCalendar calendar;
    calendar.Year = loan.Year;
    calendar.Month = std::clamp(loan.Stmnth, 0, 11);
    calendar.NumPay = loan.NumPay;
    calendar.Pday = loan.Pday;
    if (!loan.FirstPaymentDateText.empty()) {
        calendar.Day = MonthAndDayOf(ParseDate(loan.FirstPaymentDateText)).Day;
    }
    return calendar;
}

CalendarDate PaymentDate(const PaymentCalendar& calendar, int number) {
    const CalendarDate first = MonthDay(calendar.Year, calendar.Month, calendar.Day);
    // Any number up to 0, not only 0, gives the loan date.
    if (number <= 0) {
        return AddCalendarDays(first, -calendar.Pday);
    }
    const long long step = number - 1;
    if (calendar.NumPay == 24) {
        // Payments 3 and 4 both fall in the month after the first month, payment 4 fifteen days
        // after payment 3.
        const CalendarDate ofMonth =
            MonthDay(calendar.Year, calendar.Month + FloorDiv(step, 2), calendar.Day);
        return step % 2 == 0 ? ofMonth : AddCalendarDays(ofMonth, 15);
    }
    // 12 a year steps one month, 4 a year three months and 1 a year twelve; any count above 12
    // other than 24, or 0 and below, steps one month.
    const int monthsApart = calendar.NumPay > 0 && calendar.NumPay <= 12 ? 12 / calendar.NumPay : 1;
    return MonthDay(calendar.Year, calendar.Month + step * monthsApart, calendar.Day);
}

CalendarDate AddCalendarDays(CalendarDate date, int days) {
    return DateOfCount(DayCount(date) + days);
}

double YearsOf(const CalendarDate& date) {
    const CalendarDate newYear{date.Year, 1, 1};
    // 1 July 1992 is 182 days in, and 1992 is a leap year, so this gives 1992 + 182/366, about
    // 1992.497.
    const double intoYear = static_cast<double>(DayCount(date) - DayCount(newYear));
    return date.Year + intoYear / (IsLeapYear(date.Year) ? 366.0 : 365.0);
}

std::string DateText(const CalendarDate& date) {
    return Format("%2.2d/%2.2d/%4.4d", date.Month, date.Day, date.Year);
}

} // namespace quorvane
