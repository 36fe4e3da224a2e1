#include "print/PrintSchedule.h"
#include "tests/engine/LoanFixture.h"
#include "tests/print/RecordingPageDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace quorvane {
namespace {

using test::LoanShape;
using test::MakeLoan;
using test::RecordedLine;
using test::RecordingPageDevice;

// What the fake device makes of the two fonts at 300 dots per inch: a 10-point body line is
// 50 + 4 dots high, so a 3150-dot page takes 57 lines and a year of twelve rows still fits
// below line 41.
constexpr int BodyLineHeight = 54;

// A payment row ends in its payment number: a tab, two blanks and "%3.2d".
bool IsRow(const RecordedLine& line) {
    const auto tab = line.Text.rfind("\t  ");
    return tab != std::string::npos && line.Text.size() == tab + 6 &&
           std::all_of(line.Text.begin() + static_cast<long>(tab) + 3, line.Text.end(), [](char c) {
               return c == ' ' || std::isdigit(static_cast<unsigned char>(c));
           });
}

struct Printed {
    RecordingPageDevice Device;
    PrintOutcome Outcome;
    bool UserAbort = false;

    explicit Printed(const LoanRecord& loan, int dpi = 300, int pageHeight = 3150)
        : Device(dpi, pageHeight) {
        const ScheduleLines lines = ScheduleLinesFor(loan);
        EXPECT_EQ(lines.Problem, "");
        Device.StartDocument("Amortization");
        PrintPage page(Device, UserAbort, loan.Font, ScheduleTabCount);
        Outcome = PrintSchedule(loan, lines, page);
    }

    // The lines of every page whose text starts with `start`.
    std::vector<const RecordedLine*> Starting(std::string_view start) const {
        std::vector<const RecordedLine*> found;
        for (const RecordedLine* line : Device.AllLines()) {
            if (line->Text.starts_with(start)) {
                found.push_back(line);
            }
        }
        return found;
    }
    std::vector<const RecordedLine*> Rows() const {
        std::vector<const RecordedLine*> rows;
        for (const RecordedLine* line : Device.AllLines()) {
            if (IsRow(*line)) {
                rows.push_back(line);
            }
        }
        return rows;
    }
    const RecordedLine& Find(std::string_view start) const {
        const auto found = Starting(start);
        EXPECT_FALSE(found.empty()) << start;
        static const RecordedLine none;
        return found.empty() ? none : *found.front();
    }
};

LoanRecord Plain(LoanShape shape = {}) {
    LoanRecord loan = MakeLoan(shape);
    loan.Descsw = SwitchNo;
    loan.Bfsw = SwitchNo;
    return loan;
}

TEST(PrintSchedule, DefaultLoanPrintsItsWholeScheduleInThirtyYears) {
    const Printed printed{LoanRecord{}};
    EXPECT_EQ(printed.Device.DocumentName, "Amortization");
    EXPECT_EQ(printed.Device.End, test::DocumentEnd::Ended);
    EXPECT_EQ(printed.Outcome.End, PrintEnd::Ended);

    EXPECT_EQ(printed.Find("\tInterest Rate:").Text,
              "\tInterest Rate: 10.250%\tPayment Amount: $ 896.11");
    EXPECT_EQ(printed.Find("\tLoan Amount:").Text, "\tLoan Amount: $100,000.00\tPayments: 360");
    const auto rows = printed.Rows();
    ASSERT_EQ(rows.size(), 360u);
    EXPECT_EQ(rows.front()->Text, "\tJanuary  \t   41.94\t  854.17\t 99,958.06\t   01");
    // The last payment pays what is left and leaves 0.00.
    EXPECT_EQ(rows.back()->Text, "\tDecember \t  880.04\t    7.52\t    0.00\t  360");
    const auto years = printed.Starting("\tInterest Paid for ");
    ASSERT_EQ(years.size(), 30u);
    EXPECT_EQ(years.front()->Text, "\tInterest Paid for 1992: $ 10,225.74");
    EXPECT_EQ(years.back()->Text.substr(0, 23), "\tInterest Paid for 2021");

    // The closing lines follow the last yearly line after one empty line, and nothing follows.
    const auto all = printed.Device.AllLines();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[all.size() - 3], years.back());
    EXPECT_EQ(all[all.size() - 2]->Text, "\tTotal Interest Paid: $ 222,591.05");
    EXPECT_EQ(all[all.size() - 2]->LineNumber(), years.back()->LineNumber() + 2);
    EXPECT_EQ(all.back()->Text, "\tEnd of Amortization");
    EXPECT_EQ(all.back()->LineNumber(), years.back()->LineNumber() + 3);
}

