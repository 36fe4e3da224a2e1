/*
 * Tests the print command by writing PDF files and reading them back with poppler's pdftotext and
 * pdfinfo, which are run through popen. The fixture skips every test when pdftotext cannot be run.
 * PdfPages turns a PDF into page texts that the tests search with regular expressions. Numbers
 * reduces a line to its figures, so ExpectPrintedRows can match each tab-separated line of a table
 * command's output against a line on the printed page.
 */
#include "CliRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace quorvane::test {
namespace {

// What a command prints, or nothing when it cannot be run.
std::optional<std::string> Output(const std::string& command) {
    // Discarding stderr leaves only the tool's own output in the text. Callers put file paths in
    // single quotes because popen runs the command through the shell.
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    // A non-zero exit status also gives nullopt. That covers a tool that is not installed: the
    // shell starts, but the command fails.
    return ::pclose(pipe) == 0 ? std::optional(text) : std::nullopt;
}

// The pages of a PDF file as pdftotext -layout reads them.
std::vector<std::string> PdfPages(const std::string& path) {
    const auto text = Output("pdftotext -layout '" + path + "' -");
    EXPECT_TRUE(text) << "pdftotext could not read " << path;
    std::vector<std::string> pages;
    std::istringstream in(text.value_or(""));
    // pdftotext ends each page with a form feed. The whitespace after the last one, and any blank
    // page, is dropped so that only real pages are counted.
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
        // pdftotext -v exits with 0 only when the tool is installed.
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
    // A schedule row is a month name, three figures and a whole number at the end of the line. A
    // year's summary line starts with "Interest Paid for" and a four-digit year.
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
    // More than one page makes the rule about whole years meet at least one page break.
    EXPECT_GT(pages.size(), 1u);
    EXPECT_NE(pages.back().find("Total Interest Paid: $ 222,591.05"), std::string::npos);
    EXPECT_NE(pages.back().find("End of Amortization"), std::string::npos);
}

TEST_F(PrintCommand, PrintsWithTheLoansPaperAndOrientation) {
    const std::string folder = FreshFolder("print-a4");
    // pdfinfo must report A4 at 842 by 595 points, which is wider than tall. Years=2 keeps the
    // document short.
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
    // Each of these is a usage error that exits with 2: no destination, a PDF and a printer
    // together, and two PDF files.
    EXPECT_EQ(RunCli(folder, {"print"}).ExitCode, 2);
    EXPECT_EQ(RunCli(folder, {"print", "--pdf", "a.pdf", "--printer", "Q"}).ExitCode, 2);
    EXPECT_EQ(RunCli(folder, {"print", "--pdf", "a.pdf", "--pdf", "b.pdf"}).ExitCode, 2);

    // The loan is refused before any file is opened, so x.pdf is never created.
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
    // rfind with position 0 tests whether the message starts with this text. The name of the
    // substitute face follows it and differs from system to system.
    EXPECT_EQ(result.Err.rfind("quorva-cli print: the printer font \"No Such Face Anywhere\" is "
                               "not installed: printed in \"",
                               0),
              0u)
        << result.Err;
    EXPECT_TRUE(std::filesystem::exists(folder + "/font.pdf"));
}

// The numbers of a text line, read as the tables print them: "$", "%" and thousands
// separators dropped, so "1,009.41" in a window and "1009.41" on paper are the same figure.
std::vector<double> Numbers(std::string line) {
    // Commas are removed first, so "$1,335.40" becomes " 1335.40" and reads as 1335.40.
    std::erase(line, ',');
    for (char& c : line) {
        if (c == '$' || c == '%' || c == '\t') {
            c = ' ';
        }
    }
    std::vector<double> numbers;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        // Only a word that strtod reads to its very end counts as a number, so "Monthly" or "12a"
        // is skipped.
        if (end != word.c_str() && *end == '\0') {
            numbers.push_back(number);
        }
    }
    return numbers;
}

// Every line of the table command's output from `first` on has a printed line with the same
// label and figures.
void ExpectPrintedRows(const std::string& folder, const std::vector<std::string>& table,
                       const std::vector<std::string>& print, std::size_t first) {
    const CliResult shown = RunCli(folder, table);
    ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
    const CliResult printed = RunCli(folder, print);
    ASSERT_EQ(printed.ExitCode, 0) << printed.Err;
    const std::vector<std::string> pages = PdfPages(folder + "/" + print.back());
    // Each table must fit on one page for the search below.
    ASSERT_EQ(pages.size(), 1u);
    std::istringstream windowLines(shown.Out);
    std::size_t number = 0;
    for (std::string line; std::getline(windowLines, line); ++number) {
        // Lines before `first` are headings that the printed page lays out differently.
        if (number < first) {
            continue;
        }
        const std::string label = line.substr(0, line.find('\t'));
        bool found = false;
        std::istringstream pageLines(pages.front());
        for (std::string printedLine; std::getline(pageLines, printedLine);) {
            // A line counts as printed when some line on the page gives the same list of numbers
            // in the same order, whatever else the two lines say.
            found = found || Numbers(printedLine) == Numbers(line);
        }
        EXPECT_TRUE(found) << "not printed: " << line << "\n" << pages.front();
    }
}

TEST_F(PrintCommand, TablesPrintTheFiguresTheirWindowsShow) {
    const std::string folder = FreshFolder("print-tables");
    // From the amount heads on (the loan lines are two a printed line).
    ExpectPrintedRows(folder, {"payment-table"},
                      {"print", "--what", "payment-table", "--pdf", "payment.pdf"}, 5);
    // The same table with a step of .125 in rate and 5 in amount, printed with the same options.
    ExpectPrintedRows(folder, {"payment-table", "--step-rate", ".125", "--step-amount", "5"},
                      {"print", "--what", "payment-table", "--step-rate", ".125", "--step-amount",
                       "5", "--pdf", "steps.pdf"},
                      5);
    ExpectPrintedRows(folder, {"mortgage-table"},
                      {"print", "--what", "mortgage-table", "--pdf", "mortgage.pdf"}, 0);
    EXPECT_NE(PdfPages(folder + "/payment.pdf").front().find("Payment Table"), std::string::npos);
    EXPECT_NE(PdfPages(folder + "/steps.pdf").front().find("9.625"), std::string::npos);
    EXPECT_NE(PdfPages(folder + "/mortgage.pdf").front().find("Monthly $1,335.40"),
              std::string::npos);

    const CliResult wrong = RunCli(folder, {"print", "--what", "tables", "--pdf", "x.pdf"});
    // A --what value that is not known is a usage error that exits with 2.
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_EQ(wrong.Err, "quorva-cli print: give --what schedule, payment-table or "
                         "mortgage-table, once\n");
    const CliResult refused = RunCli(
        folder, {"print", "--what", "mortgage-table", "--set", "NumPay=5", "--pdf", "y.pdf"});
    // The mortgage table refuses 5 payments a year with exit code 1, and neither x.pdf nor y.pdf
    // is written.
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Err, "quorva-cli print: Payments per year must be 1, 4, 12 or 24 !\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "/x.pdf"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/y.pdf"));
}

} // namespace
} // namespace quorvane::test
