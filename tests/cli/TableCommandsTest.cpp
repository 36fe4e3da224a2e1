// The payment-table and mortgage-table commands: the comparison windows' labels and figures.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace quorvane::test {
namespace {

// Splits text at each newline. getline drops the separator, so a final newline adds no empty
// entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(PaymentTableCommand, PrintsTheWindowsLabelsAndGrid) {
    const std::string folder = FreshFolder("payment-table");
    const CliResult result = RunCli(folder, {"payment-table"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const auto lines = Lines(result.Out);
    // Five labelled lines, one heading row and twelve rate rows.
    ASSERT_EQ(lines.size(), 5u + 1 + 12);
    EXPECT_EQ(lines[0], "Loan Amount: $ 100,000.00");
    EXPECT_EQ(lines[1], "Payments: 360");
    EXPECT_EQ(lines[2], "Interest Rate: 10.25%");
    EXPECT_EQ(lines[3], "Increment Amount: $ 1000");
    EXPECT_EQ(lines[4], "Increment Rate: .250");
    // The amounts run from three increments below the loan amount to three above it: 97,000 to
    // 103,000 in steps of 1,000.
    EXPECT_EQ(lines[5], "Rates\t97,000.00\t98,000.00\t99,000.00\t100,000.00\t101,000.00\t"
                        "102,000.00\t103,000.00");
    EXPECT_EQ(lines[6], "9.000%\t780.48\t788.53\t796.58\t804.62\t812.67\t820.72\t828.76");
    // Rates step by .250 from five steps below the loan's rate, 9.000%, to six above, 11.750%. So
    // 10.250% is the sixth rate row, and its middle column holds the loan itself.
    EXPECT_EQ(lines[11], "10.250%\t869.22\t878.18\t887.14\t896.10\t905.06\t914.02\t922.98");
    // Figures of 1,000 and more take thousands separators.
    EXPECT_EQ(lines[17], "11.750%\t979.13\t989.22\t999.32\t1,009.41\t1,019.50\t1,029.60\t1,039.69");
}

TEST(PaymentTableCommand, StepsAsTheSpinAndListSetThem) {
    const std::string folder = FreshFolder("payment-table-steps");
    const auto lines =
        Lines(RunCli(folder, {"payment-table", "--step-amount", "5", "--step-rate=.125"}).Out);
    // --step-amount counts thousands, so 5 means steps of 5,000.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[3], "Increment Amount: $ 5000");
    EXPECT_EQ(lines[4], "Increment Rate: .125");
    // 100,000 − 3 × 5,000 = 85,000 is the first amount.
    EXPECT_EQ(lines[5].substr(0, 16), "Rates\t85,000.00\t");
    // At .125 the rates run from 10.25 − 5 × .125 = 9.625 to 10.25 + 6 × .125 = 11.000.
    EXPECT_EQ(lines[6].substr(0, 7), "9.625%\t");
    EXPECT_EQ(lines[17].substr(0, 8), "11.000%\t");

    struct Refusal {
        std::vector<std::string> arguments;
        const char* err;
    };
    // Refused steps and loans exit with 1 and print nothing on standard output.
    const Refusal refusals[] = {
        {{"--step-amount", "11"}, "--step-amount must be a whole number from 1 to 10 (thousands)"},
        {{"--step-amount", "2x"}, "--step-amount must be a whole number from 1 to 10 (thousands)"},
        {{"--step-rate", ".3"}, "--step-rate must be .125 or .250"},
        {{"--set", "Years=0"},
         "The term must have at least one payment: Years and Months cannot both be 0 !"},
        {{"--set", "NumPay=5"}, "Payments per year must be 1, 4, 12 or 24 !"},
    };
    for (const Refusal& r : refusals) {
        std::vector<std::string> arguments{"payment-table"};
        arguments.insert(arguments.end(), r.arguments.begin(), r.arguments.end());
        const CliResult result = RunCli(folder, arguments);
        EXPECT_EQ(result.ExitCode, 1) << r.err;
        EXPECT_EQ(result.Err, std::string("quorva-cli payment-table: ") + r.err + "\n");
        EXPECT_EQ(result.Out, "");
    }
    // A second loan file is a usage error.
    EXPECT_EQ(RunCli(folder, {"payment-table", "a.amt", "b.amt"}).ExitCode, 2);
}

TEST(PaymentTableCommand, RatesBelowZeroLeaveEmptyCells) {
    const std::string folder = FreshFolder("payment-table-zero");
    // At 1% the lowest rate is 1 − 5 × .25 = −0.25%, and at 2,000 the lowest amount is 2,000 − 3 ×
    // 1,000 = −1,000.
    const auto lines =
        Lines(RunCli(folder, {"payment-table", "--set", "Intrate=1", "--set", "Amount=2000"}).Out);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[6], "-0.250%\t\t\t\t\t\t\t");
    // At 0% a loan of 1,000 over 360 payments costs 1,000 / 360 = 2.78 a payment. The zero amount
    // shows 0.00, and the negative amount's cell stays empty.
    EXPECT_EQ(lines[7], "0.000%\t\t0.00\t2.78\t5.56\t8.33\t11.11\t13.89");
    // A nineteenth line explains the empty cells.
    EXPECT_EQ(lines[18], "Amounts and rates below zero have no payment.");
}

TEST(MortgageTableCommand, PrintsTotalsTermsAndPayments) {
    const std::string folder = FreshFolder("mortgage-table");
    CliResult result = RunCli(folder, {"mortgage-table"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // Each total is the payment times twelve times the years; for ten years that is 1,335.40 × 120
    // = 160,248.
    EXPECT_EQ(result.Out, "Loan Amount: $ 100,000.00\n"
                          "Interest Rate: 10.25%\n"
                          "Total\t160,248\t196,192\t235,596\t277,917\t322,599\t369,121\n"
                          "Years\t10\t15\t20\t25\t30\t35\n"
                          "Monthly\t1,335.40\t1,089.96\t981.65\t926.39\t896.11\t878.86\n");
    // Half-monthly payments keep the label; the loan's own term does not matter.
    result = RunCli(folder, {"mortgage-table", "--set", "NumPay=24", "--set", "Years=3"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // With 24 payments a year each figure is roughly half the monthly one under the same label,
    // and Years=3 changes none of them.
    EXPECT_EQ(Lines(result.Out)[4], "Monthly\t666.89\t544.49\t490.51\t462.98\t447.91\t439.34");

    result = RunCli(folder, {"mortgage-table", "--set", "Amount=9000000000"});
    // An amount beyond the field's range is refused with the amount message.
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err, "quorva-cli mortgage-table: Amount must be between $1,000.00 and "
                          "$99,999,999.99 !\n");
}

} // namespace
} // namespace quorvane::test
