/*
 * Checks the text-to-number readers. ParseDecimal reads a leading number and reports how many
 * characters it used. ParseInteger and ParseUnsigned read leading digits and clamp them. The exact
 * readers accept a text only when it is a number with blanks around it, and ReadsPastADouble tells
 * a number too large for a double. Together the tests fix what each reader does on empty text,
 * letters, signs, words such as inf and nan, and overflowing digits.
 */
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

TEST(NumberText, DecimalReadsTheLeadingNumberOnly) {
    struct Case {
        const char* text;
        double value;
        std::size_t used;
    };
    // used counts leading blanks ("  10.25%" uses 7) and stops before a partial exponent ("7e"
    // uses 1) or a comma. inf and nan are not numbers, and "0x1A" reads only its 0. A number too
    // large reads as 0 but still reports its characters as used, which tells it apart from text
    // with no number.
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
        // Starting at 99 makes every row fail if a call leaves used untouched.
        std::size_t used = 99;
        EXPECT_DOUBLE_EQ(ParseDecimal(c.text, &used), c.value) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
}

TEST(NumberText, IntegersStopAtTheFirstOtherCharacterAndStayIn16Bits) {
    EXPECT_EQ(ParseInteger("  42abc"), 42);
    EXPECT_EQ(ParseInteger("-7"), -7);
    EXPECT_EQ(ParseInteger("x12"), 0);
    // ParseInteger clamps to the 16-bit range, 32767 and -32768. ParseUnsigned clamps to the limit
    // it is given and reads a negative as 0.
    EXPECT_EQ(ParseInteger("99999999999999"), 32767);
    EXPECT_EQ(ParseInteger("-99999999999999"), -32768);
    EXPECT_EQ(ParseUnsigned("361", 1000), 361);
    EXPECT_EQ(ParseUnsigned("-3", 1000), 0);
    EXPECT_EQ(ParseUnsigned("123456789123456789", 1000), 1000);
}

TEST(NumberText, ExactReadingsTakeOnlyANumberAndBlanks) {
    EXPECT_EQ(ParseExactDecimal(" 10.25 "), 10.25);
    EXPECT_EQ(ParseExactDecimal("1e-12"), 1e-12);
    EXPECT_EQ(ParseExactDecimal("1e999"), 0.0); // a number, too large: the range refuses it
    for (const char* text : {"", " ", "abc", "10%", "1500,00", "1e", "12 3", "nan"}) {
        EXPECT_FALSE(ParseExactDecimal(text).has_value()) << text;
    }
    EXPECT_EQ(ParseExactInteger(" 30 "), 30);
    EXPECT_EQ(ParseExactInteger("-32768"), -32768);
    EXPECT_EQ(ParseExactInteger("+7"), 7);
    // Exact integers clamp at plus or minus 1000000000 rather than at 16 bits.
    EXPECT_EQ(ParseExactInteger("99999999999999999999"), 1000000000);
    EXPECT_EQ(ParseExactInteger("-99999999999999999999"), -1000000000);
    // Anything after the digits refuses the whole text, including a decimal point or an exponent.
    for (const char* text : {"", " ", "abc", "3.5", "30abc", "-", "1e3"}) {
        EXPECT_FALSE(ParseExactInteger(text).has_value()) << text;
    }
}

TEST(NumberText, NumbersPastADoubleAreTold) {
    // Found by the number fuzzer: a long run of digits is as much too large as an exponent.
    const std::string digits = "2" + std::string(400, '0');
    const std::vector<std::string> tooLarge = {"1e999", "-1e999",      "5E400x",   " 1.5e309",
                                               digits,  digits + ".5", "0.001e312"};
    for (const std::string& text : tooLarge) {
        EXPECT_TRUE(ReadsPastADouble(text)) << text;
    }
    // Zero with any exponent, negative exponents and runs of zeros all stay within a double; so
    // does a long digit run that e-500 brings back down.
    const std::vector<std::string> notTooLarge = {"0e999",
                                                  "1e-999",
                                                  "0",
                                                  "abc",
                                                  "1e300",
                                                  "0.0e5000",
                                                  "0." + std::string(400, '0') + "1",
                                                  digits + "e-500",
                                                  std::string(400, '0')};
    for (const std::string& text : notTooLarge) {
        EXPECT_FALSE(ReadsPastADouble(text)) << text;
    }
}

} // namespace
} // namespace quorvane
