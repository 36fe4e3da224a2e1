#include "engine/ScheduleLines.h"
#include "LoanFixture.h"
#include "engine/MoneyFormat.h"
#include "engine/SchedulePanel.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::LoanShape;
using test::MakeLoan;

// Each reporting year in short: its first and last label (or year), its payment count and the
// two years it can be named by.
std::string YearsOf(const ScheduleLines& lines) {
    std::string text;
    for (const ReportingYear& year : lines.Years) {
        const auto payments = lines.PaymentsOf(year);
        const auto label = [&](const ListedPayment& p) {
            return lines.NumPay == 1 ? std::to_string(p.Year) : std::string(p.Label).substr(0, 3);
        };
        text += label(payments.front()) + "-" + label(payments.back()) + " " +
                std::to_string(year.Count) + " " + std::to_string(year.Year) + "/" +
                std::to_string(year.LastPaymentYear) + "; ";
    }
    return text;
}

TEST(ScheduleLines, DefaultLoanMatchesTheWorkedExample) {
    const ScheduleLines lines = ScheduleLinesFor(LoanRecord{});
    ASSERT_EQ(lines.Problem, "");
    EXPECT_EQ(lines.Payment, 896.11);
    EXPECT_EQ(lines.PaymentCount, 360);
    ASSERT_EQ(lines.Payments.size(), 360u);
    ASSERT_EQ(lines.Years.size(), 30u);
    EXPECT_EQ(lines.Years.front().Year, 1992);
    EXPECT_EQ(FormatMoney(lines.Years.front().Interest), "10,225.74");
    EXPECT_EQ(lines.Years.back().Year, 2021);
    EXPECT_EQ(FormatMoney(lines.TotalInterest), "222,591.05");

    const ListedPayment& first = lines.Payments.front();
    EXPECT_EQ(first.Form, RowForm::Ordinary);
    EXPECT_EQ(FormatMoney(first.Principal) + " " + FormatMoney(first.Interest) + " " +
                  FormatMoney(first.Balance),
              "  41.94  854.17 99,958.06");
    // The last payment overpays what is left: it pays the balance before it and leaves 0.
    const ListedPayment& last = lines.Payments.back();
    EXPECT_EQ(last.Form, RowForm::Closing);
    EXPECT_EQ(FormatMoney(last.Principal) + " " + FormatMoney(last.Interest), " 880.04    7.52");
    EXPECT_EQ(last.Balance, 0.0);
    EXPECT_EQ(std::string(last.Label), "December ");
}

TEST(ScheduleLines, ReportingYearsAndTheYearsTheyAreNamedBy) {
    const struct {
        const char* name;
        LoanShape shape;
        const char* years;
    } cases[] = {
        // A reporting year from October to March is named by the year of its March; the last
        // one, cut short in September, by the year it would have ended in, while its last
        // payment falls in the year before.
        {"OctoberToMarch",
         {.Years = 1, .Stmnth = 9, .Enmnth = 2},
         "Oct-Mar 6 1993/1993; Apr-Sep 6 1994/1993; "},
        // A loan that ends inside its first reporting year names the year of its last payment.
        {"EndsInsideTheFirstYear",
         {.Years = 0, .Months = 2, .Stmnth = 9, .Enmnth = 2},
         "Oct-Nov 2 1992/1992; "},
        {"StartingInTheYearEndMonth",
         {.Years = 0, .Months = 3, .Stmnth = 5, .Enmnth = 5},
         "Jun-Jun 1 1992/1992; Jul-Aug 2 1993/1992; "},
        {"BalloonEndsTheListing",
         {.Years = 5, .Balloon = 14},
         "Jan-Dec 12 1992/1992; Jan-Feb 2 1993/1993; "},
        {"QuarterlyIgnoresTheYearEnd",
         {.NumPay = 4, .Years = 1, .Stmnth = 4, .Enmnth = 5},
         "Sec-Fou 3 1992/1992; Fir-Fir 1 1993/1993; "},
        {"SemiMonthlyEndsAfterTheSecondPaymentOfTheYearEnd",
         {.NumPay = 24, .Years = 0, .Months = 6, .Stmnth = 2, .Enmnth = 3},
         "Mar-Apr 4 1992/1992; May-May 2 1993/1992; "},
        // Annual payments never reach the year-end period: one reporting year for all.
        {"AnnualIsOneReportingYear", {.NumPay = 1, .Years = 3}, "1992-1994 3 1994/1994; "},
    };
    for (const auto& c : cases) {
        const ScheduleLines lines = ScheduleLinesFor(MakeLoan(c.shape));
        ASSERT_EQ(lines.Problem, "") << c.name;
        EXPECT_EQ(YearsOf(lines), c.years) << c.name;
        double total = 0;
        std::size_t next = 0;
        for (const ReportingYear& year : lines.Years) {
            EXPECT_EQ(year.First, next) << c.name;
            next += year.Count;
            total += year.Interest;
        }
        EXPECT_EQ(next, lines.Payments.size()) << c.name;
        EXPECT_EQ(FormatMoney(total), FormatMoney(lines.TotalInterest)) << c.name;
    }
}

TEST(ScheduleLines, BalloonRowPaysTheBalanceLeft) {
    const ScheduleLines lines = ScheduleLinesFor(MakeLoan({.Balloon = 60}));
    ASSERT_EQ(lines.Payments.size(), 60u);
    EXPECT_EQ(lines.PaymentCount, 360);
    EXPECT_EQ(lines.Payments.back().Form, RowForm::Balloon);
    EXPECT_EQ(FormatMoney(lines.Payments.back().Principal), "96,800.19");
    EXPECT_EQ(lines.Payments.back().Balance, 0.0);
}

TEST(ScheduleLines, RefusedLoanListsNothing) {
    LoanRecord loan;
    loan.NumPay = 7;
    const ScheduleLines lines = ScheduleLinesFor(loan);
    EXPECT_EQ(lines.Problem, "Payments per year must be 1, 4, 12 or 24 !");
    EXPECT_TRUE(lines.Payments.empty());
    EXPECT_TRUE(lines.Years.empty());
}

TEST(ScheduleLines, ReadingViewsLeaveTheLoanAsTheyFoundIt) {
    // Working fields left by some earlier computation of another loan.
    LoanRecord loan = MakeLoan({.Balloon = 60});
    loan.Principal = 1.0;
    loan.PeriodicRate = 2.0;
    loan.PaymentCount = 3;
    loan.Payment = 4.0;
    loan.TotalInterest = 5.0;
    loan.Schedule.assign(2, ScheduleRow{6.0, 7.0});
    const LoanRecord before = loan;
    ScheduleLinesFor(loan);
    FillSchedulePanel(loan);
    EXPECT_EQ(loan.Principal, before.Principal);
    EXPECT_EQ(loan.PeriodicRate, before.PeriodicRate);
    EXPECT_EQ(loan.PaymentCount, before.PaymentCount);
    EXPECT_EQ(loan.Payment, before.Payment);
    EXPECT_EQ(loan.TotalInterest, before.TotalInterest);
    ASSERT_EQ(loan.Schedule.size(), 2u);
    EXPECT_EQ(loan.Schedule[1].Balance, 6.0);
}

} // namespace
} // namespace quorvane
