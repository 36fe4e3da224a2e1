// The payment table and mortgage table printouts on the recording device: every line, its
// font and stops, and the bars of the mortgage table.
#include "engine/MortgageTable.h"
#include "engine/PaymentTable.h"
#include "print/ComparisonPrintout.h"
#include "print/PrintMortgageTable.h"
#include "print/PrintPaymentTable.h"
#include "tests/engine/LoanFixture.h"
#include "tests/print/RecordingPageDevice.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::LoanShape;
using test::MakeLoan;
using test::RecordedLine;
using test::RecordingPageDevice;

const std::vector<int> LoanStops{150, 600, 1200, 1500, 0, 0, 0, 0};
const std::vector<int> TableStops{90, 300, 600, 900, 1200, 1500, 1800, 2100};

// One line a printout should give: its line number on the page, its exact text, and the size and
// weight of the font it was printed in.
struct Expected {
    int LineNumber;
    const char* Text;
    int Points;
    int Weight;
};

// A printout of `loan` on a 300-dot device, with the user's Abort as `abort` leaves it.
struct Printed {
    RecordingPageDevice Device;
    PrintOutcome Outcome;

    // Computes the table with `compute`, expects no loan problem, then prints it on a fresh page
    // that uses the table stop count.
    template <class Table, class Print>
    Printed(const LoanRecord& loan, Table (*compute)(const LoanRecord&), Print print,
            bool abort = false) {
        const Table table = compute(loan);
        EXPECT_EQ(table.Loan.Problem, "");
        Device.StartDocument("Table");
        // The page reads the constructor's own `abort`, which outlives it, so a true value is set
        // before anything is printed and never changes while printing.
        PrintPage page(Device, abort, loan.Font, TableTabCount);
        Outcome = print(loan, table, page);
    }

    void ExpectLines(const std::vector<Expected>& expected) const {
        ASSERT_EQ(Device.Pages.size(), 1u);
        const auto& lines = Device.Pages.front().Lines;
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const RecordedLine& line = lines[i];
            const Expected& e = expected[i];
            EXPECT_EQ(line.LineNumber(), e.LineNumber) << e.Text;
            EXPECT_EQ(line.Text, e.Text);
            EXPECT_EQ(line.Font.Points, e.Points) << e.Text;
            EXPECT_EQ(line.Font.Weight, e.Weight) << e.Text;
            if (e.LineNumber == 4 || e.LineNumber == 5) {
                EXPECT_EQ(line.TabStops, LoanStops) << e.Text;
            } else if (e.LineNumber >= 8) {
                EXPECT_EQ(line.TabStops, TableStops) << e.Text;
            }
        }
        // The title is centred about 4.3 inches in: its first stop is half its width less.
        const RecordedLine& title = lines.front();
        // 1290 dots is 4.3 inches at 300 dots per inch; any title of some width ends up between
        // the margin and that centre.
        EXPECT_GT(title.TabStops.front(), 0);
        EXPECT_LT(title.TabStops.front(), 1290);
        EXPECT_EQ(std::vector<int>(title.TabStops.begin() + 1, title.TabStops.end()),
                  std::vector<int>(7, 0));
    }
};

Printed PaymentTablePrintout(const LoanRecord& loan, bool abort = false) {
    return Printed(loan, &ComputePaymentTable, &PrintPaymentTable, abort);
}

