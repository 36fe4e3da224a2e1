// The payment comparison table: its amounts, rates and cells, the window's texts of them, and
// the loans it cannot show.
#include "engine/PaymentTable.h"
#include "LoanFixture.h"
#include "engine/PaymentEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvane::test {
namespace {

// The exact payment of `amount` over the loan's own count at `annualRate`, as the engine
// computes a loan's payment before rounding it up.
double ExactPayment(const LoanRecord& loan, double amount, double annualRate) {
    LoanRecord work = loan;
    work.Principal = amount;
    work.PeriodicRate = annualRate / (loan.NumPay * 100.0);
    work.PaymentCount = LoanPaymentCount(loan);
    ComputePayment(work);
    return work.Payment;
}

TEST(PaymentTable, DefaultLoanRunsAroundItsOwnAmountAndRate) {
    const LoanRecord loan = MakeLoan({});
    const PaymentTable table = ComputePaymentTable(loan);
    ASSERT_EQ(table.Loan.Problem, "");
    const PaymentTableTexts texts = PaymentTableTextsOf(table);
    EXPECT_EQ(texts.Amount, "$ 100,000.00");
    EXPECT_EQ(texts.Payments, "360");
    EXPECT_EQ(texts.Rate, "10.25%");
    EXPECT_EQ(texts.IncrementAmount, "$ 1000");
    EXPECT_EQ(texts.IncrementRate, ".250");
    EXPECT_EQ(texts.AmountHeads.front(), "97,000.00");
    EXPECT_EQ(texts.AmountHeads[OwnAmountColumn], "100,000.00");
    EXPECT_EQ(texts.AmountHeads.back(), "103,000.00");
    EXPECT_EQ(texts.RateHeads.front(), "9.000%");
    EXPECT_EQ(texts.RateHeads[OwnRateRow], "10.250%");
    EXPECT_EQ(texts.RateHeads.back(), "11.750%");
    EXPECT_EQ(texts.Note, "");

    // The centre is the loan's own payment before it is rounded up to the cent.
    const double own = ExactPayment(loan, 100000.0, 10.25);
    EXPECT_NEAR(table.Cells[OwnRateRow][OwnAmountColumn].Payment, own, 1e-9);
    EXPECT_EQ(texts.Cells[OwnRateRow][OwnAmountColumn], " 896.10");
    // Every cell is the exact payment of its amount at its rate, not rounded up.
    EXPECT_NEAR(table.Cells[0][0].Payment, ExactPayment(loan, 97000.0, 9.0), 1e-9);
    EXPECT_EQ(texts.Cells[0][0], " 780.48");
    EXPECT_EQ(texts.Cells[11][6], "1,039.69");
}

TEST(PaymentTable, StepsFollowTheSpinAndTheList) {
    LoanRecord loan = MakeLoan({});
    loan.RateIncrement = 0.125;
    loan.Increment = 5;
    const PaymentTableTexts texts = PaymentTableTextsOf(ComputePaymentTable(loan));
    EXPECT_EQ(texts.RateHeads.front(), "9.625%");
    EXPECT_EQ(texts.RateHeads[1], "9.750%");
    EXPECT_EQ(texts.RateHeads.back(), "11.000%");
    EXPECT_EQ(texts.IncrementRate, ".125");
    EXPECT_EQ(texts.IncrementAmount, "$ 5000");
    EXPECT_EQ(texts.AmountHeads.front(), "85,000.00");
    EXPECT_EQ(texts.AmountHeads[1], "90,000.00");
    EXPECT_EQ(texts.AmountHeads.back(), "115,000.00");

    // A step a hand-edited file holds outside the spin's range counts as its nearest end.
    for (const auto& [increment, first] :
         {std::pair{0, "97,000.00"}, {-4, "97,000.00"}, {11, "70,000.00"}, {500, "70,000.00"}}) {
        loan.Increment = increment;
        EXPECT_EQ(PaymentTableTextsOf(ComputePaymentTable(loan)).AmountHeads.front(), first)
            << increment;
    }
}

TEST(PaymentTable, OddFirstPeriodCountsAsForTheLoan) {
    LoanShape shape;
    shape.Pday = 45;
    const LoanRecord loan = MakeLoan(shape);
    const PaymentTable table = ComputePaymentTable(loan);
    EXPECT_NEAR(table.Cells[OwnRateRow][OwnAmountColumn].Payment,
                ExactPayment(loan, 100000.0, 10.25), 1e-9);
    EXPECT_GT(table.Cells[OwnRateRow][OwnAmountColumn].Payment,
              ComputePaymentTable(MakeLoan({})).Cells[OwnRateRow][OwnAmountColumn].Payment);
}

TEST(PaymentTable, RatesAndAmountsBelowZeroLeaveTheirCellsEmpty) {
    // The smallest rate and amount the loan check accepts, with the steps reaching below zero.
    LoanShape shape;
    shape.Rate = 1.0;
    shape.Amount = 2000.0;
    const LoanRecord loan = MakeLoan(shape);
    const PaymentTable table = ComputePaymentTable(loan);
    ASSERT_EQ(table.Loan.Problem, "");
    const PaymentTableTexts texts = PaymentTableTextsOf(table);
    EXPECT_EQ(texts.RateHeads.front(), "-0.250%");
    EXPECT_EQ(texts.RateHeads[1], "0.000%");
    EXPECT_EQ(texts.RateHeads[OwnRateRow], "1.000%");
    EXPECT_EQ(texts.AmountHeads.front(), "-1000.00");
    EXPECT_EQ(texts.AmountHeads[1], "   0.00");
    for (const std::string& cell : texts.Cells.front()) {
        EXPECT_EQ(cell, "");
    }
    EXPECT_EQ(texts.Cells[OwnRateRow][0], "");
    EXPECT_EQ(texts.Cells[OwnRateRow][1], "   0.00");
    EXPECT_EQ(texts.Cells[OwnRateRow][OwnAmountColumn], "   6.43");
    // At no interest the payment spreads the amount evenly.
    EXPECT_EQ(table.Cells[1][OwnAmountColumn].Payment, 2000.0 / 360);
    EXPECT_EQ(texts.Note, "Amounts and rates below zero have no payment.");
}

TEST(PaymentTable, LoansTheLoanCheckRefusesGiveItsMessage) {
    struct Case {
        const char* name;
        void (*change)(LoanRecord&);
    };
    const Case cases[] = {
        {"no payments", [](LoanRecord& l) { l.Years = 0; }},
        {"unknown payments a year", [](LoanRecord& l) { l.NumPay = 7; }},
        {"amount too large", [](LoanRecord& l) { l.Amount = 2e10; }},
        {"amount not a number", [](LoanRecord& l) { l.Amount = NAN; }},
    };
    for (const Case& c : cases) {
        LoanRecord loan = MakeLoan({});
        c.change(loan);
        ASSERT_NE(CheckLoan(loan), "") << c.name;
        const PaymentTableTexts texts = PaymentTableTextsOf(ComputePaymentTable(loan));
        EXPECT_EQ(texts.Problem, CheckLoan(loan)) << c.name;
        EXPECT_EQ(texts.Cells[0][0], "") << c.name;
        EXPECT_EQ(texts.Amount, "") << c.name;
    }
}

TEST(PaymentTable, RateStepTextsAreTheListsChoices) {
    EXPECT_EQ(RateStepText(0.125), ".125");
    EXPECT_EQ(RateStepText(0.25), ".250");
    EXPECT_EQ(RateStepOf(".125"), 0.125);
    EXPECT_EQ(RateStepOf(".250"), 0.25);
    EXPECT_EQ(RateStepOf(".3"), 0.0);
}

} // namespace
} // namespace quorvane::test
