// The extra and balance commands: the two dialogs of the schedule panel.
#include "CliRun.h"

#include <fstream>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// With the loan the command uses when no file is given, an extra 100 a payment ends the loan at
// payment 230 instead of 360. The payoff date is checked in full and then by its parts, so a
// change in how dates are built shows up separately from a change in the figures.
TEST(ExtraCommand, PrintsDurationAndSaving) {
    const std::string folder = FreshFolder("extra");
    const CliResult result = RunCli(folder, {"extra", "100"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // Payment 230 falls in February 2011, on the day of the first payment date.
    EXPECT_EQ(result.Out, "New duration: 230\nInterest saved: $ 94,396.47\nNew payoff date: " +
                              CliPaymentDate(1992, 1, 230) + "\n");
    // The date text starts with the month and ends with the year. Payment 1 is January 1992, so
    // payment 230 comes 229 months later: 19 years and 1 month, which is February 2011.
    EXPECT_EQ(CliPaymentDate(1992, 1, 230).substr(0, 3), "02/");
    EXPECT_EQ(CliPaymentDate(1992, 1, 230).substr(5), "/2011");

    // A file that sets only Years=30 takes every other value from the defaults. An extra 100,000
    // pays the loan off at the first payment, printed as " 01". The saving is the whole schedule's
    // interest, 222,591.05, less the first payment's interest, 854.17, which gives 221,736.88.
    std::ofstream(folder + "/loan.amt", std::ios::binary) << "[Quorvane]\r\nYears=30\r\n";
    EXPECT_EQ(RunCli(folder, {"extra", "loan.amt", "100000"}).Out,
              "New duration:  01\nInterest saved: $ 221,736.88\nNew payoff date: " +
                  CliPaymentDate(1992, 1, 1) + "\n");
}

TEST(ExtraCommand, RefusesRuleOf78AndMissingAmount) {
    const std::string folder = FreshFolder("extra-bad");
    // A refusal exits with 1 and a message, while a missing amount is a usage error that exits
    // with 2.
    const CliResult rule78 = RunCli(folder, {"extra", "100", "--set", "Intsw=78"});
    EXPECT_EQ(rule78.ExitCode, 1);
    EXPECT_EQ(rule78.Err, "quorva-cli extra: Use for simple interest loans only.\n");
    EXPECT_EQ(RunCli(folder, {"extra"}).ExitCode, 2);
    // A smaller payment saves nothing: no figure, the message.
    const CliResult negative = RunCli(folder, {"extra", "-900"});
    // A refused amount prints its message on stderr and leaves stdout empty.
    EXPECT_EQ(negative.ExitCode, 1);
    EXPECT_EQ(negative.Err,
              "quorva-cli extra: The additional payment amount cannot be negative !\n");
    EXPECT_EQ(negative.Out, "");
}

TEST(BalanceCommand, PrintsTheBalanceAfterAPayment) {
    const std::string folder = FreshFolder("balance");
    struct Case {
        const char* payment;
        const char* out;
    };
    // Payment 1 pays 896.11, of which 854.17 is interest, so the balance falls by 41.94 to
    // 99,958.06. A payment number past the last one gives the same balance as payment 360.
    const Case cases[] = {
        {"0", "Balance: $ 100,000.00\n"},
        {"1", "Balance: $ 99,958.06\n"},
        {"360", "Balance: $   -8.55\n"},
        {"1000", "Balance: $   -8.55\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(folder, {"balance", c.payment});
        EXPECT_EQ(result.ExitCode, 0) << result.Err;
        EXPECT_EQ(result.Out, c.out) << c.payment;
    }
    // Under Rule-of-78, 10,000 at 12 % over 3 years leaves 7,089.91 after 12 payments.
    EXPECT_EQ(RunCli(folder, {"balance", "--set", "Intsw=78", "--set", "Amount=10000", "--set",
                              "Intrate=12", "--set", "Years=3", "12"})
                  .Out,
              "Balance: $ 7,089.91\n");
    // Two numbers after the loan file are one argument too many, so this is a usage error.
    EXPECT_EQ(RunCli(folder, {"balance", "a.amt", "1", "2"}).ExitCode, 2);
}

} // namespace
} // namespace quorvane::test
