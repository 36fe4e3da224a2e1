/*
 * Tests how WindowPosition keeps a window's top-left point in an INI-style file. Load reads X and
 * Y from its own section and takes the fallback for each edge it can't find. Save writes them back
 * and returns an empty string on success and a message otherwise. Each test works in a fresh
 * folder, and files are written and read as raw bytes so the CRLF line ends compare exactly.
 */
#include "calc/WindowPosition.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

using test::ReadBytes;

// A folder of its own for each test.
std::filesystem::path Folder() {
    // The test's name keeps the folder apart from other tests. Removing it first drops what an
    // earlier run left, so a stale WIN.INI can't change the result.
    const auto folder = std::filesystem::path(testing::TempDir()) / "window-position" /
                        testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps the \r\n of the test texts exactly as written. The temporary stream is
    // flushed and closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Differs from every stored value in the rows so a fallback can be told apart: OnlyTheLeftEdge
// expects X from the file and Y = 20 from here.
constexpr WindowPoint Fallback{10, 20};

struct LoadCase {
    const char* Name;
    const char* File; // nullptr: no file
    WindowPoint Loaded;
};

class WindowPositionLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(WindowPositionLoad, TakesEachStoredEdgeOrTheFallbacks) {
    const auto path = Folder() / GetParam().Name / "WIN.INI";
    // Folder() makes only the test's folder, so the row's subfolder must exist before Write can
    // create the file inside it.
    std::filesystem::create_directories(path.parent_path());
    if (GetParam().File) {
        Write(path, GetParam().File);
    }
    const WindowPoint loaded = WindowPosition(path.string()).Load(Fallback);
    EXPECT_EQ(loaded.X, GetParam().Loaded.X);
    EXPECT_EQ(loaded.Y, GetParam().Loaded.Y);
}

// Section and key names match in any case and allow blanks around '='. Keys under another section
// are ignored. A value that isn't a number reads 0 rather than the fallback.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowPositionLoad,
    testing::Values(LoadCase{"NoFile", nullptr, Fallback},
                    LoadCase{"BothEdges", "[Quorvling]\r\nX=123\r\nY=45\r\n", {123, 45}},
                    LoadCase{"OnlyTheLeftEdge", "[Quorvling]\r\nX=123\r\n", {123, 20}},
                    LoadCase{"NamesInAnyCase", "[QUORVLING]\nx = -40\ny=7\n", {-40, 7}},
                    LoadCase{"AnotherProgramsSection", "[windows]\r\nX=1\r\nY=2\r\n", Fallback},
                    LoadCase{"NotANumberReadsZero", "[Quorvling]\r\nX=left\r\nY=9\r\n", {0, 9}}),
    [](const testing::TestParamInfo<LoadCase>& row) { return std::string(row.param.Name); });

// With a directory at the path, Load falls back and Save reports failure with a non-empty message,
// leaving the directory in place.
TEST(WindowPosition, AFolderWhereTheFileShouldBeGivesTheFallbackAndIsNotReplaced) {
    const auto path = Folder() / "WIN.INI";
    std::filesystem::create_directories(path);
    const WindowPosition position(path.string());
    const WindowPoint loaded = position.Load(Fallback);
    EXPECT_EQ(loaded.X, Fallback.X);
    EXPECT_EQ(loaded.Y, Fallback.Y);
    EXPECT_NE(position.Save({1, 2}), "");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Save creates the missing parent folder and a new section with CRLF line ends, and Load reads
// back what it wrote, negatives included.
TEST(WindowPosition, SaveMakesTheFolderAndTheSection) {
    const auto path = Folder() / "new" / "WIN.INI";
    const WindowPosition position(path.string());
    ASSERT_EQ(position.Save({-8, 300}), "");
    EXPECT_EQ(ReadBytes(path), "[Quorvling]\r\nX=-8\r\nY=300\r\n");
    const WindowPoint loaded = position.Load(Fallback);
    EXPECT_EQ(loaded.X, -8);
    EXPECT_EQ(loaded.Y, 300);
}

// Existing keys are rewritten where they stand, Y before X here. Other keys and sections are
// copied unchanged.
TEST(WindowPosition, SaveReplacesTheEdgesAndKeepsEverythingElse) {
    const auto path = Folder() / "WIN.INI";
    Write(path, "[windows]\r\ndevice=PDF,cups,lp\r\n\r\n[Quorvling]\r\nY=1\r\nX=2\r\nZ=3\r\n");
    ASSERT_EQ(WindowPosition(path.string()).Save({50, 60}), "");
    EXPECT_EQ(ReadBytes(path),
              "[windows]\r\ndevice=PDF,cups,lp\r\n\r\n[Quorvling]\r\nY=60\r\nX=50\r\nZ=3\r\n");
}

} // namespace
} // namespace quorvane
