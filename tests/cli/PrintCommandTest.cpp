#include "CliRun.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace quorvane::test {
namespace {

// What a command prints, or nothing when it cannot be run.
std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    return ::pclose(pipe) == 0 ? std::optional(text) : std::nullopt;
}

// The pages of a PDF file as pdftotext -layout reads them.
std::vector<std::string> PdfPages(const std::string& path) {
    const auto text = Output("pdftotext -layout '" + path + "' -");
    EXPECT_TRUE(text) << "pdftotext could not read " << path;
    std::vector<std::string> pages;
    std::istringstream in(text.value_or(""));
    for (std::string page; std::getline(in, page, '\f');) {
        if (page.find_first_not_of(" \n") != std::string::npos) {
            pages.push_back(page);
        }
    }
    return pages;
}

std::size_t Count(const std::string& text, const std::regex& pattern) {
    return static_cast<std::size_t>(std::distance(
        std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

class PrintCommand : public testing::Test {
  protected:
    void SetUp() override {
        if (!Output("pdftotext -v")) {
            GTEST_SKIP() << "pdftotext (Debian package poppler-utils) is not installed";
        }
    }
};

TEST_F(PrintCommand, DefaultLoanPrintsEveryRowAndWholeReportingYearsOnEachPage) {
    const std::string folder = FreshFolder("print-default");
    const CliResult result = RunCli(folder, {"print", "--pdf", "default.pdf"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, "");
    // Arial prints in its metric twin without a word; nothing else goes to stderr either.
    EXPECT_EQ(result.Err, "");

    const std::vector<std::string> pages = PdfPages(folder + "/default.pdf");
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.front().find("Payment Amount: $ 896.11"), std::string::npos) << pages.front();
    const std::regex row(
        R"((January|February|March|April|May|June|July|August|September|October|November|December) +[0-9.,]+ +[0-9.,]+ +[0-9.,]+ +[0-9]+\n)");
    const std::regex year(R"(Interest Paid for [0-9]{4}: \$)");
    std::size_t rows = 0;
    std::size_t years = 0;
    for (const std::string& page : pages) {
        const std::size_t pageRows = Count(page, row);
        const std::size_t pageYears = Count(page, year);
        // No page holds part of a reporting year.
        EXPECT_EQ(pageRows, 12 * pageYears) << page;
        EXPECT_NE(page.find("Amortization Schedule"), std::string::npos);
        rows += pageRows;
        years += pageYears;
    }
    EXPECT_EQ(rows, 360u);
    EXPECT_EQ(years, 30u);
    EXPECT_GT(pages.size(), 1u);
    EXPECT_NE(pages.back().find("Total Interest Paid: $ 222,591.05"), std::string::npos);
    EXPECT_NE(pages.back().find("End of Amortization"), std::string::npos);
}

TEST_F(PrintCommand, PrintsWithTheLoansPaperAndOrientation) {
    const std::string folder = FreshFolder("print-a4");
    const CliResult result = RunCli(folder, {"print", "--pdf", "a4.pdf", "--set", "Paper Size=9",
                                             "--set", "Orientation=2", "--set", "Years=2"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const auto info = Output("pdfinfo '" + folder + "/a4.pdf'");
    ASSERT_TRUE(info);
    EXPECT_TRUE(std::regex_search(*info, std::regex(R"(Page size: +842 x 595 pts \(A4\))")))
        << *info;
    EXPECT_NE(info->find("Title:           Amortization\n"), std::string::npos) << *info;
    // A code no printer knows leaves the printer's own (here Qt's default, A4 too).
    const CliResult unknown =
        RunCli(folder, {"print", "--pdf", "odd.pdf", "--set", "Paper Size=999", "--set",
                        "Orientation=7", "--set", "Copies=0"});
    EXPECT_EQ(unknown.ExitCode, 0) << unknown.Err;
}

TEST_F(PrintCommand, RefusalsLeaveNoFile) {
    const std::string folder = FreshFolder("print-refused");
    EXPECT_EQ(RunCli(folder, {"print"}).ExitCode, 2);
    EXPECT_EQ(RunCli(folder, {"print", "--pdf", "a.pdf", "--printer", "Q"}).ExitCode, 2);
    EXPECT_EQ(RunCli(folder, {"print", "--pdf", "a.pdf", "--pdf", "b.pdf"}).ExitCode, 2);

    const CliResult refused = RunCli(folder, {"print", "--pdf", "x.pdf", "--set", "NumPay=5"});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(folder + "/x.pdf"));

    const CliResult unwritable = RunCli(folder, {"print", "--pdf", "missing/x.pdf"});
    EXPECT_EQ(unwritable.ExitCode, 1);
    EXPECT_EQ(unwritable.Err, "quorva-cli print: Unable to Write\n missing/x.pdf\n\nThe folder "
                              "missing does not exist\n");

    const CliResult noQueue =
        RunCli(folder, {"print", "--printer", "NoSuchQueue", "--set", "Years=1"});
    EXPECT_EQ(noQueue.ExitCode, 1);
    EXPECT_EQ(noQueue.Err, "quorva-cli print: there is no print queue \"NoSuchQueue\"\n");
}

TEST_F(PrintCommand, SaysWhichFaceStandsInForAMissingFont) {
    const std::string folder = FreshFolder("print-font");
    const CliResult result = RunCli(folder, {"print", "--pdf", "font.pdf", "--set", "Years=1",
                                             "--set", "Font=No Such Face Anywhere"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err.rfind("quorva-cli print: the printer font \"No Such Face Anywhere\" is "
                               "not installed: printed in \"",
                               0),
              0u)
        << result.Err;
    EXPECT_TRUE(std::filesystem::exists(folder + "/font.pdf"));
}

} // namespace
} // namespace quorvane::test