TEST(PrintSchedule, FirstRowLineFollowsTheHeadingBlocks) {
    const struct {
        const char* name;
        int descsw, bfsw, balloon;
        int loanLine, headingLine, firstRowLine;
    } cases[] = {
        {"neither", SwitchNo, SwitchNo, 0, 4, 7, 9},
        {"description", SwitchYes, SwitchNo, 0, 5, 8, 10},
        {"both", SwitchYes, SwitchYes, 0, 9, 12, 14},
        {"bothAndBalloon", SwitchYes, SwitchYes, 60, 9, 13, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRecord loan;
        loan.Descsw = c.descsw;
        loan.Bfsw = c.bfsw;
        loan.Balloon = c.balloon;
        loan.Description = "House on Elm Street";
        loan.Fname = "Jo Smith";
        loan.Bname = "First Bank";
        const Printed printed{loan};
        const auto& page = printed.Device.Pages.front().Lines;
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page.front().Text, "\tAmortization Schedule");
        EXPECT_EQ(page.front().LineNumber(), 1);
        EXPECT_EQ(page.front().Font.Points, 14);
        EXPECT_EQ(page.front().Font.Weight, FontWeightBold);
        EXPECT_EQ(printed.Find("\tLoan Amount:").LineNumber(), c.loanLine);
        EXPECT_EQ(printed.Find("\t\tPrincipal").LineNumber(), c.headingLine);
        EXPECT_EQ(printed.Rows().front()->LineNumber(), c.firstRowLine);
        EXPECT_EQ(printed.Rows().front()->Font.Points, 10);
        if (c.descsw == SwitchYes) {
            EXPECT_EQ(printed.Find("\tHouse on Elm Street").LineNumber(), 3);
        }
        if (c.bfsw == SwitchYes) {
            const RecordedLine& block = printed.Find("\tPrepared for:");
            EXPECT_EQ(block.Text, "\tPrepared for:\tJo Smith\tby:\tFirst Bank");
            EXPECT_EQ(block.LineNumber(), 5);
            EXPECT_EQ(block.TabStops, (std::vector<int>{150, 600, 1500, 1650, 0}));
        }
    }
}

TEST(PrintSchedule, PagesBreakOnlyBetweenReportingYears) {
    const Printed printed{LoanRecord{}};
    const auto& pages = printed.Device.Pages;
    // Three reporting years fit a page: the page check after a year's subtotal breaks once the
    // next line lies past 57 - 12 - 4 = 41.
    ASSERT_EQ(pages.size(), 10u);
    EXPECT_EQ(printed.Device.Frames, 10);
    EXPECT_EQ(printed.Outcome.Pages, 10);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& lines = pages[i].Lines;
        int rows = 0;
        int subtotals = 0;
        for (const RecordedLine& line : lines) {
            if (IsRow(line)) {
                ++rows;
                EXPECT_EQ(line.LineHeight, BodyLineHeight);
            } else if (line.Text.starts_with("\tInterest Paid for ")) {
                ++subtotals;
                EXPECT_EQ(rows, 12 * subtotals) << "a reporting year split across pages";
            }
        }
        EXPECT_EQ(subtotals, 3);
        if (i == 0) {
            continue;
        }
        // A continuation page: title on line 1, column heading on line 4, rows from line 6.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0].Text, "\tAmortization Schedule");
        EXPECT_EQ(lines[0].LineNumber(), 1);
        EXPECT_EQ(lines[1].Text, "\t\tPrincipal\tInterest\t Balance\tPayment #");
        EXPECT_EQ(lines[1].LineNumber(), 4);
        EXPECT_EQ(lines[1].TabStops, (std::vector<int>{150, 600, 1050, 1500, 1950}));
        EXPECT_EQ(lines[2].LineNumber(), 6);
        EXPECT_TRUE(lines[2].Text.starts_with("\tJanuary  \t"));
    }
}

// The rows of each reporting year in short: the first and last row's label and the yearly
// line's text after them, "|" between years; then the closing lines.
std::string YearsOf(const Printed& printed) {
    std::string text;
    std::string first;
    std::string last;
    for (const RecordedLine* line : printed.Device.AllLines()) {
        if (IsRow(*line)) {
            const std::string label = line->Text.substr(1, line->Text.find('\t', 1) - 1);
            if (first.empty()) {
                first = label;
            }
            last = label;
        } else if (line->Text.starts_with("\tInterest Paid for ")) {
            text += first + "-" + last + " " + line->Text.substr(19) + " | ";
            first.clear();
        } else if (line->Text.starts_with("\tTotal") || line->Text.starts_with("\tEnd")) {
            text += line->Text.substr(1, 5);
        }
    }
    return text;
}

