/*
 * Tests how the calculator reads typed text in each field and decides whether to accept it, and
 * the trimming that comes first. Each CheckCase row names a field, the typed text, the number it
 * should read as and the message number expected. The parameterized test passes each row through
 * CheckCalculatorField and compares the FieldCheck it returns. A separate test calls
 * CalculatorFieldText directly to fix how blanks are dropped and how each field's text is cut to
 * its own length.
 */
#include "calc/FieldCheck.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// One table row. Name becomes the gtest suffix through the name generator at the end of the suite,
// so it must be unique and made only of letters, digits and underscores.
struct CheckCase {
    const char* Name;
    int Field;
    const char* Text;
    double Value;
    int Message; // 0: accepted
};

class CalculatorFieldCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(CalculatorFieldCheck, ReadsAndTestsTheField) {
    const CheckCase& row = GetParam();
    const FieldCheck check = CheckCalculatorField(row.Field, row.Text);
    EXPECT_DOUBLE_EQ(check.Value, row.Value);
    EXPECT_EQ(check.MessageNumber, row.Message);
    // Acceptance is tied to the message, so a row can't expect a refusal without a message number.
    EXPECT_EQ(check.Accepted, row.Message == 0);
    // Only years and months carry an integer Number, checked as the truncated Value. For 65576 and
    // 123456789 both are held at 32767, the largest 16-bit signed value, so 65576 doesn't wrap
    // round to 40.
    if (row.Field == YearsField || row.Field == MonthsField) {
        EXPECT_EQ(check.Number, static_cast<int>(row.Value)); // what the paired spin is given
    }
}

// Text is trimmed and cut to the field's length before it is read, so the limits apply to the cut
// text. 99999999.9999 keeps 99999999.999 and is refused, and 000000000000500 keeps twelve zeros
// and reads 0. A rate of 20.009 reads 20.00 and passes. Text that overflows a double reads 0 yet
// is refused, while 1e-999 reads 0 and passes. An unknown field id is accepted with 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, CalculatorFieldCheck,
    testing::Values(
        // Zero, and the blank an empty field holds, mark the figure to find.
        CheckCase{"AmountZero", AmountField, "0", 0.0, 0},
        CheckCase{"AmountBlank", AmountField, " ", 0.0, 0},
        CheckCase{"AmountAtItsTop", AmountField, "99999999.99", 99999999.99, 0},
        CheckCase{"AmountAbove", AmountField, "100000000", 100000000.0, 5},
        CheckCase{"AmountNegative", AmountField, "-1", -1.0, 5},
        CheckCase{"AmountBlanksAround", AmountField, "  2500.5  ", 2500.5, 0},
        CheckCase{"AmountTooLargeForADouble", AmountField, "9e999", 0.0, 5},
        CheckCase{"AmountTooLargeWithinTwelveCharacters", AmountField, "00000001e999", 0.0, 5},
        CheckCase{"AmountTooSmallToMatterReadsZero", AmountField, "1e-999", 0.0, 0},
        // Twelve characters are read: what is checked is what Figure computes with.
        CheckCase{"AmountTwelveCharactersAboveTheTop", AmountField, "99999999.9999", 99999999.999,
                  5},
        CheckCase{"AmountTwelveCharactersInRange", AmountField, "999999999e-1", 99999999.9, 0},
        CheckCase{"AmountBeyondTwelveCharactersIgnored", AmountField, "000000000000500", 0.0, 0},
        CheckCase{"RateZero", RateField, "0", 0.0, 0},
        CheckCase{"RateAtItsTop", RateField, "20", 20.0, 0},
        CheckCase{"RateAbove", RateField, "20.01", 20.01, 6},
        CheckCase{"RateNegative", RateField, "-0.5", -0.5, 6},
        CheckCase{"RateReadAsFiveCharacters", RateField, "20.009", 20.0, 0},
        CheckCase{"RateTypedAfterTheBlank", RateField, " 10.25", 10.25, 0},
        CheckCase{"RateTooLargeForADouble", RateField, "1e400", 0.0, 6},
        CheckCase{"YearsAtTheTop", YearsField, "40", 40, 0},
        CheckCase{"YearsAbove", YearsField, "41", 41, 3},
        CheckCase{"YearsThatWouldWrapAsSixteenBitsHeldAtTheTop", YearsField, "65576", 32767, 3},
        CheckCase{"YearsHugeHeldAtTheTop", YearsField, "123456789", 32767, 3},
        CheckCase{"YearsBlanksAround", YearsField, " 30 ", 30, 0},
        CheckCase{"YearsInLettersReadZero", YearsField, "ten", 0, 0},
        CheckCase{"YearsNegative", YearsField, "-1", -1, 3},
        CheckCase{"MonthsAtTheTop", MonthsField, "11", 11, 0},
        CheckCase{"MonthsAbove", MonthsField, "12", 12, 4},
        CheckCase{"MonthsNegative", MonthsField, "-3", -3, 4},
        CheckCase{"PaymentNegative", PaymentField, "-100", -100.0, 12},
        CheckCase{"PaymentAtItsTop", PaymentField, "99999999", 99999999.0, 0},
        CheckCase{"PaymentTooLargeForADouble", PaymentField, "1e999", 0.0, 12},
        CheckCase{"PaymentReadAsEightCharacters", PaymentField, "896.1049", 896.1049, 0},
        CheckCase{"PaymentBeyondEightCharactersIgnored", PaymentField, "896.10499", 896.1049, 0},
        CheckCase{"NoSuchField", 999, "abc", 0.0, 0}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.Name); });

// Blanks, tabs included, go before the cut. The amount keeps 12 characters, the rate 5 and the
// payment 8, leading zeros of the years survive, and a lone blank becomes empty.
TEST(CalculatorFieldText, DropsTheBlanksAroundAndKeepsTheFieldsLength) {
    EXPECT_EQ(CalculatorFieldText(AmountField, "  100000.00 \t"), "100000.00");
    EXPECT_EQ(CalculatorFieldText(AmountField, "1234567890123"), "123456789012");
    EXPECT_EQ(CalculatorFieldText(RateField, " 10.255"), "10.25");
    EXPECT_EQ(CalculatorFieldText(PaymentField, "123456789"), "12345678");
    EXPECT_EQ(CalculatorFieldText(YearsField, " 0030 "), "0030");
    EXPECT_EQ(CalculatorFieldText(PaymentField, " "), "");
}

} // namespace
} // namespace quorvane
