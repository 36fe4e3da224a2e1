// The readers of /proc/cpuinfo and /proc/meminfo and of version numbers, on samples of the
// machines Linux runs on.
#include "shell/ProcFiles.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Shortened samples: the lines that matter and a few that must not be taken for them.
constexpr const char* X86 = "processor\t: 0\n"
                            "vendor_id\t: GenuineIntel\n"
                            "cpu family\t: 6\n"
                            "model\t\t: 167\n"
                            "model name\t: Intel(R) Core(TM)   i7-1165G7 @ 2.80GHz\n"
                            "fpu\t\t: yes\n"
                            "fpu_exception\t: yes\n"
                            "flags\t\t: fpu vme de pse tsc msr\n"
                            "\n"
                            "processor\t: 1\n"
                            "model name\t: a second processor is not the first\n";
// The flags line holds fpu_x but not the word fpu by itself, and the FPU is expected to be absent,
// so a flag counts only as a whole word, not as the start of a longer one.
constexpr const char* X86WithoutFpu = "model name\t: Some 486SX\n"
                                      "flags\t\t: vme fpu_x fxsr\n";
// The name comes from the capitalised Processor line here, and the FPU is expected present
// although no line holds the word fpu.
constexpr const char* Arm32 = "Processor\t: ARMv7 Processor rev 10 (v7l)\n"
                              "Features\t: half thumb fastmult edsp neon vfpv3 tls\n"
                              "Hardware\t: Freescale i.MX6\n";
// The name is expected from the Model line, not from Hardware, even though Hardware comes first.
constexpr const char* RaspberryPi = "processor\t: 0\n"
                                    "BogoMIPS\t: 108.00\n"
                                    "Features\t: fp asimd evtstrm crc32 cpuid\n"
                                    "CPU part\t: 0xd08\n"
                                    "\n"
                                    "Hardware\t: BCM2835\n"
                                    "Model\t\t: Raspberry Pi 4 Model B Rev 1.4\n";
// No line names the processor, so the name is empty. Features has asimd but no fp, and the FPU is
// expected absent, while the Raspberry Pi sample with fp is expected to have one.
constexpr const char* ArmServer = "processor\t: 0\n"
                                  "Features\t: asimd evtstrm aes\n"
                                  "CPU implementer\t: 0x41\n";
// The name is the whole value of the lowercase cpu line, commas and parentheses included.
constexpr const char* Power = "processor\t: 0\n"
                              "cpu\t\t: POWER9 (raw), altivec supported\n"
                              "clock\t\t: 2300.000000MHz\n";
// The name is expected from uarch, not from isa, and the FPU is expected absent.
constexpr const char* RiscV = "processor\t: 0\n"
                              "isa\t\t: rv64imafdc\n"
                              "uarch\t\t: sifive,u74-mc\n";
// The name is expected from cpu model; system type, which comes first, is passed over.
constexpr const char* Mips = "system type\t\t: Atheros AR9330\n"
                             "cpu model\t\t: MIPS 24Kc V7.4\n";

// Name becomes the test's suffix through the naming lambda, and Processor "" stands for no name
// found.
struct CpuCase {
    const char* Name;
    const char* CpuInfo;
    const char* Processor;
    bool Fpu;
};

class CpuInfo : public testing::TestWithParam<CpuCase> {};

TEST_P(CpuInfo, NamesTheProcessorAndItsFloatingPointUnit) {
    // In the X86 case the sample has three spaces after Core(TM) and the expected name has one, so
    // runs of spaces are collapsed. The second processor's model name is ignored, so the first
    // match wins.
    EXPECT_EQ(ProcessorName(GetParam().CpuInfo), GetParam().Processor);
    EXPECT_EQ(HasFloatingPointUnit(GetParam().CpuInfo), GetParam().Fpu);
}

