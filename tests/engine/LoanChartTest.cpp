/*
 * Checks the chart built from a loan against the schedule built from the same loan. Each balance
 * point, year bar and total must match what ScheduleLinesFor lists for the same LoanRecord. A
 * table of loan shapes drives the first two tests through test::MakeLoan, so those checks hold for
 * balloon, quarterly, semi-monthly, Rule-of-78 and shifted year-end loans. Later tests pin exact
 * figures for the default loan with a fixed first payment date: the faster-payoff balances
 * FasterBalancesFor derives from a chart, and the texts PointDetails, YearDetails, FasterName and
 * ChartFiguresText write. The last test checks that refusals reach the chart and the faster
 * result.
 */
#include "engine/LoanChart.h"

#include "LoanFixture.h"
#include "engine/ScheduleLines.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quorvane {
namespace {

// One named loan shape; the name is streamed into every failure message, so a failing assertion
// says which loan broke it.
struct ChartCase {
    const char* name;
    test::LoanShape shape;
};

// Each shape differs from the fixture's default loan only in the fields it sets, so a new row adds
// one more loan to both loop tests. The last row starts in March (month 2) with a year that ends
// in January (month 0), before the start month.
const ChartCase ChartCases[] = {
    {"default loan", {}},
    {"balloon at 60", {.Balloon = 60}},
    {"quarterly from May", {.NumPay = 4, .Years = 12, .Stmnth = 4}},
    {"semi-monthly, year end June", {.NumPay = 24, .Years = 7, .Months = 5, .Enmnth = 5}},
    {"Rule-of-78", {.Amount = 10000, .Rate = 12, .Years = 3, .Intsw = SwitchNo}},
    {"year end before the start month", {.Years = 4, .Stmnth = 2, .Enmnth = 0}},
};

// The balance line is the schedule's balances, one point per listed payment after the loan
// date's whole amount, and the interest to date adds up the schedule's interest.
TEST(LoanChart, BalancesAreTheSchedules) {
    // The schedule and the chart come from the same loan, so any difference between them comes
    // from the chart code.
    for (const ChartCase& c : ChartCases) {
        const LoanRecord loan = test::MakeLoan(c.shape);
        const ScheduleLines lines = ScheduleLinesFor(loan);
        const LoanChart chart = LoanChartFor(loan);
        // ASSERT rather than EXPECT: a refused chart has no balances, and the indexing below would
        // run past them.
        ASSERT_EQ(chart.Problem, "") << c.name;
        // The extra point is index 0, the loan date with the whole amount, so listed payment i is
        // compared with point i+1.
        ASSERT_EQ(chart.Balances.size(), lines.Payments.size() + 1) << c.name;
        EXPECT_EQ(chart.Balances[0].Number, 0) << c.name;
        EXPECT_EQ(chart.Balances[0].Balance, loan.Amount) << c.name;
        // Running sum of the schedule's interest; each point's InterestToDate is compared with
        // EXPECT_EQ, not a tolerance, so the chart's sum must come out exactly as this one.
        double interest = 0.0;
        for (std::size_t i = 0; i < lines.Payments.size(); ++i) {
            const ListedPayment& payment = lines.Payments[i];
            const BalancePoint& point = chart.Balances[i + 1];
            interest += payment.Interest;
            EXPECT_EQ(point.Number, payment.Number) << c.name;
            EXPECT_EQ(point.Balance, payment.Balance) << c.name << " payment " << payment.Number;
            EXPECT_EQ(point.InterestToDate, interest) << c.name;
            // The expected date is derived from the chart's loan calendar and the payment number,
            // not taken from the schedule line.
            EXPECT_EQ(point.Date, PaymentDate(chart.Loan.Calendar, payment.Number)) << c.name;
            // Years must strictly increase from each point to the next, starting at the loan-date
            // point.
            EXPECT_LT(chart.Balances[i].Years, point.Years) << c.name;
        }
        // The running sum ends at the schedule's total interest, and Payoff() must show that same
        // total.
        EXPECT_EQ(chart.Payoff().InterestToDate, lines.TotalInterest) << c.name;
        EXPECT_EQ(chart.TotalInterest, lines.TotalInterest) << c.name;
        EXPECT_EQ(chart.Payment, lines.Payment) << c.name;
    }
}

// One bar per reporting year with the schedule's subtotal as its interest and the principal of
// the same payments; the bars stand one year apart.
TEST(LoanChart, YearBarsAreTheSchedulesReportingYears) {
    for (const ChartCase& c : ChartCases) {
        const LoanRecord loan = test::MakeLoan(c.shape);
        const ScheduleLines lines = ScheduleLinesFor(loan);
        const LoanChart chart = LoanChartFor(loan);
        // These shapes are all non-annual, so chart bars and schedule reporting years pair one to
        // one; the annual loan differs and has its own test below.
        ASSERT_EQ(chart.Years.size(), lines.Years.size()) << c.name;
        double principal = 0.0;
        for (std::size_t i = 0; i < lines.Years.size(); ++i) {
            const ReportingYear& year = lines.Years[i];
            const YearBar& bar = chart.Years[i];
            // The payments listed in this reporting year. front() and back() below assume each
            // year holds at least one payment.
            const auto payments = lines.PaymentsOf(year);
            // A bar takes the calendar year of its reporting year's last payment, so a year that
            // ends in January takes the later year's number.
            EXPECT_EQ(bar.Year, year.LastPaymentYear) << c.name;
            EXPECT_EQ(bar.Interest, year.Interest) << c.name;
            EXPECT_EQ(bar.Principal, std::accumulate(payments.begin(), payments.end(), 0.0,
                                                     [](double sum, const ListedPayment& p) {
                                                         return sum + p.Principal;
                                                     }))
                << c.name;
            EXPECT_EQ(bar.FirstPayment, payments.front().Number) << c.name;
            EXPECT_EQ(bar.LastPayment, payments.back().Number) << c.name;
            // Centres step by exactly one from the first bar, so only the first centre depends on
            // the month the year ends.
            EXPECT_DOUBLE_EQ(bar.Centre, chart.Years[0].Centre + static_cast<double>(i)) << c.name;
            // Running total of the bars' principal, compared with the loan amount after the loop.
            principal += bar.Principal;
        }
        // The bars pay off the whole loan, up to what a last ordinary row leaves.
        EXPECT_NEAR(principal + chart.Payoff().Balance, loan.Amount, 0.005) << c.name;
    }
}

// The default loan runs 30 years of monthly payments from January (month 0) with a December year
// end (month 11). Its bars are therefore the calendar years 1992 to 2021, and the first bar is
// centred at mid-year, 1992.5.
TEST(LoanChart, ReportingYearsStandOverTheirMonths) {
    const LoanChart calendarYears = LoanChartFor(test::MakeLoan({}));
    EXPECT_EQ(calendarYears.Years.size(), 30u);
    EXPECT_EQ(calendarYears.Years.front().Year, 1992);
    EXPECT_DOUBLE_EQ(calendarYears.Years.front().Centre, 1992.5);
    EXPECT_EQ(calendarYears.Years.back().Year, 2021);

    // March 1992 to January 1993 is the first year when the year ends in January.
    const LoanChart january = LoanChartFor(test::MakeLoan({.Years = 4, .Stmnth = 2, .Enmnth = 0}));
    EXPECT_EQ(january.Years.front().Year, 1993);
    // The centre is half a year before the year's end: the end of January 1993 is 1993 + 1/12, and
    // less 0.5 that gives about 1992.583.
    EXPECT_DOUBLE_EQ(january.Years.front().Centre, 1993 + 1 / 12.0 - 0.5);
}

// An annual loan's schedule has one subtotal for the whole term; its chart has a bar for each
// payment's year instead.
TEST(LoanChart, AnnualLoanHasABarForEachYear) {
    const LoanRecord loan = test::MakeLoan({.NumPay = 1, .Years = 10});
    const ScheduleLines lines = ScheduleLinesFor(loan);
    const LoanChart chart = LoanChartFor(loan);
    // The schedule keeps one subtotal for the whole term, while the chart splits it into ten bars.
    ASSERT_EQ(lines.Years.size(), 1u);
    ASSERT_EQ(chart.Years.size(), 10u);
    for (std::size_t i = 0; i < chart.Years.size(); ++i) {
        // Bar i is the year of payment i, 1992 + i, centred at mid-year, and its interest is that
        // single payment's interest.
        EXPECT_EQ(chart.Years[i].Year, 1992 + static_cast<int>(i));
        EXPECT_DOUBLE_EQ(chart.Years[i].Centre, 1992.5 + static_cast<double>(i));
        EXPECT_EQ(chart.Years[i].Interest, lines.Payments[i].Interest);
    }
}

TEST(LoanChart, ExtraAmountPaysOffAtPayment230) {
    LoanRecord loan = test::MakeLoan({});
    // Fixing the first payment date fixes every expected date below; the loan then ends on
    // 12/15/2021 after 360 monthly payments.
    loan.FirstPaymentDateText = "01/15/92";
    const LoanChart chart = LoanChartFor(loan);
    EXPECT_EQ(DateText(chart.Payoff().Date), "12/15/2021");

    // Adding 100 to each payment ends the loan at payment 230 instead of 360.
    const FasterBalances faster = FasterBalancesFor(chart, "100");
    ASSERT_EQ(faster.Refusal, "");
    EXPECT_EQ(faster.Effect.NewDuration, 230);
    EXPECT_EQ(faster.Effect.PayoffDate, PaymentDate(chart.Loan.Calendar, 230));
    EXPECT_EQ(faster.Effect.PayoffDateText, "02/15/2011");
    // The saving is the interest no longer paid: 222,591.05 over the full schedule, less
    // 128,194.58 when paying more, is 94,396.47.
    EXPECT_EQ(faster.Effect.SavedText, "$ 94,396.47");
    // 231 points: the loan date plus payments 1 to 230.
    ASSERT_EQ(faster.Balances.size(), 231u);
    EXPECT_EQ(faster.Balances.front().Balance, 100000.0);
    // The last larger payment leaves a balance of exactly 0, not a small remainder.
    EXPECT_EQ(faster.Balances.back().Balance, 0.0);
    EXPECT_EQ(faster.Balances.back().Date, faster.Effect.PayoffDate);
    EXPECT_NEAR(faster.Balances.back().InterestToDate, 128194.58, 0.005);
    // The first larger payment: 996.11 less the same 854.17 of interest.
    EXPECT_NEAR(faster.Balances[1].Balance, 100000.0 - (996.11 - 854.17), 1e-6);

    // Nothing typed: the loan's own schedule, ending at 0.
    const FasterBalances same = FasterBalancesFor(chart, "");
    // An empty amount adds nothing, so the faster schedule is the loan's own 360 payments.
    EXPECT_EQ(same.Effect.NewDuration, 360);
    EXPECT_EQ(same.Balances.back().Balance, 0.0);
    EXPECT_EQ(same.Balances.back().InterestToDate, chart.Payoff().InterestToDate);
}

// With the first payment on 01/15/92, point 0 shows the loan date 12/16/1991.
TEST(LoanChart, TextsOfPointsYearsAndFigures) {
    LoanRecord loan = test::MakeLoan({});
    loan.FirstPaymentDateText = "01/15/92";
    const LoanChart chart = LoanChartFor(loan);
    EXPECT_EQ(chart.Title, "$ 100,000.00 at 10.25 %: 360 payments of $ 896.11");
    EXPECT_EQ(PointDetails(chart.Balances[0]),
              "Loan date: 12/16/1991\nBalance: $ 100,000.00\nInterest to date: $ 0.00");
    EXPECT_EQ(PointDetails(chart.Balances[1]),
              "Payment 1: 01/15/1992\nBalance: $ 99,958.06\nInterest to date: $ 854.17");
    // The last bar covers payments 349 to 360, the twelve payments of 2021.
    EXPECT_EQ(YearDetails(chart.Years.back()),
              "2021: payments 349 to 360\nPrincipal: $ 10,171.57\nInterest: $ 573.20");

    const FasterBalances faster = FasterBalancesFor(chart, "100");
    EXPECT_EQ(FasterName(faster), "Balance paying $ 100.00 more");
    // 1e999 is past a double's range; its name is the case where the first payment pays the whole
    // balance.
    EXPECT_EQ(FasterName(FasterBalancesFor(chart, "1e999")),
              "Balance paying it all with the first payment");
    // Passing the faster balances adds the two "paying more" columns to each payment row.
    const std::string figures = ChartFiguresText(chart, &faster);
    // Everything before the row for payment 1: the title, a blank line, the header and the row for
    // payment 0.
    EXPECT_EQ(figures.substr(0, figures.find("\n1,")),
              chart.Title +
                  "\n\nPayment,Date,Balance,Interest to date,Balance paying more,"
                  "Interest to date paying more\n0,12/16/1991,100000.00,0.00,100000.00,0.00");
    // The faster schedule's last payment beside the schedule's payment 230 (balance 70,184.10).
    EXPECT_NE(figures.find("\n230,02/15/2011,70184.10,"), std::string::npos);
    // Row 230 ends with the faster balance 0.00 and its total interest. From row 231 on the faster
    // columns are empty, as row 360 shows.
    EXPECT_NE(figures.find(",0.00,128194.58\n231,03/15/2011,"), std::string::npos);
    EXPECT_NE(figures.find("\n360,12/15/2021,0.00,222591.05,,\n"), std::string::npos);
    // A year table follows the payment rows; its 1992 row holds payments 1 to 12.
    EXPECT_NE(figures.find("\nYear,First payment,Last payment,Principal,Interest\n1992,1,12,"),
              std::string::npos);
}

TEST(LoanChart, RefusesWhatLargerPaymentsRefuses) {
    // A Rule-of-78 loan charts without a problem, but larger payments refuse it with the
    // simple-interest message and no balances.
    const LoanChart rule78 = LoanChartFor(test::MakeLoan({.Intsw = SwitchNo}));
    EXPECT_EQ(rule78.Problem, "");
    const FasterBalances faster = FasterBalancesFor(rule78, "100");
    EXPECT_EQ(faster.Refusal, "Use for simple interest loans only.");
    EXPECT_TRUE(faster.Balances.empty());

    // A negative extra amount is refused through Effect.Problem rather than Refusal.
    const FasterBalances negative = FasterBalancesFor(LoanChartFor(test::MakeLoan({})), "-5");
    EXPECT_EQ(negative.Effect.Problem, "The additional payment amount cannot be negative !");
    EXPECT_TRUE(negative.Balances.empty());

    LoanRecord unschedulable = test::MakeLoan({});
    // NumPay is changed after the fixture has derived the loan's fields, so it is the check inside
    // LoanChartFor that refuses 6 payments a year.
    unschedulable.NumPay = 6;
    const LoanChart refused = LoanChartFor(unschedulable);
    EXPECT_EQ(refused.Problem, "Payments per year must be 1, 4, 12 or 24 !");
    EXPECT_TRUE(refused.Balances.empty());
}

} // namespace
} // namespace quorvane
