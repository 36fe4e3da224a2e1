/*
 * Checks what the schedule panel shows: the summary fields with their ids, labels and formatted
 * values, the schedule text ending in the total interest, the message given in place of any
 * content for each loan the check refuses, and the check that refuses figures too large to show.
 */
#include "engine/SchedulePanel.h"

#include "engine/PaymentEngine.h"
#include "engine/ScheduleLayout.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test comes first so that text.size() - tail.size() cannot wrap around below zero.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(SchedulePanel, SummaryFieldsOfTheDefaultLoan) {
    LoanRecord loan;
    // A default LoanRecord is the 100,000 loan at 10.25 % over 360 payments, so the fields repeat
    // the engine's payment of 896.11.
    const SchedulePanelContent panel = FillSchedulePanel(loan);
    ASSERT_EQ(panel.Problem, "");
    std::string fields;
    for (const PanelField& field : panel.Fields) {
        fields += std::to_string(field.Id) + " " + field.Label + " " + field.Value + "\n";
    }
    // Fields come in the panel's order rather than by id, and the year end label keeps its
    // trailing space.
    EXPECT_EQ(fields, "420 Loan Amount: $ 100,000.00\n"
                      "421 Interest Rate: 10.25\n"
                      "441 Balloon Payment: 0\n"
                      "431 Payments: 360\n"
                      "444 Year End: December \n"
                      "432 Payment Amount: $  896.11\n"
                      "440 Year: 1992\n"
                      "442 Annual Payments: 12\n");
    EXPECT_TRUE(EndsWith(panel.Schedule.Text, "Total Interest Paid: $ 222,591.05"));
    EXPECT_EQ(panel.Loan.PaymentCount, 360);
    EXPECT_EQ(panel.Loan.Amount, 100000.00);
}

TEST(SchedulePanel, LoansThatCannotBeScheduledGetAMessage) {
    struct Case {
        void (*change)(LoanRecord&);
        const char* message;
    };
    const Case cases[] = {
        {[](LoanRecord& l) { l.NumPay = 0; }, "Payments per year must be 1, 4, 12 or 24 !"},
        {[](LoanRecord& l) { l.Stmnth = 12; },
         "The first payment month must be a month from January to December !"},
        {[](LoanRecord& l) { l.Enmnth = -1; },
         "The year end must be a month from January to December !"},
        {[](LoanRecord& l) { l.Years = 0; },
         "The term must have at least one payment: Years and Months cannot both be 0 !"},
        {[](LoanRecord& l) {
             l.Years = 36;
             l.NumPay = 24;
         },
         "Years must be between 0 and 35 !"},
        {[](LoanRecord& l) { l.Pday = 300; },
         "Days until first payment must be between 1 and 59 !"},
        {[](LoanRecord& l) { l.Amount = 1e308; },
         "Amount must be between $1,000.00 and $99,999,999.99 !"},
    };
    // Each case breaks the default loan in one way; a refused loan leaves both the fields and the
    // schedule text empty while the message names the problem.
    for (const Case& c : cases) {
        LoanRecord loan;
        c.change(loan);
        const SchedulePanelContent panel = FillSchedulePanel(loan);
        EXPECT_EQ(panel.Problem, c.message);
        EXPECT_TRUE(panel.Fields.empty());
        EXPECT_TRUE(panel.Schedule.Text.empty());
    }
}

// The loan check keeps every figure finite; a schedule computed from figures set by hand is
// still never shown with infinities.
TEST(SchedulePanel, FiguresThatOverflowAreToldNotShown) {
    LoanRecord computed;
    ComputeLoanSchedule(computed);
    EXPECT_EQ(CheckScheduleFigures(computed), "");
    // An infinite payment set by hand turns the empty result into the overflow message, so such a
    // figure is reported rather than shown.
    computed.Payment = HUGE_VAL;
    EXPECT_EQ(CheckScheduleFigures(computed),
              "The loan amount or interest rate is too large to compute !");
}

} // namespace
} // namespace quorvane
