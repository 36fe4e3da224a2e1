/*
 * Checks the text a computed loan schedule is written as. Most tests build a loan from a fixture
 * shape, compute its schedule and write it through `TextOf`, then match exact rows, subtotals and
 * totals at the head, the middle or the end of the text. The parameterised cases reduce each text
 * to a `Skeleton` of row labels and subtotal years, which shows where subtotals fall for different
 * reporting-year ends, payment frequencies and balloons without spelling out every figure. The
 * last test checks that the lines and column widths `WriteScheduleText` reports agree with the
 * text it produces.
 */
#include "engine/ScheduleText.h"
#include "LoanFixture.h"
#include "engine/PaymentEngine.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::LoanShape;
using test::MakeLoan;

// Computes the schedule before writing it, so the text shows the rows `ComputeLoanSchedule` fills
// in.
std::string TextOf(const LoanShape& shape) {
    LoanRecord loan = MakeLoan(shape);
    ComputeLoanSchedule(loan);
    return ScheduleText(loan);
}

bool StartsWith(const std::string& text, const std::string& head) {
    // `compare` clamps its count to the text's length, so a text shorter than `head` just compares
    // unequal; position 0 never throws.
    return text.compare(0, head.size(), head) == 0;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size check comes first: with a shorter text, `text.size() - tail.size()` would wrap
    // around as an unsigned value.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The reading order of a text in short: each row's label cut to three characters, "|year" for
// a subtotal and "T" for the total.
std::string Skeleton(const std::string& text) {
    // Each kind of line leaves one mark: a payment row leaves its label, a subtotal leaves "|" and
    // its year, and the total leaves "T". Blank lines leave nothing.
    std::string skeleton;
    std::size_t start = 0;
    while (start < text.size()) {
        // Lines are separated by "\r\n". The last line has no separator after it, so `npos` means
        // it runs to the end of the text.
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        // Steps past both separator characters. After the last line `start` goes past the size and
        // the loop ends.
        start = end + 2;
        const auto subtotal = line.find("Interest paid for ");
        if (subtotal != std::string::npos) {
            // 18 is the length of "Interest paid for ", so the next four characters are the year.
            skeleton += "|" + line.substr(subtotal + 18, 4) + " ";
        } else if (line.find("Total Interest Paid") != std::string::npos) {
            // The total line has no year after its label, so it leaves only "T".
            skeleton += "T";
        } else if (!line.empty()) {
            // Rows start with a space, so characters 1 to 3 are the label's first three, e.g. "
            // January" gives "Jan" and an annual " 1992" gives "199". The blank lines around
            // subtotals are skipped here.
            skeleton += line.substr(1, 3) + " ";
        }
    }
    return skeleton;
}

// Rows read label, principal, interest and balance, split by tabs. In the first row, 41.94 +
// 854.17 = 896.11 is the payment, and 99,958.06 + 41.94 = 100,000.00 is the opening balance.
TEST(ScheduleText, DefaultLoanMatchesTheWorkedExample) {
    const std::string text = TextOf({});
    EXPECT_TRUE(StartsWith(text, " January        \t  41.94\t\t 854.17\t\t99,958.06\r\n"
                                 " February       \t  42.30\t\t 853.81\t\t99,915.76\r\n"))
        << text.substr(0, 120);
    // A subtotal sits between a year's last row and the next year's first row, with an empty line
    // before and after it.
    EXPECT_NE(text.find(" December       \t  46.05\t\t 850.06\t\t99,472.42\r\n"
                        "\r\n\t\t       Interest paid for 1992: $ 10,225.74\r\n\r\n"
                        " January        \t  46.44\t\t 849.67\t\t99,425.98\r\n"),
              std::string::npos);
    // The last payment overpays what is left, so it shows the balance it clears.
    EXPECT_TRUE(EndsWith(text, " November       \t 881.06\t\t  15.05\t\t 880.04\r\n"
                               " December       \t 880.04\t\t   7.52\t\t   0.00\r\n"
                               "\r\n\t\t       Interest paid for 2021: $  573.20\r\n\r\n"
                               "\r\n\t\t       Total Interest Paid: $ 222,591.05"))
        << text.substr(text.size() - 200);
}

// Each row pays 172.55 (e.g. 162.55 + 10.00). The interest 10.00 + 8.38 + 6.74 + 5.08 + 3.40 +
// 1.71 adds up to 35.31. All six payments fall in 1992, so that one subtotal equals the total.
TEST(ScheduleText, ShortLoanGolden) {
    // Ends a cent short of zero: an ordinary row shows it, nothing forces it to 0.00.
    EXPECT_EQ(TextOf({.Amount = 1000, .Rate = 12, .Years = 0, .Months = 6}),
              " January        \t 162.55\t\t  10.00\t\t 837.45\r\n"
              " February       \t 164.17\t\t   8.38\t\t 673.28\r\n"
              " March          \t 165.81\t\t   6.74\t\t 507.47\r\n"
              " April          \t 167.47\t\t   5.08\t\t 340.00\r\n"
              " May            \t 169.15\t\t   3.40\t\t 170.85\r\n"
              " June           \t 170.84\t\t   1.71\t\t   0.01\r\n"
              "\r\n\t\t       Interest paid for 1992: $   35.31\r\n\r\n"
              "\r\n\t\t       Total Interest Paid: $   35.31");
}

// The balloon's principal is written without a thousands separator, while the balance column above
// it writes 96,800.19 with one.
TEST(ScheduleText, BalloonRowEndsTheSchedule) {
    // The balloon row pays the balance left after payment 59, right-aligned in nine
    // characters; the subtotal and the total cover the payments up to the balloon only.
    EXPECT_TRUE(EndsWith(TextOf({.Balloon = 60}),
                         " November       \t  68.68\t\t 827.43\t\t96,800.19\r\n"
                         " December       \t 96800.19\t\t 826.84\t\t   0.00\r\n"
                         "\r\n\t\t       Interest paid for 1996: $ 9,959.74\r\n\r\n"
                         "\r\n\t\t       Total Interest Paid: $ 50,497.52"));
}

// `name` becomes the test's name through the lambda at the end of the instantiation, and
// `skeleton` is what `Skeleton` must return for `shape`.
struct LayoutCase {
    const char* name;
    LoanShape shape;
    const char* skeleton;
};

class ScheduleTextLayout : public testing::TestWithParam<LayoutCase> {};

// One comparison covers each case's whole layout: the order of rows, where every subtotal falls
// and the year it names.
TEST_P(ScheduleTextLayout, RowsAndSubtotalsFollowTheReportingYear) {
    EXPECT_EQ(Skeleton(TextOf(GetParam().shape)), GetParam().skeleton);
}

// Some cases in brief. With the year ending in January, 13 payments get a subtotal after each
// January. October-to-March years name 1993 for both subtotals. Quarterly labels are ordinals and
// follow the calendar year whatever `Enmnth` says. Annual rows get one subtotal at the end. A
// balloon after the last payment changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleTextLayout,
    testing::Values(
        LayoutCase{"YearEndJanuaryEndingInJanuary",
                   {.Years = 1, .Months = 1, .Enmnth = 0},
                   "Jan |1992 Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec Jan |1993 T"},
        LayoutCase{"OctoberToMarchUsesTheCalendarYearOfTheRow",
                   {.Years = 1, .Stmnth = 9, .Enmnth = 2},
                   "Oct Nov Dec Jan Feb Mar |1993 Apr May Jun Jul Aug Sep |1993 T"},
        LayoutCase{"QuarterlyFromMayIgnoresTheYearEnd",
                   {.NumPay = 4, .Years = 2, .Stmnth = 4, .Enmnth = 5},
                   "Sec Thi Fou |1992 Fir Sec Thi Fou |1993 Fir |1994 T"},
        LayoutCase{
            "AnnualOnlyGetsTheFinalSubtotal", {.NumPay = 1, .Years = 3}, "199 199 199 |1994 T"},
        LayoutCase{"BalloonInsideTheFirstYear", {.Years = 1, .Balloon = 3}, "Jan Feb Mar |1992 T"},
        LayoutCase{"BalloonPastTheTermIsIgnored",
                   {.Years = 0, .Months = 2, .Balloon = 5},
                   "Jan Feb |1992 T"},
        LayoutCase{"SixMonthLoan", {.Years = 0, .Months = 6}, "Jan Feb Mar Apr May Jun |1992 T"},
        LayoutCase{"SemiMonthlyFromMarchSubtotalsAfterTheSecondPaymentOfTheYearEnd",
                   {.NumPay = 24, .Years = 0, .Months = 6, .Stmnth = 2, .Enmnth = 3},
                   "Mar Mar Apr Apr |1992 May May |1992 T"}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Annual rows take the year as their label in place of a month name.
TEST(ScheduleText, AnnualRowsCarryTheirYear) {
    const std::string text = TextOf({.Amount = 5000, .Rate = 8, .NumPay = 1, .Years = 2});
    EXPECT_TRUE(StartsWith(text, " 1992           \t")) << text;
    EXPECT_NE(text.find("\r\n 1993           \t"), std::string::npos) << text;
}

TEST(ScheduleText, LongTermOutgrowsNoBuffer) {
    // 24 payments a year for 34 years and 11 months: some 39,800 bytes of text, all of it kept.
    const std::string text = TextOf({.NumPay = 24, .Years = 34, .Months = 11});
    // The exact size pins down every row, subtotal and total at once, so any change in a field's
    // width or a line's ending shows up here.
    EXPECT_EQ(text.size(), 39777u);
    EXPECT_TRUE(EndsWith(text, " June           \t 403.38\t\t   1.73\t\t   0.00\r\n"
                               "\r\n\t\t       Interest paid for 2026: $  120.24\r\n\r\n"
                               "\r\n\t\t       Total Interest Paid: $ 263,894.67"));
}

TEST(ScheduleText, LinesAndColumnsDescribeTheText) {
    // The lines joined give the text back, and the columns are the widest fields of its rows
    // (the narrowest label) and its longest subtotal or total, as a reader splitting it on
    // tabs finds them.
    const LoanShape shapes[] = {
        {},
        {.Balloon = 60},
        {.Amount = 99999999.99, .Rate = 20, .NumPay = 24, .Years = 35, .Months = 11},
        {.Amount = 99999999.99, .Rate = 20, .NumPay = 1, .Years = 2, .Balloon = 1},
    };
    for (const LoanShape& shape : shapes) {
        // Goes through `ScheduleLinesFor` and `WriteScheduleText` directly rather than `TextOf`,
        // so both the lines and the columns can be checked.
        const ScheduleTextLines text = WriteScheduleText(ScheduleLinesFor(MakeLoan(shape)));
        std::string joined;
        // `Label` starts high so that `std::min` finds the narrowest label. The other widths start
        // at zero and grow through `std::max`.
        ScheduleTextColumns found{.Label = 1000};
        for (std::size_t i = 0; i < text.LineCount(); ++i) {
            const std::string_view line = text.Line(i);
            // Joins the lines with "\r\n" between them and none after the last, the way the text
            // itself ends.
            joined += std::string(line) + (i + 1 < text.LineCount() ? "\r\n" : "");
            // Each tab opens a new field counter. A row "label\tprincipal\t\tinterest\t\tbalance"
            // gives 6 fields with empty ones at 2 and 4. A subtotal or total line "\t\t       ..."
            // gives 3 fields with the note in field 2. A blank line gives one field and is
            // ignored.
            std::vector<int> fields{0};
            for (const char c : line) {
                c == '\t' ? fields.push_back(0) : void(++fields.back());
            }
            if (fields.size() == 6) {
                found.Label = std::min(found.Label, fields[0]);
                found.Principal = std::max(found.Principal, fields[1]);
                found.Interest = std::max(found.Interest, fields[3]);
                found.Balance = std::max(found.Balance, fields[5]);
            } else if (fields.size() == 3) {
                found.Note = std::max(found.Note, fields[2]);
            }
        }
        // The reported lines must add up to the whole text, and each reported column must match
        // what splitting the rows on tabs finds.
        EXPECT_EQ(joined, text.Text);
        EXPECT_EQ(text.Columns.Label, found.Label);
        EXPECT_EQ(text.Columns.Principal, found.Principal);
        EXPECT_EQ(text.Columns.Interest, found.Interest);
        EXPECT_EQ(text.Columns.Balance, found.Balance);
        EXPECT_EQ(text.Columns.Note, found.Note);
    }
}

} // namespace
} // namespace quorvane
