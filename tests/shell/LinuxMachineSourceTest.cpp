// The running system as PC Status reads it: real files, folders and statvfs.
#include "shell/LinuxMachineSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

TEST(LinuxMachineSource, ReadsFilesFoldersAndSpace) {
    // A folder of its own: other test runs may share the temporary folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "pcstatus-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::ofstream(folder / "b") << "second";
    std::ofstream(folder / "a") << "first\nline";

    const LinuxMachineSource machine;
    EXPECT_EQ(machine.fileText((folder / "a").string()), "first\nline");
    EXPECT_EQ(machine.fileText((folder / "missing").string()), std::nullopt);
    EXPECT_EQ(machine.folderEntries(folder.string()), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(machine.folderEntries((folder / "missing").string()).empty());

    // The kernel's files report no size and are still read whole.
    const auto meminfo = machine.fileText("/proc/meminfo");
    ASSERT_TRUE(meminfo);
    EXPECT_NE(meminfo->find("MemTotal:"), std::string::npos);

    const auto space = machine.space(folder.string());
    ASSERT_TRUE(space);
    EXPECT_GT(space->Blocks, 0u);
    EXPECT_GT(space->BlockSize, 0u);
    EXPECT_LE(space->AvailableBlocks, space->Blocks);
    EXPECT_EQ(machine.space((folder / "missing").string()), std::nullopt);

    ::setenv("QUORVANE_TEST_VALUE", "x:y", 1);
    EXPECT_EQ(machine.environment("QUORVANE_TEST_VALUE"), "x:y");
    ::unsetenv("QUORVANE_TEST_VALUE");
    EXPECT_EQ(machine.environment("QUORVANE_TEST_VALUE"), std::nullopt);
    EXPECT_EQ(machine.workingFolder(), std::filesystem::current_path().string());
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace quorvane
