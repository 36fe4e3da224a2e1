/*
 * Checks the text formatting helpers against the C library. `AppendFixed2` must write exactly what
 * `snprintf` writes with "%*.2f" at each width tried: for a set of hand-picked values and for
 * 50,000 random rounds of cent amounts, their sums and differences, and arbitrary doubles.
 * `Format` and `AppendFormat` must return a 1000-character argument in full.
 */
#include "engine/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace quorvane {
namespace {

std::string Printf(double value, int width) {
    // 512 bytes holds the widest case, 1e300 written to two decimals (about 305 characters).
    // Infinities and NaN come out as short words.
    char text[512];
    std::snprintf(text, sizeof text, "%*.2f", width, value);
    return text;
}

std::string Fixed(double value, int width) {
    // Starting from "x" checks that `AppendFixed2` appends to the text it is given. `substr(1)`
    // drops the marker again.
    std::string text = "x";
    AppendFixed2(text, value, width);
    return text.substr(1);
}

TEST(TextFormat, FixedWritesWhatPrintfWrites) {
    // Halfway cases, where printf rounds the exact binary value; signed zeros; the widths the
    // writers use and amounts wider than them; values printf alone can write.
    const double cases[] = {0.0,
                            -0.0,
                            0.005,
                            0.015,
                            0.125,
                            -0.125,
                            2.675,
                            -0.001,
                            -0.0049,
                            41.94,
                            854.17,
                            896.11 - 854.17,
                            -8.55,
                            1e-300,
                            99999999.99,
                            123456789012.34,
                            4503599627370495.5,
                            1e15,
                            1e300,
                            -1e300,
                            HUGE_VAL,
                            -HUGE_VAL,
                            std::nan("")};
    for (const double value : cases) {
        // Width 0 asks for no padding, so the number's own length shows. The wider amounts
        // overflow widths 6, 7 and 9.
        for (const int width : {0, 6, 7, 9}) {
            EXPECT_EQ(Fixed(value, width), Printf(value, width)) << value << " width " << width;
        }
    }
    // Sums and differences of cents, as the schedule makes them, and arbitrary doubles.
    std::mt19937_64 random(20240);
    // The range ±10,000,000,000 cents is ±100,000,000.00, a little beyond the largest loan amount.
    std::uniform_int_distribution<long long> cents(-10'000'000'000LL, 10'000'000'000LL);
    std::uniform_real_distribution<double> anything(-1e9, 1e9);
    for (int i = 0; i < 50000; ++i) {
        const double a = static_cast<double>(cents(random)) * 0.01;
        // Taking the remainder by 100000 keeps `b` within ±999.99, an amount that can be added to
        // or taken from `a`.
        const double b = static_cast<double>(cents(random) % 100000) * 0.01;
        for (const double value : {a, a - b, a + b, anything(random), a / 3}) {
            // `ASSERT_EQ` stops at the first mismatch rather than logging up to 250,000 of them.
            ASSERT_EQ(Fixed(value, 7), Printf(value, 7)) << value;
        }
    }
}

TEST(TextFormat, LongTextsAreWrittenWhole) {
    const std::string blanks(1000, ' ');
    // A 1000-character argument, plus the brackets, must come back whole with nothing cut off.
    EXPECT_EQ(Format("[%s]", blanks.c_str()), "[" + blanks + "]");
    std::string text = "ab";
    AppendFormat(text, "%s%d", blanks.c_str(), 7);
    EXPECT_EQ(text, "ab" + blanks + "7");
}

} // namespace
} // namespace quorvane
