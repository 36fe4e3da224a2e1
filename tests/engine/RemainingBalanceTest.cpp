#include "engine/RemainingBalance.h"
#include "LoanFixture.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(RemainingBalance, BalanceAfterTheTypedPayment) {
    struct Case {
        const char* typed;
        int payment;
        const char* text;
    };
    const Case cases[] = {
        {"0", 0, "$ 100,000.00"}, // before any payment: the loan amount
        {"", 0, "$ 100,000.00"},
        {"x1", 0, "$ 100,000.00"},
        {"1", 1, "$ 99,958.06"},
        {"359", 359, "$  880.04"},
        {"360", 360, "$   -8.55"}, // the final balance is not forced to zero
        // The loan is over after its last payment: later numbers show what it left.
        {"361", 360, "$   -8.55"},
        {"99999999999999999999", 360, "$   -8.55"},
    };
    const PanelLoan loan = PanelLoanOf(LoanRecord{});
    for (const Case& c : cases) {
        const RemainingBalance balance = RemainingBalanceAfter(loan, c.typed);
        EXPECT_EQ(balance.PaymentNumber, c.payment) << c.typed;
        EXPECT_EQ(balance.Text, c.text) << c.typed;
    }
}

TEST(RemainingBalance, FollowsTheRuleOf78) {
    const PanelLoan loan =
        PanelLoanOf(test::MakeLoan({.Amount = 10000, .Rate = 12, .Years = 3, .Intsw = SwitchNo}));
    EXPECT_EQ(RemainingBalanceAfter(loan, "1").Text, "$ 9,773.66");
    EXPECT_EQ(RemainingBalanceAfter(loan, "12").Text, "$ 7,089.91");
}

} // namespace
} // namespace quorvane
