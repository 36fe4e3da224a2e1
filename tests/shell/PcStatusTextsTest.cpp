// The texts of PC Status: their formats, the disk table's columns with today's sizes, and the
// whole gathering on a machine of fixed facts.
#include "shell/PcStatusTexts.h"
#include "tests/shell/FakeMachine.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvane {
namespace {

constexpr std::uint64_t KiB = 1024;
constexpr std::uint64_t GiB = KiB * KiB * KiB;
constexpr std::uint64_t TiB = GiB * KiB;
constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();

TEST(PcStatusFormats, MemoryIsInKilobytesWithoutWrapping) {
    EXPECT_EQ(MemoryText(640), "640K");
    // 16 GiB and 6 TiB in kilobytes: past what 32 bits hold.
    EXPECT_EQ(MemoryText(16 * GiB / KiB), "16777216K");
    EXPECT_EQ(MemoryText(6 * TiB / KiB), "6442450944K");
    EXPECT_EQ(FreeMemoryText(12), "   12K");
    EXPECT_EQ(FreeMemoryText(0), "    0K");
    EXPECT_EQ(FreeMemoryText(5 * TiB / KiB), "5368709120K");
    EXPECT_EQ(YesNoText(true), "YES");
    EXPECT_EQ(YesNoText(false), "NO ");
    EXPECT_EQ(VersionText(VersionNumber{6, 1}), "6.1");
    EXPECT_EQ(VersionText(VersionNumber{5, 10}), "5.10");
    EXPECT_EQ(VersionText(std::nullopt), "");
}

TEST(DiskTable, BytesNeverWrap) {
    EXPECT_EQ(BytesOf(1048577, 4096), 4 * GiB + 4096); // past 32 bits
    EXPECT_EQ(BytesOf(536870912, 4096), 2 * TiB);      // past 41 bits
    EXPECT_EQ(BytesOf(Largest / 2, 4), Largest);
    EXPECT_EQ(BytesOf(Largest, 1), Largest);
    EXPECT_EQ(BytesOf(12345, 0), 0u);
}

TEST(DiskTable, ColumnsHoldTodaysSizesUnderTheirHeading) {
    const DiskTable table = FormatDiskTable({
        {"/", 2 * TiB, 4 * GiB + 4096},
        {"/boot/efi", 535805952, 0},
        {"/mnt/\xc3\xa9t\xc3\xa9", 999 * TiB, 3 * GiB}, // "/mnt/été": 8 characters, 10 bytes
    });
    EXPECT_EQ(table.Heading, "Mount Point      Total Space       Free Space");
    EXPECT_EQ(table.Text, "/              2199023255552       4294971392\n"
                          "/boot/efi          535805952                0\n"
                          "/mnt/\xc3\xa9t\xc3\xa9     1098412116148224       3221225472\n");

    // A long mount point widens its column for every line; a control character in it cannot
    // break the lines.
    const DiskTable wide =
        FormatDiskTable({{"/media/someone/Backup 2024", 1, 2}, {"/a\tb\nc", 3, 4}});
    EXPECT_EQ(wide.Heading, "Mount Point                     Total Space       Free Space");
    EXPECT_EQ(wide.Text, "/media/someone/Backup 2024                1                2\n"
                         "/a?b?c                                    3                4\n");
    // The largest figure there is still fits, one column wider.
    EXPECT_EQ(FormatDiskTable({{"/", Largest, Largest}}).Text,
              "/            18446744073709551615  18446744073709551615\n");
    EXPECT_EQ(FormatDiskTable({}).Text, "");
}

// A desktop with one serial port behind ttyS0, a placeholder ttyS1, a USB serial adapter, a
// printer port, a joystick, two disks (one of them not answering) and a tmpfs.
test::FakeMachine Desktop() {
    test::FakeMachine machine;
    machine.Files["/proc/cpuinfo"] = "model name\t: AMD Ryzen 7 5800X 8-Core Processor\n"
                                     "flags\t\t: fpu vme de\n";
    machine.Files["/proc/meminfo"] = "MemTotal:       32768000 kB\n"
                                     "MemFree:         1000000 kB\n"
                                     "MemAvailable:   20000000 kB\n";
    machine.Folders["/sys/class/parport"] = {"parport0"};
    machine.Folders["/sys/class/tty"] = {"console", "tty0",  "tty1",  "ttyACM0",
                                         "ttyS0",   "ttyS1", "ttyS2", "ttyUSB0"};
    machine.Files["/sys/class/tty/ttyS0/type"] = "4\n";
    machine.Files["/sys/class/tty/ttyS1/type"] = "0\n";
    machine.Files["/sys/class/tty/ttyS2/type"] = "\n";
    machine.Folders["/sys/class/input"] = {"event0", "event1", "input0", "js0", "mice"};
    machine.Files["/proc/sys/kernel/osrelease"] = "6.1.0-18-amd64\n";
    machine.Files["/proc/filesystems"] = "nodev\tproc\nnodev\ttmpfs\n\text4\n\tvfat\n";
    machine.Files["/proc/self/mountinfo"] = "22 28 0:21 / /proc rw - proc proc rw\n"
                                            "28 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw\n"
                                            "29 28 0:24 / /run rw - tmpfs tmpfs rw\n"
                                            "41 28 259:1 / /boot/efi rw - vfat /dev/nvme0n1p1 rw\n"
                                            "42 28 8:1 / /media/gone rw - ext4 /dev/sda1 rw\n";
    machine.Spaces["/"] = {536870912, 262144000, 4096};
    machine.Spaces["/boot/efi"] = {130812, 129286, 4096};
    machine.Spaces["/run"] = {100, 50, 4096};
    machine.Environment["PATH"] = "/usr/local/bin:/usr/bin:/bin";
    machine.WorkingFolder = "/home/ann/loans";
    return machine;
}

TEST(GatherPcStatus, ShowsEveryFactOfTheMachine) {
    const PcStatusTexts texts = GatherPcStatus(Desktop(), "6.4.2");
    EXPECT_EQ(texts.MachineType, "AMD Ryzen 7 5800X 8-Core Processor");
    EXPECT_EQ(texts.StandardMemory, "32768000K");
    EXPECT_EQ(texts.FreeMemory, "20000000K");
    EXPECT_EQ(texts.ParallelPorts, "1");
    EXPECT_EQ(texts.SerialPorts, "3"); // ttyS0, ttyACM0, ttyUSB0
    EXPECT_EQ(texts.Coprocessor, "YES");
    EXPECT_EQ(texts.GamePort, "YES");
    EXPECT_EQ(texts.KernelVersion, "6.1");
    EXPECT_EQ(texts.ToolkitVersion, "6.4");
    EXPECT_EQ(texts.FileSystems, "5");
    EXPECT_EQ(texts.CurrentFolder, "/home/ann/loans");
    EXPECT_EQ(texts.Path, "/usr/local/bin:/usr/bin:/bin");
    EXPECT_EQ(texts.Disks.Text, "/              2199023255552    1073741824000\n"
                                "/boot/efi          535805952        529555456\n");
}

TEST(GatherPcStatus, OlderKernelsAndBareMachines) {
    // Without MemAvailable the free memory is the unused memory; without a processor name the
    // architecture stands in.
    test::FakeMachine old;
    old.Files["/proc/meminfo"] = "MemTotal: 2048 kB\nMemFree: 0 kB\n";
    old.Files["/proc/cpuinfo"] = "processor\t: 0\nFeatures\t: asimd\n";
    old.Files["/proc/sys/kernel/arch"] = "aarch64\n";
    const PcStatusTexts texts = GatherPcStatus(old, "6.4.2");
    EXPECT_EQ(texts.FreeMemory, "    0K");
    EXPECT_EQ(texts.MachineType, "aarch64");
    EXPECT_EQ(texts.Coprocessor, "NO ");

    // Nothing readable: empty fields, no ports, an empty table; nothing made up.
    const PcStatusTexts bare = GatherPcStatus(test::FakeMachine(), "");
    for (const std::string* field :
         {&bare.MachineType, &bare.StandardMemory, &bare.FreeMemory, &bare.KernelVersion,
          &bare.ToolkitVersion, &bare.CurrentFolder, &bare.Path, &bare.Disks.Text}) {
        EXPECT_EQ(*field, "");
    }
    EXPECT_EQ(bare.ParallelPorts, "0");
    EXPECT_EQ(bare.SerialPorts, "0");
    EXPECT_EQ(bare.FileSystems, "0");
    EXPECT_EQ(bare.GamePort, "NO ");
    EXPECT_EQ(bare.Disks.Heading, "Mount Point      Total Space       Free Space");
}

} // namespace
} // namespace quorvane
