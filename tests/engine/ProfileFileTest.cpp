/*
 * Checks the profile file: lookup of sections and keys without regard to case, defaults for what
 * is absent, edits that leave the rest of the text as it was, reading of old 8-bit and
 * byte-order-marked text, and saving and loading on disk. Text() writes lines ending in CR LF even
 * when the text read used LF alone.
 */
#include "engine/ProfileFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

using test::ReadBytes;

TEST(ProfileFile, LooksUpWithoutCaseAndReplacesInPlace) {
    ProfileFile profile;
    profile.SetText("; written by hand\r\n[Other]\r\nAmount=1\r\n\r\n[quorvane]\r\n"
                    "  AMOUNT = 250000 \r\nYears=15\r\n\r\n[Last]\r\nX=1\r\n");
    // The key matches across case and the spaces around it, and its value is trimmed, so AMOUNT =
    // 250000 reads as 250000; absent keys give the defaults passed in.
    EXPECT_EQ(profile.Value("Quorvane", "amount"), "250000");
    EXPECT_EQ(profile.Int("QUORVANE", "years", 30), 15);
    EXPECT_EQ(profile.Int("Quorvane", "Months", 4), 4);
    EXPECT_EQ(profile.String("Quorvane", "Bname", " ", 30), " ");

    profile.SetValue("Quorvane", "Amount", "300000");
    profile.SetValue("Quorvane", "Months", "2");
    profile.SetValue("New", "Key", "v");
    // A replaced key is rewritten as Key=value on its own line, a new key follows the section's
    // last entry before its blank line, and a new section is appended after a blank line; the
    // comment and other sections stay.
    EXPECT_EQ(profile.Text(), "; written by hand\r\n[Other]\r\nAmount=1\r\n\r\n[quorvane]\r\n"
                              "Amount=300000\r\nYears=15\r\nMonths=2\r\n\r\n[Last]\r\nX=1\r\n"
                              "\r\n[New]\r\nKey=v\r\n");
}

TEST(ProfileFile, ReadsOldEightBitFilesAndCutsByCharacters) {
    ProfileFile profile;
    profile.SetText("[Quorvane]\nFname=Jos\xE9 M\xFCller\n");
    // Bytes that are not UTF-8 are read as Latin-1 and returned as UTF-8, and String's limit
    // counts characters, so 4 keeps the two-byte é whole.
    EXPECT_EQ(profile.Value("Quorvane", "Fname"), "Jos\xC3\xA9 M\xC3\xBCller");
    EXPECT_EQ(profile.String("Quorvane", "Fname", "", 4), "Jos\xC3\xA9");
    profile.SetText("[Quorvane]\r\nFname=Jos\xC3\xA9\r\nEmpty=\r\n");
    EXPECT_EQ(profile.Value("Quorvane", "Fname"), "Jos\xC3\xA9");
    // A key present with an empty value gives an empty string, not the default.
    EXPECT_EQ(profile.String("Quorvane", "Empty", " ", 30), "");
}

// Found by the profile-file fuzzer: with two marks, the second hid the section and was dropped
// by the next save, so the same file read differently once saved.
TEST(ProfileFile, ByteOrderMarksAreNoPartOfTheText) {
    ProfileFile profile;
    profile.SetText("\xEF\xBB\xBF\xEF\xBB\xBF[Quorvane]\nAmount=5000\n");
    EXPECT_EQ(profile.Value("Quorvane", "Amount"), "5000");
    EXPECT_EQ(profile.Text(), "[Quorvane]\r\nAmount=5000\r\n");
}

TEST(ProfileFile, SavesThroughAReplacementFile) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "profile-save";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / "LOAN.AMT";
    ProfileFile profile;
    profile.SetValue("Quorvane", "Amount", "5");
    ASSERT_EQ(profile.Save(path.string()), "");
    EXPECT_EQ(ReadBytes(path), "[Quorvane]\r\nAmount=5\r\n");
    // Save returns an empty string on success, and the folder then holds the saved file alone, so
    // nothing written on the way is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);

    // A folder that does not exist makes Save return a message; a missing file and a path naming a
    // directory load with distinct statuses.
    EXPECT_NE(profile.Save((folder / "missing" / "LOAN.AMT").string()), "");
    ProfileFile missing;
    EXPECT_EQ(missing.Load((folder / "none.amt").string()), ProfileFile::LoadStatus::Missing);
    EXPECT_EQ(missing.Load(folder.string()), ProfileFile::LoadStatus::Unreadable);
}

} // namespace
} // namespace quorvane
