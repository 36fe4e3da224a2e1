#include "engine/AdditionalPayment.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(AdditionalPayment, ProjectsTheDefaultLoanAsTyped) {
    struct Case {
        const char* typed;
        int duration;
        const char* durationText;
        const char* savedText;
        const char* payoffDate; // the loan has no first payment date: the first of the month
    };
    const Case cases[] = {
        {"100.00", 230, "230", "$ 94,396.47", "02/01/2011"},
        {"", 360, "360", "$    0.00", "12/01/2021"},             // nothing typed yet
        {"abc", 360, "360", "$    0.00", "12/01/2021"},          // no number counts as 0
        {"000000000100", 360, "360", "$    0.00", "12/01/2021"}, // only the first nine count
        {"100000.00", 1, " 01", "$ 221,736.88", "01/01/1992"},   // the first payment clears it
        {"5000", 19, " 19", "$ 214,095.12", "07/01/1993"},
        // Too large for a double: more than the balance, so the first payment clears it.
        {"1e999", 1, " 01", "$ 221,736.88", "01/01/1992"},
    };
    const PanelLoan loan = PanelLoanOf(LoanRecord{});
    for (const Case& c : cases) {
        const AdditionalPaymentEffect effect = ShowAdditionalPaymentEffect(loan, c.typed);
        EXPECT_EQ(effect.Problem, "") << c.typed;
        EXPECT_EQ(effect.NewDuration, c.duration) << c.typed;
        EXPECT_EQ(effect.DurationText, c.durationText) << c.typed;
        EXPECT_EQ(effect.SavedText, c.savedText) << c.typed;
        EXPECT_EQ(effect.PayoffDateText, c.payoffDate) << c.typed;
        EXPECT_EQ(effect.Projection.size(), static_cast<std::size_t>(c.duration) + 1) << c.typed;
    }
}

// A smaller payment saves nothing: it would show the extra interest it costs as "saved".
TEST(AdditionalPayment, NegativeAmountsGetAMessageAndNoFigures) {
    const PanelLoan loan = PanelLoanOf(LoanRecord{});
    for (const char* typed : {"-900", "-0.01", " -50", "-1e999"}) {
        const AdditionalPaymentEffect effect = ShowAdditionalPaymentEffect(loan, typed);
        EXPECT_EQ(effect.Problem, "The additional payment amount cannot be negative !") << typed;
        EXPECT_EQ(effect.DurationText, "") << typed;
        EXPECT_EQ(effect.SavedText, "") << typed;
    }
    // A minus sign alone is no number yet, as while the user starts typing one.
    EXPECT_EQ(ShowAdditionalPaymentEffect(loan, "-").Problem, "");
}

TEST(AdditionalPayment, RuleOf78LoansAreRefused) {
    LoanRecord loan;
    EXPECT_EQ(AdditionalPaymentRefusal(PanelLoanOf(loan)), "");
    loan.Intsw = SwitchNo;
    EXPECT_EQ(AdditionalPaymentRefusal(PanelLoanOf(loan)), "Use for simple interest loans only.");
}

TEST(AdditionalPayment, LoanWithoutPaymentsHasNothingToProject) {
    PanelLoan loan = PanelLoanOf(LoanRecord{});
    loan.PaymentCount = 0;
    const AdditionalPaymentEffect effect = ShowAdditionalPaymentEffect(loan, "100");
    EXPECT_EQ(effect.DurationText, " 00");
    EXPECT_EQ(effect.SavedText, "$    0.00");
}

} // namespace
} // namespace quorvane