TEST(PrintPaymentTable, DefaultLoanPrintsLinesOneToTwentyOne) {
    const Printed printed = PaymentTablePrintout(MakeLoan({}));
    constexpr int N = FontWeightNormal;
    constexpr int B = FontWeightBold;
    printed.ExpectLines({
        {1, "\tPayment Table", 14, B},
        {4, "\tLoan Amount:\t$ 100,000.00\tPayments:\t360", 10, N},
        {5, "\tInterest Rate:\t10.25%\tIncrement Amount:\t$ 1000", 10, N},
        {8, "\tRates\t 97000\t 98000\t 99000\t100000\t101000\t102000\t103000", 10, B},
        {10, "\t 9.00\t 780.48\t 788.53\t 796.58\t 804.62\t 812.67\t 820.72\t 828.76", 10, N},
        {11, "\t 9.25\t 798.00\t 806.22\t 814.45\t 822.68\t 830.90\t 839.13\t 847.36", 10, N},
        {12, "\t 9.50\t 815.63\t 824.04\t 832.45\t 840.85\t 849.26\t 857.67\t 866.08", 10, N},
        {13, "\t 9.75\t 833.38\t 841.97\t 850.56\t 859.15\t 867.75\t 876.34\t 884.93", 10, N},
        {14, "\t10.00\t 851.24\t 860.02\t 868.80\t 877.57\t 886.35\t 895.12\t 903.90", 10, N},
        {15, "\t10.25\t 869.22\t 878.18\t 887.14\t 896.10\t 905.06\t 914.02\t 922.98", 10, N},
        {16, "\t10.50\t 887.30\t 896.44\t 905.59\t 914.74\t 923.89\t 933.03\t 942.18", 10, N},
        {17, "\t10.75\t 905.48\t 914.81\t 924.15\t 933.48\t 942.82\t 952.15\t 961.49", 10, N},
        {18, "\t11.00\t 923.75\t 933.28\t 942.80\t 952.32\t 961.85\t 971.37\t 980.89", 10, N},
        {19, "\t11.25\t 942.12\t 951.84\t 961.55\t 971.26\t 980.97\t 990.69\t1000.40", 10, N},
        {20, "\t11.50\t 960.58\t 970.49\t 980.39\t 990.29\t1000.19\t1010.10\t1020.00", 10, N},
        {21, "\t11.75\t 979.13\t 989.22\t 999.32\t1009.41\t1019.50\t1029.60\t1039.69", 10, N},
    });
    EXPECT_EQ(printed.Device.End, test::DocumentEnd::Ended);
    EXPECT_EQ(printed.Device.Frames, 1);
    EXPECT_TRUE(printed.Device.Pages.front().Rectangles.empty());
}

TEST(PrintPaymentTable, PrintsTheRowsAndStepsTheWindowShows) {
    LoanRecord loan = MakeLoan({});
    // With a rate step of .125 and an amount step of 5000, the rows run from 9.625 to 11.000 and
    // the columns from 100000 less three steps (85000) to three steps above (115000). That is
    // twelve rows, plus the title, two loan lines and the heading: 16 lines.
    loan.RateIncrement = 0.125;
    loan.Increment = 5;
    const Printed printed = PaymentTablePrintout(loan);
    const auto& lines = printed.Device.Pages.front().Lines;
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[2].Text, "\tInterest Rate:\t10.25%\tIncrement Amount:\t$ 5000");
    EXPECT_EQ(lines[3].Text, "\tRates\t 85000\t 90000\t 95000\t100000\t105000\t110000\t115000");
    // Rates .125 apart keep their third decimal, so no two rows print the same rate.
    EXPECT_EQ(lines[4].Text,
              "\t9.625\t 722.49\t 764.99\t 807.49\t 849.99\t 892.49\t 934.99\t 977.49");
    EXPECT_EQ(lines[5].Text.substr(0, 7), "\t9.750\t");
    EXPECT_EQ(lines[9].Text.substr(0, 8), "\t10.250\t");
    EXPECT_EQ(lines[15].Text.substr(0, 8), "\t11.000\t");

    // Rates and amounts below zero print no payments, as the window shows none.
    LoanShape low;
    // 1.0 less five steps of .25 gives a first rate of -0.25, and 2000 less three steps of 1000
    // gives a first amount of -1000. The -0.25 row keeps all seven tabs but leaves every cell
    // empty; the 0.00 row leaves only the -1000 cell empty.
    low.Rate = 1.0;
    low.Amount = 2000.0;
    const Printed lowPrinted = PaymentTablePrintout(MakeLoan(low));
    const auto& lowLines = lowPrinted.Device.Pages.front().Lines;
    EXPECT_EQ(lowLines[3].Text, "\tRates\t -1000\t     0\t  1000\t  2000\t  3000\t  4000\t  5000");
    EXPECT_EQ(lowLines[4].Text, "\t-0.25\t\t\t\t\t\t\t");
    EXPECT_EQ(lowLines[5].Text, "\t 0.00\t\t   0.00\t   2.78\t   5.56\t   8.33\t  11.11\t  13.89");
}

