#include "CliRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ShowCommand, FreshStartShowsTheDefaultLoan) {
    const std::string folder = FreshFolder("show-defaults");
    const CliResult result = RunCli(folder, {"show"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_TRUE(Contains(result.Out, "File: " + folder + "/quorvane/QUORVA.INI\n"));
    EXPECT_TRUE(Contains(result.Out, "Amount: 100000.00\nIntrate: 10.25\n"));
    EXPECT_TRUE(Contains(result.Out, "Paper Size: 1\n"));
    EXPECT_TRUE(Contains(result.Out, "Payment: $  896.11\n"));
}

TEST(ShowCommand, SettingsChangeTheLoanAsAFileWould) {
    const std::string folder = FreshFolder("show-set");
    std::ofstream(folder + "/loan.amt", std::ios::binary) << "[Quorvane]\r\nYears=15\r\n";
    const CliResult odd = RunCli(folder, {"show", "--set", "pday=45"});
    EXPECT_EQ(odd.ExitCode, 0) << odd.Err;
    EXPECT_TRUE(Contains(odd.Out, "Payment: $  899.93\n")) << odd.Out;

    const CliResult file = RunCli(folder, {"show", "loan.amt", "--set=Amount=50000"});
    EXPECT_EQ(file.ExitCode, 0) << file.Err;
    EXPECT_TRUE(Contains(file.Out, "File: " + folder + "/loan.amt\n"));
    EXPECT_TRUE(Contains(file.Out, "Years: 15\n"));
    EXPECT_TRUE(Contains(file.Out, "Amount: 50000\n"));
}

TEST(ShowCommand, BadInputGetsAMessageAndAFailingExit) {
    const std::string folder = FreshFolder("show-bad");
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"show", "--set", "Colour=red"}, 1, "unknown key \"Colour\""},
        {{"show", "--set", "Years=ten"}, 1, "bad value for Years"},
        {{"show", "--set", "Amount=lots"}, 1, "bad value for Amount"},
        {{"show", "--set", "Years"}, 1, "KEY=VALUE"},
        {{"show", "--set"}, 2, "--set needs a value"},
        {{"show", "nowhere.amt"}, 1, "cannot read nowhere.amt"},
        {{"show", "--set", "NumPay=7"}, 1, "Payments per year must be 1, 4, 12 or 24"},
        {{"show", "--colour"}, 2, "unknown option --colour"},
        {{"frobnicate"}, 2, "unknown command"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(folder, c.arguments);
        EXPECT_EQ(result.ExitCode, c.exitCode) << c.arguments.back();
        EXPECT_TRUE(Contains(result.Err, c.message)) << result.Err;
    }
}

TEST(ShowCommand, HelpDescribesEveryCommand) {
    const CliResult result = RunCli(FreshFolder("help"), {"--help"});
    EXPECT_EQ(result.ExitCode, 0);
    for (const char* usage :
         {"show [FILE.AMT]", "schedule [FILE.AMT] [--summary]", "export [FILE.AMT] OUT.WKT",
          "extra [FILE.AMT] AMOUNT", "balance [FILE.AMT] N", "solve [--amount A]",
          "payment-table [FILE.AMT] [--step-amount N] [--step-rate .125|.250]",
          "mortgage-table [FILE.AMT]"}) {
        EXPECT_TRUE(Contains(result.Out, usage)) << usage;
    }
    EXPECT_TRUE(Contains(result.Out, "--set KEY=VALUE"));
}

} // namespace
} // namespace quorvane::test
