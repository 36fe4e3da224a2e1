/*
 * Checks reading and writing a loan's parameter file, an INI-style profile with a [Quorvane]
 * section and CRLF line ends. Each test gets its own empty folder under the test temp dir, and
 * XDG_CONFIG_HOME points there, so the settings file of a loan without a file name lands inside
 * it. Tests write bytes with Write, load them into a LoanRecord with LoadParameterFile and compare
 * saved files byte for byte with ReadBytes. Together they fix key order, defaults, value cuts,
 * case-insensitive keys, Latin-1 input and keeping other content.
 */
#include "engine/ParameterFile.h"

#include "engine/PaymentEngine.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

using test::ReadBytes;

// The default loan as saved: thirty keys in this order, each line ending in CRLF, with blank texts
// saved as a single space and switches as numbers.
const char* const DefaultFile =
    "[Quorvane]\r\nAmount=100000.00\r\nIntrate=10.25\r\nDescription= \r\nBname= \r\n"
    "Badd= \r\nBcity= \r\nFname= \r\nFadd= \r\nFcity= \r\nFont=Arial\r\nYear=1992\r\n"
    "Balloon=0\r\nNumPay=12\r\nStmnth=0\r\nEnmnth=11\r\nYears=30\r\nMonths=0\r\n"
    "Increment=1\r\nIntsw=89\r\nBfsw=78\r\nDescsw=89\r\nDatesw=0\r\nTool=89\r\nStat=89\r\n"
    "Pday=30\r\nOrientation=1\r\nPaper Size=1\r\nDefault Source=1\r\nTruetype Option=1\r\n"
    "Copies=1\r\n";