TEST(PrintPaymentTable, AbortedJobEndsWithoutPrinting) {
    // The abort flag is already set when the page is made, so both the device and the outcome
    // report the document as aborted.
    const Printed printed = PaymentTablePrintout(MakeLoan({}), true);
    EXPECT_EQ(printed.Device.End, test::DocumentEnd::Aborted);
    EXPECT_EQ(printed.Outcome.End, PrintEnd::Aborted);
}

Printed MortgageTablePrintout(const LoanRecord& loan) {
    return Printed(loan, &ComputeMortgageTable, &PrintMortgageTable);
}

TEST(PrintMortgageTable, DefaultLoanPrintsLinesOneToTwentyAndSixBars) {
    const Printed printed = MortgageTablePrintout(MakeLoan({}));
    constexpr int N = FontWeightNormal;
    constexpr int B = FontWeightBold;
    printed.ExpectLines({
        {1, "\tMortgage Table", 14, B},
        {4, "\tLoan Amount:\t$ 100,000.00", 12, N},
        {5, "\tInterest Rate:\t10.25%", 12, N},
        {8, "\tTotal\t$160,248\t$196,192\t$235,596\t$277,917\t$322,599\t$369,121", 12, B},
        {18, "\tYears\t     10\t     15\t     20\t     25\t     30\t     35", 12, N},
        {20, "\tMonthly\t$1,335.40\t$1,089.96\t$ 981.65\t$ 926.39\t$ 896.11\t$ 878.86", 12, N},
    });

    // The bars stand on one base line under line 17, from 0.1 to 0.6 inch into each value
    // column, two to seven lines tall.
    const auto& bars = printed.Device.Pages.front().Rectangles;
    // One bar for each of the six value columns.
    ASSERT_EQ(bars.size(), 6u);
    const int height = printed.Device.Pages.front().Lines[3].LineHeight;
    const Brush brushes[] = {LightGrayBrush,
                             GrayBrush,
                             DarkGrayBrush,
                             HatchBrush(Hatch::DiagonalCross),
                             HatchBrush(Hatch::BackwardDiagonal),
                             HatchBrush(Hatch::ForwardDiagonal)};
    for (int n = 1; n <= 6; ++n) {
        const auto& bar = bars[static_cast<std::size_t>(n - 1)];
        // Bar n spans 0.1 to 0.6 inch into column n: bar 1 runs from 330 to 480 dots.
        EXPECT_EQ(bar.Left, 300 * n + 30) << n;
        EXPECT_EQ(bar.Right, 300 * n + 180) << n;
        // The bottom sits at 17 line heights; the top is n + 1 lines above it, so bar 1 is two
        // lines tall and bar 6 seven.
        EXPECT_EQ(bar.Top, (16 - n) * height) << n;
        EXPECT_EQ(bar.Bottom, 17 * height) << n;
        EXPECT_EQ(bar.Fill.Style, brushes[n - 1].Style) << n;
        EXPECT_EQ(bar.Fill.Rgb, brushes[n - 1].Rgb) << n;
    }
    // The chart ends above the years under it.
    EXPECT_LE(17 * height, printed.Device.Pages.front().Lines[4].Y);
    EXPECT_EQ(printed.Device.End, test::DocumentEnd::Ended);
}

TEST(PrintMortgageTable, HalfMonthlyPaymentsKeepTheirLabel) {
    LoanShape half;
    // 24 payments a year still print the label "Monthly", and on the same six lines as the default
    // loan.
    half.NumPay = 24;
    const Printed printed = MortgageTablePrintout(MakeLoan(half));
    const auto& lines = printed.Device.Pages.front().Lines;
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5].Text,
              "\tMonthly\t$ 666.89\t$ 544.49\t$ 490.51\t$ 462.98\t$ 447.91\t$ 439.34");
}

} // namespace
} // namespace quorvane
