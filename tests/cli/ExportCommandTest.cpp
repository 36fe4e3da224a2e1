/*
 * Runs the export command and checks the file it writes byte for byte against a golden copy. The
 * test also checks how a description read from a loan file is quoted, and the cases that write
 * nothing: an unwritable path, a missing file name and a loan that cannot be scheduled.
 */
#include "CliRun.h"
#include "tests/support/TestFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace quorvane::test {
namespace {

TEST(ExportCommand, WritesTheExportFile) {
    const std::string folder = FreshFolder("export");
    const CliResult result =
        RunCli(folder, {"export", "six.wkt", "--set", "Amount=1000", "--set", "Intrate=12", "--set",
                        "Years=0", "--set", "Months=6", "--set", "Descsw=78"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, "");
    // The comparison is byte for byte, so CRLF line ends and quoting count as much as the figures.
    EXPECT_EQ(ReadBytes(folder + "/six.wkt"), ReadBytes(EXPORT_GOLDEN_DIR "/six-months.wkt"));

    // A quote inside the description has to come out doubled, as "A""B".
    std::ofstream(folder + "/loan.amt", std::ios::binary) << "[Quorvane]\r\nDescription=A\"B\r\n";
    const CliResult fromFile = RunCli(folder, {"export", "loan.amt", "out.wkt"});
    EXPECT_EQ(fromFile.ExitCode, 0) << fromFile.Err;
    const std::string text = ReadBytes(folder + "/out.wkt");
    // The expected text is exactly 50 bytes, made of 33 for the heading line, 12 for the
    // description line and 5 for the blank line.
    EXPECT_EQ(text.substr(0, 50),
              "\" \",\"[ AMORTIZATION SCHEDULE ]\"\r\n\" \",\"A\"\"B\"\r\n\" \"\r\n");
}

TEST(ExportCommand, ReportsAFileItCannotWrite) {
    const std::string folder = FreshFolder("export-bad");
    const CliResult result = RunCli(folder, {"export", "missing/out.wkt"});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err, "quorva-cli export: Unable to Write\n missing/out.wkt\n\n"
                          "The folder missing does not exist\n");
    EXPECT_EQ(RunCli(folder, {"export"}).ExitCode, 2);
    // NumPay=5 is refused, and the check that follows shows no target file is created.
    const CliResult refused = RunCli(folder, {"export", "x.wkt", "--set", "NumPay=5"});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(folder + "/x.wkt"));
}

} // namespace
} // namespace quorvane::test
