// The list of recent loan files: its order and limit, what it keeps, and a list file written
// by hand or by another program.
#include "input/RecentFiles.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

// Each test gets its own new folder from mkdtemp, which is removed with its contents afterwards.
class RecentFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "recent-files-XXXXXX").string();
        // mkdtemp fills in the six X's in place, so it needs the string's writable buffer.
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        m_folder = name;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string file(const std::string& name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

TEST_F(RecentFilesTest, NewestFirstEachOnceAtMostFive) {
    RecentFiles recent(file("list"));
    EXPECT_TRUE(recent.entries().empty());
    for (const char* path : {"/l/a.AMT", "/l/b.AMT", "/l/c.AMT"}) {
        EXPECT_TRUE(recent.add(path));
    }
    EXPECT_EQ(recent.entries(), (Paths{"/l/c.AMT", "/l/b.AMT", "/l/a.AMT"}));
    // Adding a listed path moves it to the front instead of listing it twice.
    recent.add("/l/a.AMT");
    EXPECT_EQ(recent.entries(), (Paths{"/l/a.AMT", "/l/c.AMT", "/l/b.AMT"}));
    // Three more paths make six, and the oldest, b, falls off the end.
    for (const char* path : {"/l/d.AMT", "/l/e.AMT", "/l/f.AMT"}) {
        recent.add(path);
    }
    EXPECT_EQ(recent.entries(),
              (Paths{"/l/f.AMT", "/l/e.AMT", "/l/d.AMT", "/l/a.AMT", "/l/c.AMT"}));
    recent.remove("/l/d.AMT");
    // Removing a path that is not listed changes nothing.
    recent.remove("/l/not-listed.AMT");
    EXPECT_EQ(recent.entries(), (Paths{"/l/f.AMT", "/l/e.AMT", "/l/a.AMT", "/l/c.AMT"}));
    // The list file is rewritten after each change, one path per line, each line ending in LF.
    EXPECT_EQ(test::ReadBytes(file("list")), "/l/f.AMT\n/l/e.AMT\n/l/a.AMT\n/l/c.AMT\n");
}

TEST_F(RecentFilesTest, KeepsOnlyFullPathsOneLineCanHold) {
    RecentFiles recent(file("list"));
    recent.add("/l/kept.AMT");
    // add still returns true for the paths it drops: relative, empty, or holding a line break.
    for (const char* path : {"relative.AMT", "", "/l/two\nlines.AMT", "/l/cr\r.AMT"}) {
        EXPECT_TRUE(recent.add(path));
    }
    EXPECT_EQ(recent.entries(), (Paths{"/l/kept.AMT"}));
}

TEST_F(RecentFilesTest, ReadsAListWrittenElsewhere) {
    // CR LF ends, blank and relative lines, a repeat and more than five entries.
    std::ofstream(file("list"), std::ios::binary)
        << "/l/a.AMT\r\n\r\nnot/full.AMT\n/l/b.AMT\n/l/a.AMT\n/l/c.AMT\n/l/d.AMT\n/l/e.AMT\n"
           "/l/f.AMT\n/l/g.AMT";
    // Reading drops the CR, the blank and relative lines and the second a, then keeps the first
    // five, so f and g, the last without a line end, are left out.
    EXPECT_EQ(RecentFiles(file("list")).entries(),
              (Paths{"/l/a.AMT", "/l/b.AMT", "/l/c.AMT", "/l/d.AMT", "/l/e.AMT"}));
}

TEST_F(RecentFilesTest, AListThatCannotBeWrittenSaysSo) {
    // A plain file where a folder is needed makes the list unwritable; add returns false, and the
    // path is not kept in memory either.
    std::ofstream(file("not-a-folder")) << "x";
    RecentFiles recent(file("not-a-folder/list"));
    EXPECT_FALSE(recent.add("/l/a.AMT"));
    EXPECT_TRUE(recent.entries().empty());
}

TEST_F(RecentFilesTest, ListLivesInTheSettingsFolderByDefault) {
    // The variable is saved here and restored at the end, so later tests see the environment
    // unchanged.
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = previous ? previous : "";
    setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    RecentFiles recent;
    // With no path given, the list sits under XDG_CONFIG_HOME in quorvane/recent-files, and adding
    // an entry creates that folder.
    EXPECT_EQ(recent.listFile(), file("quorvane/recent-files"));
    EXPECT_TRUE(recent.add("/l/a.AMT"));
    EXPECT_EQ(test::ReadBytes(file("quorvane/recent-files")), "/l/a.AMT\n");
    if (previous) {
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

} // namespace
} // namespace quorvane
