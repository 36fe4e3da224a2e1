/*
 * Drives the show command and the shared value check through RunCli, comparing exit codes with the
 * text on standard output and error. Settings given with --set are applied over the named loan
 * file, or over the defaults when none is named. Each setting is checked against its field before
 * any figure is printed. Refused values end with exit code 1 and a message prefixed with the
 * command name, while misused options and commands exit with 2. The last two tests check that the
 * other commands share the same check and that help lists every command.
 */
#include "CliRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Substring test, used wherever the output holds more than the lines being checked.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ShowCommand, FreshStartShowsTheDefaultLoan) {
    const std::string folder = FreshFolder("show-defaults");
    // With no loan file in a fresh folder, the settings file path under folder/quorvane is shown
    // and the default loan is used.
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
    // The key is written in lower case here yet is accepted, so keys are matched without regard to
    // case. Forty-five days to the first payment moves the payment from 896.11 to 899.93.
    const CliResult odd = RunCli(folder, {"show", "--set", "pday=45"});
    EXPECT_EQ(odd.ExitCode, 0) << odd.Err;
    EXPECT_TRUE(Contains(odd.Out, "Payment: $  899.93\n")) << odd.Out;

    // The "--set=KEY=VALUE" form is read like "--set KEY=VALUE"; only the first '=' separates the
    // option from its value.
    const CliResult file = RunCli(folder, {"show", "loan.amt", "--set=Amount=50000"});
    EXPECT_EQ(file.ExitCode, 0) << file.Err;
    EXPECT_TRUE(Contains(file.Out, "File: " + folder + "/loan.amt\n"));
    EXPECT_TRUE(Contains(file.Out, "Years: 15\n"));
    // The amount is shown as typed, 50000 rather than 50000.00, while Years=15 still comes from
    // the file.
    EXPECT_TRUE(Contains(file.Out, "Amount: 50000\n"));
}

TEST(ShowCommand, BadInputGetsAMessageAndAFailingExit) {
    const std::string folder = FreshFolder("show-bad");
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    };
    // Unknown keys, unreadable values and a missing '=' exit with 1. A --set without a value, an
    // unknown option or an unknown command is a usage error and exits with 2.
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
        // The last argument is streamed so that a failure names its case.
        EXPECT_EQ(result.ExitCode, c.exitCode) << c.arguments.back();
        EXPECT_TRUE(Contains(result.Err, c.message)) << result.Err;
    }
}

