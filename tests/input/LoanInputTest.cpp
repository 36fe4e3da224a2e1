#include "input/LoanInput.h"

#include "engine/DayNumber.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct FieldCase {
    const char* Name;
    CheckedField Field;
    const char* Text;
    double Value;
    int Message;
};

class CheckedFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(CheckedFieldTest, ReadsAndTestsTheRange) {
    const FieldCase& row = GetParam();
    const FieldReading reading = ReadCheckedField(row.Field, row.Text);
    EXPECT_DOUBLE_EQ(reading.Value, row.Value);
    EXPECT_EQ(reading.Message, row.Message);
    EXPECT_EQ(reading.accepted(), row.Message == 0);
}

INSTANTIATE_TEST_SUITE_P(
    RangeEdges, CheckedFieldTest,
    testing::Values(
        FieldCase{"AmountLowestAccepted", CheckedField::Amount, "1000", 1000.0, 0},
        FieldCase{"AmountJustBelow", CheckedField::Amount, "999.99", 999.99, 806},
        FieldCase{"AmountHighestKeptWhole", CheckedField::Amount, "99999999.99", 99999999.99, 0},
        FieldCase{"AmountAboveByACent", CheckedField::Amount, "100000000.0", 100000000.0, 806},
        FieldCase{"AmountLettersReadAsZero", CheckedField::Amount, "abc", 0.0, 806},
        FieldCase{"AmountLeadingNumberOnly", CheckedField::Amount, " 2500x", 2500.0, 0},
        FieldCase{"AmountNegative", CheckedField::Amount, "-5000", -5000.0, 806},
        FieldCase{"RateLowestAccepted", CheckedField::Rate, "1", 1.0, 0},
        FieldCase{"RateHighestAccepted", CheckedField::Rate, "20", 20.0, 0},
        FieldCase{"RateJustBelow", CheckedField::Rate, "0.99", 0.99, 807},
        FieldCase{"RateJustAbove", CheckedField::Rate, "20.01", 20.01, 807},
        FieldCase{"RateReadsFiveCharacters", CheckedField::Rate, "20.009", 20.0, 0},
        FieldCase{"YearsZeroAccepted", CheckedField::Years, "0", 0, 0},
        FieldCase{"YearsHighestAccepted", CheckedField::Years, "35", 35, 0},
        FieldCase{"YearsAbove", CheckedField::Years, "36", 36, 804},
        FieldCase{"YearsLettersReadAsZero", CheckedField::Years, "ab", 0, 0},
        FieldCase{"YearsNegativeRejected", CheckedField::Years, "-1", -1, 804},
        FieldCase{"YearsHugeRejected", CheckedField::Years, "70000", 32767, 804},
        FieldCase{"MonthsHighestAccepted", CheckedField::Months, "11", 11, 0},
        FieldCase{"MonthsAbove", CheckedField::Months, "12", 12, 805}),
    [](const testing::TestParamInfo<FieldCase>& row) { return std::string(row.param.Name); });

TEST(InterestTypeConflict, FollowsTheTermAndType) {
    struct Row {
        int Intsw;
        int Years;
        bool Conflict;
    };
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
    EXPECT_EQ(FirstPaymentDateFor(dec20, 12), "01/01/27");
    EXPECT_EQ(FirstPaymentDateFor(dec20, -354), "12/31/25");
    EXPECT_EQ(FirstPaymentDateFor(dec20, 1000), "09/15/29");
    EXPECT_EQ(FirstPaymentDateFor(dec20, -1000), "03/25/24");
}

TEST(FirstPaymentDate, ReadsTheDistanceOnTheCalendar) {
    const DayNumber dec20 = 26354;
    EXPECT_EQ(ReadFirstPaymentOffset("12/20/26", dec20), 0);
    EXPECT_EQ(ReadFirstPaymentOffset(" 01/19/27 ", dec20), 30);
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
    for (const char* text :
         {"", "garbage", "1/5/27", "13/01/27", "00/10/27", "02/29/27", "04/31/27", "12/00/26",
          "12-20-26", "09/16/29", "03/24/24", "12/20/2026"}) {
        EXPECT_FALSE(ReadFirstPaymentOffset(text, dec20).has_value()) << text;
    }
}

TEST(DaysBetween, CountsCalendarDays) {
    EXPECT_EQ(DaysBetween(26365, 27001), 1);
    EXPECT_EQ(DaysBetween(27001, 26365), -1);
    EXPECT_EQ(DaysBetween(28001, 29001), 366);
    EXPECT_EQ(DaysBetween(99365, 99365), 0);
    // A sum that spilled past the year's end counts as the date it stands for.
    EXPECT_EQ(DaysBetween(26354, 26354 + 30), 30);
}

} // namespace
} // namespace quorvane
