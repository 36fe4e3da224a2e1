/*
 * Checks the text export of a loan's amortization schedule and the writing of that export to disk.
 * ExportText renders a LoanRecord as quoted, comma-separated lines ending in CR LF. The first
 * tests pin the start and end of the default loan and of a balloon loan, and the ExportGolden
 * cases compare whole files read from EXPORT_GOLDEN_DIR byte for byte. ExportSchedule writes the
 * same text to a path and returns an empty string on success or the message for the user. The
 * ExportFile fixture gives each of its tests an empty folder, so leftovers cannot be counted.
 */
#include "input/ExportWriter.h"
#include "tests/engine/LoanFixture.h"
#include "tests/support/TestFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace quorvane {
namespace {

using test::ReadBytes;

// True when text ends with tail; the size test comes first so the subtraction cannot wrap when
// tail is the longer string.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Default loan: 100000.00 at 10.25% over 360 monthly payments of 896.11. January's interest is
// 100000 × 0.1025 / 12 = 854.17, which leaves 896.11 − 854.17 = 41.94 of principal and a balance
// of 99958.06.
TEST(ExportWriter, DefaultLoanMatchesTheWorkedExample) {
    LoanRecord loan;
    loan.Description = "";
    const std::string text = ExportText(loan);
    const std::string nineLines = R"(" ","[ AMORTIZATION SCHEDULE ]")"
                                  "\r\n"
                                  R"(" ","")"
                                  "\r\n"
                                  R"(" ")"
                                  "\r\n"
                                  R"("Mortgage",100000.00,"Payments",360)"
                                  "\r\n"
                                  R"("Interest",10.25,"Amount", 896.11)"
                                  "\r\n"
                                  R"("")"
                                  "\r\n"
                                  R"(" ","PRINCIPAL","INTEREST","BALANCE")"
                                  "\r\n"
                                  R"("January  ", 41.94, 854.17,99958.06)"
                                  "\r\n"
                                  R"("February ", 42.30, 853.81,99915.76)"
                                  "\r\n";
    EXPECT_EQ(text.substr(0, nineLines.size()), nineLines);
    // A year boundary in the middle of the schedule: December's row, the year's interest subtotal,
    // an empty quoted line, then the next January's row.
    EXPECT_NE(text.find("\r\n\"December \", 46.05, 850.06,99472.42\r\n"
                        "\"Interest Paid for 1992\",,10225.74\r\n"
                        "\"\"\r\n"
                        "\"January  \", 46.44, 849.67,99425.98\r\n"),
              std::string::npos);
    // The last payment is smaller, 880.04 + 7.52 = 887.56, so total interest is 360 × 896.11 −
    // 100000 − (896.11 − 887.56) = 222591.05.
    EXPECT_TRUE(EndsWith(text, "\"December \", 880.04,   7.52,   0.00\r\n"
                               "\"Interest Paid for 2021\",,573.20\r\n"
                               "\"Total Interest Paid\",,222591.05\r\n"
                               "\"End of Amortization\"\r\n"));
}

// A balloon at payment 60 puts the whole remaining balance, 96800.19, into that row as principal,
// and the schedule closes there with the year's subtotal and the total.
TEST(ExportWriter, BalloonEndsTheRows) {
    LoanRecord loan;
    loan.Descsw = SwitchNo;
    loan.Balloon = 60;
    EXPECT_TRUE(EndsWith(ExportText(loan), "\"November \", 68.68, 827.43,96800.19\r\n"
                                           "\"December \",96800.19, 826.84,   0.00\r\n"
                                           "\"Interest Paid for 1996\",,9959.74\r\n"
                                           "\"Total Interest Paid\",,50497.52\r\n"
                                           "\"End of Amortization\"\r\n"));
}

// One golden file's loan: payments per year, amount, rate, term in years and months, start month
// and year-end month, and the balloon payment.
struct GoldenCase {
    const char* name;
    int numPay;
    double amount;
    double rate;
    int years;
    int months;
    int stmnth;
    int enmnth;
    int balloon;
    const char* description; // nullptr: the description line is switched off
};

class ExportGolden : public testing::TestWithParam<GoldenCase> {};

// Each file is the whole export, byte for byte; together they cover how rows fall into
// reporting years and which year each subtotal carries.
TEST_P(ExportGolden, WholeFile) {
    const GoldenCase& c = GetParam();
    LoanRecord loan = test::MakeLoan({.Amount = c.amount,
                                      .Rate = c.rate,
                                      .NumPay = c.numPay,
                                      .Years = c.years,
                                      .Months = c.months,
                                      .Stmnth = c.stmnth,
                                      .Enmnth = c.enmnth,
                                      .Balloon = c.balloon});
    // Without a description the switch is off and the text becomes a marker, so a description
    // printed in spite of the switch would break the byte comparison.
    loan.Descsw = c.description ? SwitchYes : SwitchNo;
    loan.Description = c.description ? c.description : "unused";
    const std::string golden =
        ReadBytes(std::filesystem::path(EXPORT_GOLDEN_DIR) / (std::string(c.name) + ".wkt"));
    // An empty golden text stops the case here under its name, rather than failing a comparison
    // against the whole export.
    ASSERT_FALSE(golden.empty()) << c.name;
    EXPECT_EQ(ExportText(loan), golden);
}

// Month fields count from 0 for January. year-end-january therefore starts in November (10) and
// runs 1 year 3 months: fifteen monthly payments, the last in January (0).
INSTANTIATE_TEST_SUITE_P(
    ReportingYears, ExportGolden,
    testing::Values(
        // Last payment in January with year end January: nothing after the end line.
        GoldenCase{"year-end-january", 12, 1000, 12, 1, 3, 10, 0, 0, nullptr},
        // October to March: labelled with March's year; the partial last year with the year
        // its March would fall in. The description's quotes are doubled.
        GoldenCase{"october-to-march", 12, 1000, 12, 1, 3, 9, 2, 0, "Boat \"Marie\""},
        // Quarterly from May: subtotals after each fourth quarter, whatever the year end.
        GoldenCase{"quarterly", 4, 5000, 9, 2, 0, 4, 5, 0, nullptr},
        GoldenCase{"annual", 1, 5000, 8, 3, 0, 0, 11, 0, nullptr},
        GoldenCase{"balloon-first-year", 12, 1000, 12, 1, 0, 0, 11, 3, nullptr},
        GoldenCase{"six-months", 12, 1000, 12, 0, 6, 0, 11, 0, nullptr}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
        // Test names may hold only letters, digits and underscores, so the hyphens of the file
        // name are dropped.
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

class ExportFile : public testing::Test {
  protected:
    // The folder is emptied before use, so files from an earlier run cannot count towards the
    // empty-folder check below.
    void SetUp() override {
        // Each test its own folder: ctest runs them side by side.
        m_folder = std::filesystem::path(testing::TempDir()) /
                   (std::string("export-writer-") +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    std::filesystem::path m_folder;
};

TEST_F(ExportFile, ReplacesAnOldFileWithTheExport) {
    const auto path = m_folder / "loan.wkt";
    // The old contents are written first; the export must replace them entirely and leave none of
    // their bytes after its own.
    std::ofstream(path) << "old contents that are longer than nothing";
    LoanRecord loan;
    loan.CurrentFileName = "QUORVA.INI";
    // An empty string means the export was written.
    EXPECT_EQ(ExportSchedule(loan, path.string()), "");
    LoanRecord again;
    // A fresh loan's export matches the file, so CurrentFileName plays no part in the text, and
    // the next check shows the export leaves it unchanged.
    EXPECT_EQ(ReadBytes(path), ExportText(again));
    EXPECT_EQ(loan.CurrentFileName, "QUORVA.INI");
}

TEST_F(ExportFile, FailuresAreReportedAndWriteNothing) {
    LoanRecord loan;
    const std::string nowhere = (m_folder / "missing" / "loan.wkt").string();
    // A path in a folder that does not exist names that folder in the message; the folder is not
    // created, as the empty-folder count at the end shows.
    EXPECT_EQ(ExportSchedule(loan, nowhere), "Unable to Write\n " + nowhere + "\n\nThe folder " +
                                                 (m_folder / "missing").string() +
                                                 " does not exist");
    EXPECT_EQ(ExportSchedule(loan, m_folder.string()),
              "Unable to Write\n " + m_folder.string() + "\n\nIs a directory");

    const auto path = m_folder / "refused.wkt";
    loan.NumPay = 7;
    // Loan checks come with their own messages: 7 is not one of the allowed payment counts, and
    // Years 0 with the default Months of 0 leaves no payment.
    EXPECT_EQ(ExportSchedule(loan, path.string()), "Payments per year must be 1, 4, 12 or 24 !");
    loan.NumPay = 12;
    loan.Years = 0;
    EXPECT_EQ(ExportSchedule(loan, path.string()),
              "The term must have at least one payment: Years and Months cannot both be 0 !");
    // A refused loan creates neither the file nor any other entry in the folder.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder),
                            std::filesystem::directory_iterator()),
              0); // no temporary file left behind
}

} // namespace
} // namespace quorvane
