/*
 * Checks the payment calendar: the date each numbered payment falls on, how a calendar is taken
 * from a loan record, that those dates match the year and period the schedule lists, and the
 * helpers that turn dates into fractional years and shift them by days. Months given to Calendar
 * count from 0, while the CalendarDate months read back count from 1.
 */
#include "engine/PaymentCalendar.h"

#include "LoanFixture.h"
#include "engine/ScheduleLines.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

PaymentCalendar Calendar(int year, int month, int day, int numPay, int pday = 30) {
    return {year, month, day, numPay, pday};
}

TEST(PaymentCalendar, DatesOfPayments) {
    struct Case {
        const char* name;
        PaymentCalendar calendar;
        int number;
        const char* date;
    };
    // Payment 0 is the loan date, Pday days before payment 1: 15 January 1992 less 30 days is 16
    // December 1991, and 1 March 1992 less 59 days, across a 29-day February, is 2 January. A day
    // past a month's end falls on its last day, yet the next month returns to the 31st. Twice a
    // month, odd payments keep the day and even ones come 15 days later, so from 20 March payment
    // 2 is 4 April.
    const Case cases[] = {
        {"first payment", Calendar(1992, 0, 15, 12), 1, "01/15/1992"},
        {"monthly steps", Calendar(1992, 0, 15, 12), 230, "02/15/2011"},
        {"last of thirty years", Calendar(1992, 0, 15, 12), 360, "12/15/2021"},
        {"loan date is Pday days before", Calendar(1992, 0, 15, 12, 30), 0, "12/16/1991"},
        {"longer first period", Calendar(1992, 2, 1, 12, 59), 0, "01/02/1992"},
        {"31st in a leap February", Calendar(1992, 0, 31, 12), 2, "02/29/1992"},
        {"31st in a common February", Calendar(1992, 0, 31, 12), 14, "02/28/1993"},
        {"31st comes back after February", Calendar(1992, 0, 31, 12), 3, "03/31/1992"},
        {"1900 has no 29 February", Calendar(1900, 1, 29, 12), 1, "02/28/1900"},
        {"2000 has one", Calendar(2000, 1, 29, 12), 1, "02/29/2000"},
        {"2100 has none", Calendar(2100, 1, 29, 12), 1, "02/28/2100"},
        {"quarterly from May", Calendar(1992, 4, 10, 4), 4, "02/10/1993"},
        {"annual", Calendar(1992, 5, 30, 1), 3, "06/30/1994"},
        {"semi-monthly, first of the month", Calendar(1992, 2, 20, 24), 3, "04/20/1992"},
        {"semi-monthly, 15 days later", Calendar(1992, 2, 20, 24), 2, "04/04/1992"},
        {"semi-monthly across the year end", Calendar(1992, 11, 1, 24), 4, "01/16/1993"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateText(PaymentDate(c.calendar, c.number)), c.date) << c.name;
    }
}

TEST(PaymentCalendar, TakesTheScheduleMonthAndTheFirstPaymentDay) {
    LoanRecord loan;
    loan.Year = 2026;
    loan.Stmnth = 2;
    loan.NumPay = 4;
    loan.Pday = 45;
    loan.FirstPaymentDateText = "11/23/93";
    // Month and year come from Stmnth and Year; only the day is read from the date text, so
    // 11/23/93 gives day 23 of month 2 of 2026.
    const PaymentCalendar calendar = PaymentCalendarOf(loan);
    EXPECT_EQ(calendar.Year, 2026);
    EXPECT_EQ(calendar.Month, 2);
    EXPECT_EQ(calendar.Day, 23);
    EXPECT_EQ(calendar.NumPay, 4);
    EXPECT_EQ(calendar.Pday, 45);

    // With no date text the day is 1, and a stored month of 40 comes back as 11, the last month
    // counting from 0.
    loan.FirstPaymentDateText.clear();
    loan.Stmnth = 40; // only a hand-edited file holds this
    EXPECT_EQ(PaymentCalendarOf(loan).Day, 1);
    EXPECT_EQ(PaymentCalendarOf(loan).Month, 11);
}

// The dates fall in the calendar year and the period the schedule lists each payment under.
TEST(PaymentCalendar, AgreesWithTheScheduleYearsAndPeriods) {
    for (const int numPay : {1, 4, 12, 24}) {
        for (const int stmnth : {0, 4, 11}) {
            const LoanRecord loan = test::MakeLoan(
                {.NumPay = numPay, .Years = 5, .Months = 1, .Stmnth = stmnth, .Year = 1999});
            const PaymentCalendar calendar = PaymentCalendarOf(loan);
            for (const ListedPayment& payment : ScheduleLinesFor(loan).Payments) {
                const CalendarDate date = PaymentDate(calendar, payment.Number);
                const int monthIndex = date.Month - 1;
                // Semi-monthly periods run two to a month, the odd payment first: payment 2 in
                // March gives 2 * 2 + 1 = 5. Quarterly periods span three months, so May gives 1.
                const int period = numPay == 24 ? 2 * monthIndex + (payment.Number + 1) % 2
                                   : numPay == 4 ? monthIndex / 3
                                   : numPay == 12 ? monthIndex
                                                  : 0;
                EXPECT_EQ(date.Year, payment.Year) << numPay << " " << payment.Number;
                EXPECT_EQ(period, payment.Period) << numPay << " " << payment.Number;
            }
        }
    }
}

TEST(PaymentCalendar, YearsOnTheTimeAxis) {
    EXPECT_DOUBLE_EQ(YearsOf({1992, 1, 1}), 1992.0);
    // YearsOf adds the day of the year less one over the year's length: 2 July 1992 is day 184 of
    // 366, and 183 / 366 is exactly .5.
    EXPECT_DOUBLE_EQ(YearsOf({1992, 7, 2}), 1992.5); // day 184 of 366
    EXPECT_DOUBLE_EQ(YearsOf({1993, 7, 2}), 1993.0 + 182.0 / 365.0);
    EXPECT_EQ(DateText(AddCalendarDays({1999, 12, 31}, 1)), "01/01/2000");
    EXPECT_EQ(DateText(AddCalendarDays({2000, 3, 1}, -1)), "02/29/2000");
    // 36525 days are 100 years of 365 days plus the 25 leap days from 1992 to 2088.
    EXPECT_EQ(DateText(AddCalendarDays({1992, 1, 1}, 36525)), "01/01/2092");
}

} // namespace
} // namespace quorvane
