#include "engine/NumberText.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(NumberText, DecimalReadsTheLeadingNumberOnly) {
    struct Case {
        const char* text;
        double value;
        std::size_t used;
    };
    const Case cases[] = {
        {"100000.00", 100000.00, 9},
        {"  10.25%", 10.25, 7},
        {"-8.5", -8.5, 4},
        {"+3", 3, 2},
        {".5", 0.5, 2},
        {"5.", 5, 2},
        {"1e3", 1000, 3},
        {"2E+2x", 200, 4},
        {"7e", 7, 1},
        {"1,000.00", 1, 1},
        {"", 0, 0},
        {"abc", 0, 0},
        {"-", 0, 0},
        {".", 0, 0},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"infinity", 0, 0},
        {"0x1A", 0, 1},
        {"1e999", 0, 5},
    };
    for (const Case& c : cases) {
        std::size_t used = 99;
        EXPECT_DOUBLE_EQ(ParseDecimal(c.text, &used), c.value) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
}

TEST(NumberText, IntegersStopAtTheFirstOtherCharacterAndStayIn16Bits) {
    EXPECT_EQ(ParseInteger("  42abc"), 42);
    EXPECT_EQ(ParseInteger("-7"), -7);
    EXPECT_EQ(ParseInteger("x12"), 0);
    EXPECT_EQ(ParseInteger("99999999999999"), 32767);
    EXPECT_EQ(ParseInteger("-99999999999999"), -32768);
    EXPECT_EQ(ParseUnsigned("361", 1000), 361);
    EXPECT_EQ(ParseUnsigned("-3", 1000), 0);
    EXPECT_EQ(ParseUnsigned("123456789123456789", 1000), 1000);
}

} // namespace
} // namespace quorvane
