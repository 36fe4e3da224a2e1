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
        {HUGE_VAL, "    inf"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(FormatMoney(amount), text) << amount;
    }
}

} // namespace
} // namespace quorvane