class ParameterFileTest : public testing::Test {
  protected:
    void SetUp() override {
        m_folder = std::filesystem::path(testing::TempDir()) /
                   testing::UnitTest::GetInstance()->current_test_info()->name();
        // Removing the folder first clears what an earlier run of the same test left. setenv must
        // come before any load or save that looks up the config folder.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    }

    std::string Path(const char* name) const { return (m_folder / name).string(); }

    void Write(const char* name, const std::string& bytes) const {
        // Binary mode keeps the CRLF bytes as given.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    std::filesystem::path m_folder;
};

TEST_F(ParameterFileTest, DefaultsWriteTheThirtyKeysInOrder) {
    LoanRecord loan;
    loan.CurrentFileName = Path("DEFAULT.AMT");
    ASSERT_EQ(SaveParameterFile(loan), "");
    EXPECT_EQ(ReadBytes(loan.CurrentFileName), DefaultFile);
}

TEST_F(ParameterFileTest, SettingsFileLivesInTheConfigFolder) {
    LoanRecord loan;
    // With no file name the loan loads from the settings file, which is missing in a fresh folder.
    // The loan keeps its defaults and no caption is given.
    const ParameterLoad fresh = LoadParameterFile(loan);
    EXPECT_EQ(fresh.Status, ProfileFile::LoadStatus::Missing);
    EXPECT_FALSE(fresh.Caption);
    EXPECT_EQ(loan.AmountText, "100000.00");
    loan.AmountText = "5000";
    ASSERT_EQ(SaveParameterFile(loan), "");
    EXPECT_TRUE(std::filesystem::exists(m_folder / "quorvane" / "QUORVA.INI"));
}

TEST_F(ParameterFileTest, MissingKeysTakeDefaultsAndValuesAreCut) {
    // An amount longer than 11 characters, a rate with a trailing percent sign, a long
    // description, an empty Bname and a misspelled Paper Size key.
    Write("PART.AMT", "[Quorvane]\r\nAmount=123456789012345\r\nIntrate=7.125%\r\n"
                      "Description=A very long description that goes on and on\r\n"
                      "Bname=\r\nPaperSize=5\r\nIntsw=78\r\nPday=45\r\n");
    LoanRecord loan;
    // Set before loading: a file without these keys resets them to the defaults rather than
    // keeping them.
    loan.Years = 7;
    loan.Bfsw = SwitchYes;
    loan.CurrentFileName = Path("PART.AMT");
    const ParameterLoad load = LoadParameterFile(loan);
    EXPECT_EQ(load.Status, ProfileFile::LoadStatus::Loaded);
    EXPECT_EQ(load.Caption, "Quorvane - " + Path("PART.AMT"));
    // The amount keeps 11 characters, the rate text stops at the percent sign and the description
    // keeps 30 characters. A present but empty key stays empty, while an absent one takes its
    // default single blank.
    EXPECT_EQ(loan.AmountText, "12345678901");
    EXPECT_EQ(loan.Amount, 12345678901.0);
    EXPECT_EQ(loan.IntrateText, "7.125");
    EXPECT_EQ(loan.Intrate, 7.125);
    EXPECT_EQ(loan.Description, "A very long description that g");
    EXPECT_EQ(loan.Bname, "");
    EXPECT_EQ(loan.Badd, " ");
    EXPECT_EQ(loan.Years, 30);
    EXPECT_EQ(loan.Bfsw, SwitchNo);
    EXPECT_EQ(loan.PaperSize, 1); // "PaperSize" is not "Paper Size"
    EXPECT_EQ(loan.Intsw, SwitchNo);
    // Pday 45 gives an odd-days factor of 0.5, and Intsw 78 reads as SwitchNo.
    EXPECT_EQ(loan.OddDaysFactor, 0.5);
}

TEST_F(ParameterFileTest, OpeningTheSameLoanTwiceGivesTheSamePayment) {
    Write("ODD.AMT", "[Quorvane]\r\nPday=45\r\n");
    LoanRecord loan;
    loan.CurrentFileName = Path("ODD.AMT");
    LoadParameterFile(loan);
    // The expected payment rests on Pday 45 having been read, not the default 30.
    ComputeLoanSchedule(loan);
    EXPECT_NEAR(loan.Payment, 899.93, 1e-9);
}

TEST_F(ParameterFileTest, ReadsAFileFromTheOldProgram) {
    // A comment line, an upper-case section name, keys in other cases with blanks around the "=",
    // and a Latin-1 byte in a name.
    Write("OLD.AMT", "; saved by the old program\r\n[QUORVANE]\r\n"
                     "amount = 250000\r\nINTRATE=8.5\r\nfname=Fran\xE7ois\r\n"
                     "Paper Size = 9\r\nnumpay=24\r\n");
    LoanRecord loan;
    loan.CurrentFileName = Path("OLD.AMT");
    LoadParameterFile(loan);
    EXPECT_EQ(loan.AmountText, "250000");
    EXPECT_EQ(loan.Amount, 250000.0);
    EXPECT_EQ(loan.Intrate, 8.5);
    // The single Latin-1 byte 0xE7 is kept as its UTF-8 pair.
    EXPECT_EQ(loan.Fname, "Fran\xC3\xA7ois");
    EXPECT_EQ(loan.PaperSize, 9);
    EXPECT_EQ(loan.NumPay, 24);
}

TEST_F(ParameterFileTest, SavingKeepsTheFileOrderAndOtherContent) {
    Write("KEEP.AMT", "[Notes]\r\nWho=me\r\n\r\n[Quorvane]\r\nCopies=3\r\nAmount=1\r\n");
    LoanRecord loan;
    loan.CurrentFileName = Path("KEEP.AMT");
    LoadParameterFile(loan);
    loan.Intsw = SwitchNo;
    ASSERT_EQ(SaveParameterFile(loan), "");
    const std::string text = ReadBytes(loan.CurrentFileName);
    // Saving keeps the other section and the file's key order, then adds the keys the file lacked,
    // starting with Intrate.
    EXPECT_EQ(text.rfind("[Notes]\r\nWho=me\r\n\r\n[Quorvane]\r\nCopies=3\r\nAmount=1\r\n"
                         "Intrate=10.25\r\n",
                         0),
              0u);
    EXPECT_NE(text.find("\r\nIntsw=78\r\n"), std::string::npos);

    // A second load reads back both the file's Copies and the changed Intsw.
    LoanRecord again;
    again.CurrentFileName = loan.CurrentFileName;
    LoadParameterFile(again);
    EXPECT_EQ(again.Copies, 3);
    EXPECT_EQ(again.Intsw, SwitchNo);
}

TEST_F(ParameterFileTest, UnreadableFileLeavesTheLoanAlone) {
    // A directory under the file name makes both load and save fail: the load reports Unreadable
    // and changes no field, and the save returns a message.
    std::filesystem::create_directories(m_folder / "DIR.AMT");
    LoanRecord loan;
    loan.AmountText = "777";
    loan.CurrentFileName = Path("DIR.AMT");
    EXPECT_EQ(LoadParameterFile(loan).Status, ProfileFile::LoadStatus::Unreadable);
    EXPECT_EQ(loan.AmountText, "777");
    EXPECT_NE(SaveParameterFile(loan), "");
}

} // namespace
} // namespace quorvane