TEST(PrintSchedule, ReportingYearsEndWhereTheLoanSays) {
    const struct {
        const char* name;
        LoanShape shape;
        const char* years;
    } cases[] = {
        // June to March: ten rows named after the year of their March, then April to March.
        {"JuneToMarch",
         {.Years = 2, .Stmnth = 5, .Enmnth = 2},
         "June     -March     1993: $ 7,058.38 | April    -March     1994: $ 3,849.47 | "
         "April    -May       1995: $  117.22 | TotalEnd o"},
        {"FirstYearOfOneRow",
         {.Years = 0, .Months = 3, .Stmnth = 5, .Enmnth = 5},
         "June     -June      1992: $  854.17 | July     -August    1993: $  859.02 | TotalEnd o"},
        {"QuarterlyYearsEndWithTheFourthQuarter",
         {.NumPay = 4, .Years = 1, .Stmnth = 4, .Enmnth = 5},
         "Second   -Fourth    1992: $ 5,822.15 | First    -First     1993: $  665.14 | TotalEnd o"},
        {"EndsInsideTheFirstYear",
         {.Years = 0, .Months = 3},
         "January  -March     1992: $ 1,713.19 | TotalEnd o"},
        // Annual payments: one reporting year, named after the year of the last row.
        {"Annual", {.NumPay = 1, .Years = 3}, "1992-1994 1994: $ 21,165.75 | TotalEnd o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Printed printed{Plain(c.shape)};
        EXPECT_EQ(YearsOf(printed), c.years);
    }
}

TEST(PrintSchedule, BalloonPaymentEndsTheSchedule) {
    const Printed printed{Plain({.Balloon = 60})};
    EXPECT_EQ(printed.Find("\tBalloon Payment:").Text, "\tBalloon Payment:  60");
    // The heading still counts the term's payments.
    EXPECT_EQ(printed.Find("\tLoan Amount:").Text, "\tLoan Amount: $100,000.00\tPayments: 360");
    // The balloon row pays the whole balance, printed without separators, and leaves 0.00;
    // its year's line and the closing lines follow at once.
    const auto rows = printed.Rows();
    ASSERT_EQ(rows.size(), 60u);
    EXPECT_EQ(rows.back()->Text, "\tDecember \t  96800.19\t  826.84\t    0.00\t   60");
    const auto all = printed.Device.AllLines();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[all.size() - 3]->Text, "\tInterest Paid for 1996: $ 9,959.74");
    EXPECT_EQ(all[all.size() - 3]->LineNumber(), rows.back()->LineNumber() + 2);
    EXPECT_EQ(all[all.size() - 2]->Text.substr(0, 21), "\tTotal Interest Paid:");
}

TEST(PrintSchedule, AnnualPaymentsStayOnOnePage) {
    const Printed printed{Plain({.NumPay = 1, .Years = 35})};
    ASSERT_EQ(printed.Device.Pages.size(), 1u);
    const auto rows = printed.Rows();
    ASSERT_EQ(rows.size(), 35u);
    EXPECT_TRUE(rows.front()->Text.starts_with("\t1992\t"));
    EXPECT_TRUE(rows.back()->Text.starts_with("\t2026\t"));
    EXPECT_EQ(printed.Starting("\tInterest Paid for 2026").size(), 1u);
    EXPECT_EQ(printed.Starting("\tInterest Paid for ").size(), 1u);
}

TEST(PrintSchedule, SemiMonthlyPagesLeaveRoomForTwentyFourRows) {
    // 57 lines a page: a year is printed on the same page only while its subtotal leaves the
    // next line at 57 - 24 - 4 = 29 or above it.
    const Printed printed{Plain({.NumPay = 24, .Years = 4})};
    const auto& pages = printed.Device.Pages;
    ASSERT_EQ(pages.size(), 4u);
    for (const auto& page : pages) {
        int subtotals = 0;
        for (const RecordedLine& line : page.Lines) {
            subtotals += line.Text.starts_with("\tInterest Paid for ") ? 1 : 0;
        }
        EXPECT_EQ(subtotals, 1);
    }
}

} // namespace
} // namespace quorvane
