/*
 * Runs the solve command, which takes four loan fields as options, leaves one blank, and prints
 * all four with the blank one worked out. Refusals exit with 1 and print only the calculator's
 * message on standard error. Positional arguments and --set are usage errors and exit with 2.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

TEST(SolveCommand, PrintsTheCompletedFields) {
    const std::string folder = FreshFolder("solve");
    // An empty --rate marks the rate as the field to solve for.
    const CliResult rate = RunCli(folder, {"solve", "--amount", "1000.00", "--rate", "", "--years",
                                           "1", "--payment", "88.85"});
    EXPECT_EQ(rate.ExitCode, 0) << rate.Err;
    EXPECT_EQ(rate.Out, "Amount: 1000.00\nInterest Rate: 12.00\nNumber of Years: 1\nMonths: 0\n"
                        "Payment: 88.85\n");
    const CliResult term =
        RunCli(folder, {"solve", "--amount=100000.00", "--rate=10.25", "--payment=896.10"});
    EXPECT_EQ(term.ExitCode, 0) << term.Err;
    EXPECT_EQ(term.Out, "Amount: 100000.00\nInterest Rate: 10.25\nNumber of Years: 30\n"
                        "Months: 1\nPayment: 896.10\n");
}

TEST(SolveCommand, ShowsTheCalculatorsMessage) {
    const std::string folder = FreshFolder("solve-bad");
    // Only one field is given, so the calculator has too few to solve.
    const CliResult three = RunCli(folder, {"solve", "--rate", "10"});
    EXPECT_EQ(three.ExitCode, 1);
    EXPECT_EQ(three.Err, "quorva-cli solve: You must enter three variables !\n");
    EXPECT_EQ(three.Out, "");
    const CliResult never =
        RunCli(folder, {"solve", "--amount", "100000", "--rate", "10.25", "--payment", "800"});
    EXPECT_EQ(never.ExitCode, 1);
    EXPECT_EQ(never.Err, "quorva-cli solve: The payment does not cover the interest,\n so the "
                         "loan is never paid off !\n");
    EXPECT_EQ(RunCli(folder, {"solve", "1000"}).ExitCode, 2);
    EXPECT_EQ(RunCli(folder, {"solve", "--set", "Amount=1"}).ExitCode, 2);
}

} // namespace
} // namespace quorvane::test
