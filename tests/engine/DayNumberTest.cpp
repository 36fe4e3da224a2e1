/*
 * Checks the date helpers, which hold a date as two-digit year × 1000 plus day of the year and
 * convert it to and from "MM/DD/YY" text. FormatDate's second argument decides which way a day
 * part outside its year spills.
 */
#include "engine/DayNumber.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(DayNumber, ParsesMonthDayYear) {
    // March 15 is day 31 + 28 + 15 = 74 of 1993, giving 93074. In 1992, February 29 is day 31 + 29
    // = 60.
    EXPECT_EQ(ParseDate("03/15/93"), 93074);
    EXPECT_EQ(ParseDate("02/29/92"), 92060);
    EXPECT_EQ(ParseDate("12/31/93"), 93365);
    // Year 00 gives 0 × 1000 + 1.
    EXPECT_EQ(ParseDate("01/01/00"), 1);
    EXPECT_EQ(ParseDate("xx/05/93"), 93005); // a month without digits is held at January
    EXPECT_EQ(ParseDate("13/01/93"), 93335); // and one past December at December
    EXPECT_EQ(ParseDate("1"), 0);            // a short text never reads past its end
}

TEST(DayNumber, FormatsWithTwoDigitYearsAndUndoesYearSpills) {
    struct Case {
        DayNumber value;
        int direction;
        const char* text;
    };
    // Day parts past the year's end roll forward: 92390 is 390 − 366 = day 24 of 1993. 93000 is
    // day 0, the last day of 1992. With −1, 93005 − 10 = 92995 reads as five days before 1993
    // began.
    const Case cases[] = {
        {93365, 1, "12/31/93"}, {92366, 1, "12/31/92"},       {93000, 1, "12/31/92"},
        {92390, 1, "01/24/93"}, {93005 - 10, -1, "12/26/92"}, {5060, 1, "03/01/05"},
        {93074, 1, "03/15/93"}, {99400, 1, "02/04/00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDate(c.value, c.direction), c.text) << c.value;
    }
}

TEST(DayNumber, MovesDatesAcrossYearsByAnyOffset) {
    const DayNumber december15 = ParseDate("12/15/93");
    EXPECT_EQ(FormatDate(AddDays(december15, 30), 1), "01/14/94");
    // Plain addition gives the same date once FormatDate rolls the spill over.
    EXPECT_EQ(FormatDate(december15 + 30, 1), "01/14/94");
    const DayNumber january10 = ParseDate("01/10/94");
    EXPECT_EQ(FormatDate(AddDays(january10, -20), -1), "12/21/93");
    EXPECT_EQ(FormatDate(january10 - 20, -1), "12/21/93");

    const DayNumber start = ParseDate("06/15/24");
    EXPECT_EQ(FormatDate(AddDays(start, 1000), 1), "03/12/27");
    EXPECT_EQ(FormatDate(AddDays(start, -1000), -1), "09/19/21");
    // Years wrap from 99 to 00 and back.
    EXPECT_EQ(FormatDate(AddDays(ParseDate("12/31/99"), 1), 1), "01/01/00");
    EXPECT_EQ(FormatDate(AddDays(ParseDate("01/01/00"), -1), -1), "12/31/99");
    EXPECT_EQ(FormatDate(AddDays(ParseDate("02/28/28"), 1), 1), "02/29/28");
}

} // namespace
} // namespace quorvane
