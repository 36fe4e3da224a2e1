/*
 * Tests ReplaceFile, which writes new contents over a target through a hidden temporary file
 * beside it, and IsReadOnlyFile. Each test gets an empty folder named after itself. Names lists
 * that folder sorted, so any leftover file shows up in the comparison. The cases cover clearing
 * leftovers from earlier writes, names too long to extend, and read-only targets reached through a
 * symbolic link.
 */
#include "engine/FileReplace.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

class FileReplaceTest : public testing::Test {
  protected:
    void SetUp() override {
        // The folder name comes from the running test, and anything left in it by an earlier run
        // is removed first.
        m_folder = fs::path(testing::TempDir()) /
                   testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    // Sorted so the comparison does not depend on directory order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_folder;
};

// A write killed before its rename leaves a hidden temporary file; the next write of the same
// target removes it, but nothing a live writer still holds and nothing that is not ours.
TEST_F(FileReplaceTest, TheNextWriteRemovesLeftoversOfKilledWrites) {
    // Only the first two are leftovers of LOAN.AMT to remove. The third is locked, abc12 is one
    // character shorter than the others, OTHER.AMT belongs to another target, and the last two are
    // not hidden.
    for (const char* name : {".LOAN.AMT.quorvane-abc123", ".LOAN.AMT.quorvane-Zz9Zz9",
                             ".LOAN.AMT.quorvane-held00", ".LOAN.AMT.quorvane-abc12",
                             ".OTHER.AMT.quorvane-abc123", "LOAN.AMT.backup", "LOAN.AMT.Ab12Cd"}) {
        std::ofstream(Path(name)) << "left";
    }
    const int held = ::open(Path(".LOAN.AMT.quorvane-held00").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // An exclusive flock marks this temporary file as still in use, so the write must leave it.
    ASSERT_EQ(::flock(held, LOCK_EX), 0); // a write still running in another process

    ASSERT_TRUE(ReplaceFile(Path("LOAN.AMT"), "new").Written);
    ::close(held);
    EXPECT_EQ(ReadBytes(Path("LOAN.AMT")), "new");
    // Only the two matching leftovers are gone, and the new LOAN.AMT sits beside the rest.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{".LOAN.AMT.quorvane-abc12", ".LOAN.AMT.quorvane-held00",
                                        ".OTHER.AMT.quorvane-abc123", "LOAN.AMT", "LOAN.AMT.Ab12Cd",
                                        "LOAN.AMT.backup"}));
}

TEST_F(FileReplaceTest, LongNamesStillGetATemporaryFile) {
    // A 250-character name leaves little room for the dot and suffix of a temporary name. Both
    // writes still succeed and leave no extra file.
    const std::string name(250, 'n');
    ASSERT_TRUE(ReplaceFile(Path(name), "x").Written);
    ASSERT_TRUE(ReplaceFile(Path(name), "y").Written);
    EXPECT_EQ(ReadBytes(Path(name)), "y");
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

TEST_F(FileReplaceTest, ReadOnlyFilesAreReplacedOnlyWhenAllowed) {
    std::ofstream(Path("locked")) << "old";
    fs::permissions(Path("locked"), fs::perms::owner_read | fs::perms::group_read);
    ASSERT_EQ(::symlink("locked", Path("link").c_str()), 0);
    // The check follows the link to the file it points at, and a missing file does not count as
    // read-only.
    EXPECT_TRUE(IsReadOnlyFile(Path("locked")));
    EXPECT_TRUE(IsReadOnlyFile(Path("link")));
    EXPECT_FALSE(IsReadOnlyFile(Path("none")));

    // Without permission, writing through the link is refused and the target keeps its contents.
    const FileWrite refused = ReplaceFile(Path("link"), "new");
    EXPECT_FALSE(refused.Written);
    EXPECT_EQ(refused.Problem, "The file is read-only");
    EXPECT_EQ(ReadBytes(Path("locked")), "old");

    // With ReadOnlyFiles::Replace the target behind the link gets the new contents and keeps its
    // permissions, and the link itself stays a link.
    EXPECT_TRUE(ReplaceFile(Path("link"), "new", ReadOnlyFiles::Replace).Written);
    EXPECT_EQ(ReadBytes(Path("locked")), "new");
    EXPECT_EQ(fs::status(Path("locked")).permissions(),
              fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(fs::is_symlink(Path("link")));
}

} // namespace
} // namespace quorvane
