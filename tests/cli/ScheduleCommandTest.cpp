/*
 * Runs the command-line program's schedule command in a fresh folder through RunCli and checks its
 * exit code, standard output and error text. Each case writes or sets the loan first, so the
 * printed rows and refusals follow from those inputs alone. Exit code 1 marks a loan the check
 * refuses, and exit code 2 marks a misused command line.
 */
#include "CliRun.h"

#include <fstream>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

TEST(ScheduleCommand, PrintsTheBoxTextWithItsLineEnds) {
    const std::string folder = FreshFolder("schedule-text");
    // Binary mode keeps the CRLF line ends exactly as written into the loan file.
    std::ofstream(folder + "/short.amt", std::ios::binary)
        << "[Quorvane]\r\nAmount=1000\r\nIntrate=12\r\nYears=0\r\n";
    // Years=0 from the file plus Months=6 from --set gives a six-payment term, so settings are
    // laid over what the file holds.
    const CliResult result = RunCli(folder, {"schedule", "short.amt", "--set", "Months=6"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // At 12% a year the first month's interest is 1000 × 0.01 = 10.00. The six interest figures
    // 10.00 + 8.38 + 6.74 + 5.08 + 3.40 + 1.71 sum to the 35.31 shown for both the year and the
    // whole loan. Rows end in CRLF, but the final total ends in a bare newline.
    EXPECT_EQ(result.Out, " January        \t 162.55\t\t  10.00\t\t 837.45\r\n"
                          " February       \t 164.17\t\t   8.38\t\t 673.28\r\n"
                          " March          \t 165.81\t\t   6.74\t\t 507.47\r\n"
                          " April          \t 167.47\t\t   5.08\t\t 340.00\r\n"
                          " May            \t 169.15\t\t   3.40\t\t 170.85\r\n"
                          " June           \t 170.84\t\t   1.71\t\t   0.01\r\n"
                          "\r\n\t\t       Interest paid for 1992: $   35.31\r\n\r\n"
                          "\r\n\t\t       Total Interest Paid: $   35.31\n");
}

TEST(ScheduleCommand, SummaryShowsThePanelFields) {
    // No file is named, so the default loan is used with only the balloon changed.
    const CliResult result =
        RunCli(FreshFolder("schedule-summary"), {"schedule", "--summary", "--set", "Balloon=60"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, "Loan Amount: $ 100,000.00\n"
                          "Interest Rate: 10.25\n"
                          "Balloon Payment: 60\n"
                          "Payments: 360\n"
                          "Year End: December \n"
                          "Payment Amount: $  896.11\n"
                          "Year: 1992\n"
                          "Annual Payments: 12\n");
}

TEST(ScheduleCommand, RefusesWhatCannotBeScheduled) {
    const std::string folder = FreshFolder("schedule-bad");
    // 12 lies outside the accepted range of first payment months, so nothing is printed.
    const CliResult months = RunCli(folder, {"schedule", "--set", "Stmnth=12"});
    EXPECT_EQ(months.ExitCode, 1);
    EXPECT_EQ(months.Err, "quorva-cli schedule: The first payment month must be a month from "
                          "January to December !\n");
    EXPECT_EQ(months.Out, "");
    const CliResult empty = RunCli(folder, {"schedule", "--set", "Years=0"});
    EXPECT_EQ(empty.ExitCode, 1);
    EXPECT_EQ(empty.Err, "quorva-cli schedule: The term must have at least one payment: Years "
                         "and Months cannot both be 0 !\n");
    // Two loan files are a usage error with exit 2, not a refused loan.
    EXPECT_EQ(RunCli(folder, {"schedule", "a.amt", "b.amt"}).ExitCode, 2);
}

} // namespace
} // namespace quorvane::test
