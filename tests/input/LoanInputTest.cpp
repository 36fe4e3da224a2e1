/*
 * Tests the small helpers behind loan input: the interest-type note rule, the mapping of payments
 * per year and of months to list indices, and the conversion between a first-payment date text and
 * its offset in days from a DayNumber. Offsets and date texts must agree in both directions within
 * ±1000 days.
 */
#include "input/LoanInput.h"

#include "engine/DayNumber.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(InterestTypeConflict, FollowsTheTermAndType) {
    struct Row {
        int Intsw;
        int Years;
        bool Conflict;
    };
    // SwitchYes warns at 6 years or fewer and SwitchNo at 7 or more; any other switch value never
    // warns.
    const Row rows[] = {
        {SwitchYes, 6, true}, {SwitchYes, 7, false}, {SwitchYes, 0, true},
        {SwitchNo, 7, true},  {SwitchNo, 6, false},  {SwitchNo, 35, true},
        {0, 3, false},        {0, 30, false},        {65, 10, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SuggestsInterestTypeConflict(row.Intsw, row.Years), row.Conflict)
            << "Intsw " << row.Intsw << ", years " << row.Years;
    }
}

TEST(NumPayChoices, OnlyExactValuesSelect) {
    // The four allowed counts map to indices 0 to 3, any other count selects nothing, and an index
    // off the list gives 0.
    EXPECT_EQ(NumPayChoiceIndex(1), 0);
    EXPECT_EQ(NumPayChoiceIndex(4), 1);
    EXPECT_EQ(NumPayChoiceIndex(12), 2);
    EXPECT_EQ(NumPayChoiceIndex(24), 3);
    // Values a hand-edited file may hold; 2 would pass for "24" if texts were matched by prefix.
    for (int other : {0, 2, 6, 52, -12}) {
        EXPECT_EQ(NumPayChoiceIndex(other), -1) << other;
    }
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(NumPayChoiceIndex(NumPayOfChoice(index)), index);
    }
    EXPECT_EQ(NumPayOfChoice(-1), 0);
    EXPECT_EQ(NumPayOfChoice(4), 0);
}

TEST(MonthChoices, OutsideTheTableSelectsNothing) {
    EXPECT_EQ(MonthChoiceIndex(0), 0);
    EXPECT_EQ(MonthChoiceIndex(11), 11);
    EXPECT_EQ(MonthChoiceIndex(12), -1);
    EXPECT_EQ(MonthChoiceIndex(-1), -1);
}

TEST(FirstPaymentDate, MovesAcrossYearEnds) {
    const DayNumber dec20 = 26354; // 20 December 2026
    EXPECT_EQ(FirstPaymentDateFor(dec20, 0), "12/20/26");
    // Twelve days on: 11 days reach December 31 and the twelfth is 01/01/27. Going 354 days back
    // from the 354th day lands on the last day of 2025.
    EXPECT_EQ(FirstPaymentDateFor(dec20, 12), "01/01/27");
    EXPECT_EQ(FirstPaymentDateFor(dec20, -354), "12/31/25");
    EXPECT_EQ(FirstPaymentDateFor(dec20, 1000), "09/15/29");
    EXPECT_EQ(FirstPaymentDateFor(dec20, -1000), "03/25/24");
}

TEST(FirstPaymentDate, ReadsTheDistanceOnTheCalendar) {
    const DayNumber dec20 = 26354;
    EXPECT_EQ(ReadFirstPaymentOffset("12/20/26", dec20), 0);
    EXPECT_EQ(ReadFirstPaymentOffset(" 01/19/27 ", dec20), 30);
    // 2028 is a leap year, so February 29 is a valid date, 436 days on.
    EXPECT_EQ(ReadFirstPaymentOffset("02/29/28", dec20), 436);
    EXPECT_EQ(ReadFirstPaymentOffset("09/15/29", dec20), 1000);
    EXPECT_EQ(ReadFirstPaymentOffset("03/25/24", dec20), -1000);
    // Every offset in the range comes back from its own date text.
    for (int offset = -1000; offset <= 1000; offset += 7) {
        EXPECT_EQ(ReadFirstPaymentOffset(FirstPaymentDateFor(dec20, offset), dec20), offset);
    }
}

TEST(FirstPaymentDate, RefusesWhatItCannotPlace) {
    const DayNumber dec20 = 26354;
    // Refused: the wrong shape (single digits, a four-digit year, dashes), impossible dates, and
    // dates one day past either end of the ±1000 range (09/16/29, 03/24/24).
    for (const char* text :
         {"", "garbage", "1/5/27", "13/01/27", "00/10/27", "02/29/27", "04/31/27", "12/00/26",
          "12-20-26", "09/16/29", "03/24/24", "12/20/2026"}) {
        EXPECT_FALSE(ReadFirstPaymentOffset(text, dec20).has_value()) << text;
    }
}

TEST(DaysBetween, CountsCalendarDays) {
    // Day numbers read as the year's last two digits times 1000 plus the day of the year: 26365 to
    // 27001 is one day, and 28001 to 29001 spans the 366 days of 2028.
    EXPECT_EQ(DaysBetween(26365, 27001), 1);
    EXPECT_EQ(DaysBetween(27001, 26365), -1);
    EXPECT_EQ(DaysBetween(28001, 29001), 366);
    EXPECT_EQ(DaysBetween(99365, 99365), 0);
    // A sum that spilled past the year's end counts as the date it stands for.
    EXPECT_EQ(DaysBetween(26354, 26354 + 30), 30);
}

} // namespace
} // namespace quorvane