// Every value that does not fit its field, or that the dialogs would refuse, ends the command
// with the field's message and exit code 1; no figure is printed for it.
TEST(ShowCommand, BadSettingsAreRefusedWithTheFieldsMessage) {
    const std::string folder = FreshFolder("show-refused");
    const std::string amount = "Amount must be between $1,000.00 and $99,999,999.99 !";
    const std::string rate = "Interest rate must be between 1.00% and 20.00% !";
    const std::string days = "Days until first payment must be between 1 and 59 !";
    struct Case {
        std::vector<std::string> settings;
        std::string message;
    };
    // Both ends of each range and values too large for a double are included. In the Intrate=99999
    // case only the rate message is given, since Pday=1 is in range.
    const Case cases[] = {
        {{"Pday=-32768"}, days},
        {{"Pday=0"}, days},
        {{"Pday=300"}, days},
        {{"Intrate=99999", "Pday=1"}, rate},
        {{"Intrate=1e-12"}, rate},
        {{"Intrate=1e-20"}, rate},
        {{"Intrate=1e400"}, rate},
        {{"Intrate=1e300"}, rate},
        {{"Amount=-5000"}, amount},
        {{"Amount=1e307"}, amount},
        {{"Amount=1e400"}, amount},
        {{"Year=0"}, "Start year must be between 1900 and 2100 !"},
        {{"Balloon=-1"}, "Balloon payment must be between 0 and 851 !"},
        {{"Years=0"}, "The term must have at least one payment: Years and Months cannot both be 0 !"},
        {{"Years=36"}, "Years must be between 0 and 35 !"},
        {{"Months=-1"}, "Months must be between 0 and 11 !"},
        {{"NumPay=7"}, "Payments per year must be 1, 4, 12 or 24 !"},
        {{"Enmnth=12"}, "The year end must be a month from January to December !"},
        // Values that do not fit their field are refused as given, never cut or read in part.
        {{"Amount=nan"}, "bad value for Amount: \"nan\" is not a number"},
        {{"Amount=123456789012"},
         "bad value for Amount: \"123456789012\" is longer than the 11 characters the field "
         "holds"},
        {{"Intrate=0.0001"},
         "bad value for Intrate: \"0.0001\" is longer than the 5 characters the field holds"},
        {{"Amount=1500,00"}, "bad value for Amount: \"1500,00\" is not a number"},
        {{"Year=99999"}, "bad value for Year: \"99999\" does not fit the field (-32768 to 32767)"},
        {{"Pday=3.5"}, "bad value for Pday: \"3.5\" is not a number"},
        {{"Fname=" + std::string(31, 'x')},
         "bad value for Fname: \"" + std::string(31, 'x') +
             "\" is longer than the 30 characters the field holds"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"show"};
        for (const std::string& setting : c.settings) {
            // Each setting gets its own --set, in the order listed.
            arguments.insert(arguments.end(), {"--set", setting});
        }
        const CliResult result = RunCli(folder, arguments);
        EXPECT_EQ(result.ExitCode, 1) << c.settings.front();
        EXPECT_EQ(result.Err, "quorva-cli show: " + c.message + "\n") << c.settings.front();
        // No "Payment:" line may appear, so a refused value stops the output before any figure.
        EXPECT_FALSE(Contains(result.Out, "Payment:")) << c.settings.front();
    }
    // The longest of each still fits.
    const CliResult longest = RunCli(
        folder, {"show", "--set", "Amount= 99999999.99 ", "--set", "Fname=" + std::string(30, 'x')});
    // The amount has 13 characters with its spaces yet is accepted, so surrounding spaces are
    // dropped before the 11-character length check; 30 characters is the Fname limit.
    EXPECT_EQ(longest.ExitCode, 0) << longest.Err;
}

// The views that compute a schedule run the same check: none prints a figure for such a loan.
TEST(ShowCommand, EveryCommandRefusesWhatTheCheckRefuses) {
    const std::string folder = FreshFolder("refused-everywhere");
    const std::string days = "Days until first payment must be between 1 and 59 !\n";
    const std::vector<std::vector<std::string>> commands = {
        {"schedule"}, {"schedule", "--summary"}, {"export", "out.wkt"}, {"extra", "100"},
        {"balance", "360"}};
    for (const auto& command : commands) {
        std::vector<std::string> arguments = command;
        // Pday=-32768 is out of range for every command, so each must fail the same way.
        arguments.insert(arguments.end(), {"--set", "Pday=-32768"});
        const CliResult result = RunCli(folder, arguments);
        EXPECT_EQ(result.ExitCode, 1) << command.front();
        // The message names the command that ran.
        EXPECT_EQ(result.Err, "quorva-cli " + command.front() + ": " + days);
        EXPECT_EQ(result.Out, "") << command.front();
    }
    // export refuses before creating its output file.
    EXPECT_FALSE(std::filesystem::exists(folder + "/out.wkt"));
}

TEST(ShowCommand, HelpDescribesEveryCommand) {
    const CliResult result = RunCli(FreshFolder("help"), {"--help"});
    EXPECT_EQ(result.ExitCode, 0);
    // Each command's usage line must appear in the help text.
    for (const char* usage :
         {"show [FILE.AMT]", "schedule [FILE.AMT] [--summary]", "export [FILE.AMT] OUT.WKT",
          "extra [FILE.AMT] AMOUNT", "balance [FILE.AMT] N", "solve [--amount A]",
          "payment-table [FILE.AMT] [--step-amount N] [--step-rate .125|.250]",
          "mortgage-table [FILE.AMT]"}) {
        EXPECT_TRUE(Contains(result.Out, usage)) << usage;
    }
    // The --set option is described there too.
    EXPECT_TRUE(Contains(result.Out, "--set KEY=VALUE"));
}

} // namespace
} // namespace quorvane::test
