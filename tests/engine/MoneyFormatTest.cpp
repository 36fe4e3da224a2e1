#include "engine/MoneyFormat.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(MoneyFormat, GroupsThousandsAndMillions) {
    const std::pair<double, const char*> cases[] = {
        {41.94, "  41.94"},
        {854.17, " 854.17"},
        {-8.55, "  -8.55"},
        {0.0, "   0.00"},
        {-0.001, "   0.00"},
        {999.99, " 999.99"},
        {1000.0, "1,000.00"},
        {1005.5, "1,005.50"},
        {99958.06, "99,958.06"},
        {98999.99999999997, "99,000.00"},
        {999999.99, "999,999.99"},
        {1000000.0, "1,000,000.00"},
        {1234567.891, "1,234,567.89"},
        {2000000.0, "2,000,000.00"},
        {1500000000.0, "1500,000,000.00"},
        {-1234.5, "-1234.50"},
        {123456789012.34, "123456,789,012.34"},
        // Shown and read back, an amount this large must show the same cents again.
        {42345234564999.20, "42345234,564,999.20"},
        {HUGE_VAL, "    inf"},
        {-HUGE_VAL, "   -inf"},
        {std::nan(""), "    nan"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(FormatMoney(amount), text) << amount;
    }
}

// Amounts no loan the loan check accepts comes near still come out as their digits: taking them
// to cents must not overflow to infinity.
TEST(MoneyFormat, HugeAmountsKeepTheirDigits) {
    // The double nearest 1e307 is a whole number of 307 digits, all of which printf writes.
    const std::string large = FormatMoney(1e307);
    EXPECT_EQ(large.size(), 307u + 2 + 3); // digits, two separators, ".00"
    EXPECT_EQ(large.substr(0, 8), "99999999");
    EXPECT_EQ(large.substr(large.size() - 15), "0021,070,848.00");
    EXPECT_EQ(FormatMoney(1e15), "1000000000,000,000.00");
    EXPECT_EQ(FormatMoney(-1e307).substr(0, 9), "-99999999");
    for (const double amount : {1.7976931348623157e308, -1.7976931348623157e308, 1e16, 5e300}) {
        const std::string text = FormatMoney(amount);
        EXPECT_EQ(text.find_first_not_of("-0123456789,."), std::string::npos) << text;
        EXPECT_EQ(text.substr(text.size() - 3), ".00") << amount;
    }
}

} // namespace
} // namespace quorvane
