// When each payment of a loan falls. The payments follow the schedule's own calendar: the first
// in the start month of the start year (the year and month every listing of the schedule names),
// on the day of the month of the first payment date, then one period after another. The balance
// chart, the payoff date of Larger Payments and quorva-cli take their dates from here; the
// schedule's period labels and reporting years are ScheduleLines'.
#pragma once

#include "engine/LoanRecord.h"

#include <compare>
#include <string>

namespace quorvane {

// A day of the Gregorian calendar with its full year.
struct CalendarDate {
    int Year = 1992;
    int Month = 1; // 1 for January
    int Day = 1;

    auto operator<=>(const CalendarDate&) const = default;
};

struct PaymentCalendar {
    int Year = 1992; // of the first payment
    int Month = 0;   // month index of the first payment, 0 for January
    int Day = 1;     // day of the month of the first payment, 1 to 31
    int NumPay = 12;
    int Pday = 30; // days from the loan date to the first payment
};

// The loan's calendar: Year, Stmnth, NumPay and Pday, and the day of FirstPaymentDateText (the
// first of the month when the loan has no first payment date). A month index outside 0 to 11
// is held at the nearer end.
PaymentCalendar PaymentCalendarOf(const LoanRecord& loan);

// The date of payment `number`, 1 for the first; 0 gives the loan date, Pday days before the
// first payment. A payment falls on the first payment's day of its month, or on the month's last
// day when the month is shorter. With 24 payments a year each month has two: the second falls
// 15 days after the first.
CalendarDate PaymentDate(const PaymentCalendar& calendar, int number);

// `days` days after `date` (before it, when negative).
CalendarDate AddCalendarDays(CalendarDate date, int days);

// The date as a number of years, 1992.0 being 1 January 1992: where the chart's time axis puts
// it.
double YearsOf(const CalendarDate& date);

// "mm/dd/yyyy": the program's month/day/year order, with the whole year, since schedules start
// anywhere from 1900 to 2100.
std::string DateText(const CalendarDate& date);

} // namespace quorvane