// gtest requires each Name to be unique and made only of letters, digits and underscores, because
// it becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Machines, CpuInfo,
    testing::Values(CpuCase{"X86", X86, "Intel(R) Core(TM) i7-1165G7 @ 2.80GHz", true},
                    CpuCase{"X86WithoutFpu", X86WithoutFpu, "Some 486SX", false},
                    CpuCase{"Arm32", Arm32, "ARMv7 Processor rev 10 (v7l)", true},
                    CpuCase{"RaspberryPi", RaspberryPi, "Raspberry Pi 4 Model B Rev 1.4", true},
                    CpuCase{"ArmServerNamesNone", ArmServer, "", false},
                    CpuCase{"Power", Power, "POWER9 (raw), altivec supported", false},
                    CpuCase{"RiscV", RiscV, "sifive,u74-mc", false},
                    CpuCase{"Mips", Mips, "MIPS 24Kc V7.4", false}, CpuCase{"Empty", "", "", false},
                    CpuCase{"NoColons", "model name Intel\nflags fpu\n", "", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MemInfo, ReadsTheKilobytesOfAKey) {
    // The sample mixes a key that another key starts with (MemTotalExtra), a value without a kB
    // unit, a value that is not a number, and one too large for a 64-bit integer.
    constexpr const char* MemInfo = "MemTotal:       16318460 kB\n"
                                    "MemFree:         1223344 kB\n"
                                    "MemAvailable:    9876543 kB\n"
                                    "HugePages_Total:       0\n"
                                    "MemTotalExtra:         7 kB\n"
                                    "Broken:         lots kB\n"
                                    "Huge:  99999999999999999999999 kB\n";
    // The result is 16318460, not the 7 of MemTotalExtra, so the key must match whole.
    EXPECT_EQ(MemInfoKilobytes(MemInfo, "MemTotal"), 16318460u);
    EXPECT_EQ(MemInfoKilobytes(MemInfo, "MemAvailable"), 9876543u);
    // A line without kB is still read: HugePages_Total gives 0, not nullopt.
    EXPECT_EQ(MemInfoKilobytes(MemInfo, "HugePages_Total"), 0u);
    EXPECT_EQ(MemInfoKilobytes(MemInfo, "SwapTotal"), std::nullopt);
    EXPECT_EQ(MemInfoKilobytes(MemInfo, "Broken"), std::nullopt);
    // The value has 23 digits, beyond the roughly 1.8e19 a 64-bit unsigned holds, and is expected
    // to give nullopt rather than a wrapped number.
    EXPECT_EQ(MemInfoKilobytes(MemInfo, "Huge"), std::nullopt);
    EXPECT_EQ(MemInfoKilobytes("", "MemTotal"), std::nullopt);
}

// Only the first two numbers are taken: 6.1.0-18-amd64 gives 6 and 1, and a trailing newline is
// allowed. The text must start with a digit (v6.1 and -6.1 fail), a minor number is required (6
// and 6. fail), and 99999999999 is more than a 32-bit unsigned holds.
TEST(VersionNumbers, TakeTheFirstTwoNumbers) {
    const struct {
        const char* Text;
        std::optional<std::pair<unsigned, unsigned>> Version;
    } rows[] = {
        {"6.1.0-18-amd64", std::pair(6u, 1u)},
        {"6.4.2", std::pair(6u, 4u)},
        {"5.10", std::pair(5u, 10u)},
        {"2.6.32-754.el6.x86_64\n", std::pair(2u, 6u)},
        {"6", std::nullopt},
        {"6.", std::nullopt},
        {"6.x", std::nullopt},
        {"v6.1", std::nullopt},
        {"-6.1", std::nullopt},
        {"", std::nullopt},
        {"99999999999.1", std::nullopt},
    };
    for (const auto& row : rows) {
        const auto version = LeadingVersion(row.Text);
        // ASSERT_EQ returns from the test on a mismatch, so row.Version is dereferenced below only
        // when both sides hold a value.
        ASSERT_EQ(version.has_value(), row.Version.has_value()) << row.Text;
        if (version) {
            EXPECT_EQ(version->Major, row.Version->first) << row.Text;
            EXPECT_EQ(version->Minor, row.Version->second) << row.Text;
        }
    }
}

} // namespace
} // namespace quorvane
