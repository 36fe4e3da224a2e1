// Readers of the kernel's text files: the processor's name and features (/proc/cpuinfo), the
// memory figures (/proc/meminfo) and version numbers ("6.1.0-18-amd64"). Each takes the file's
// text, so tests give them samples from every kind of machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The processor's name as cpuinfo gives it, with runs of blanks made one; empty when the text
// names none. x86 machines name it in "model name"; older ARM kernels in "Processor", MIPS in
// "cpu model", POWER in "cpu", RISC-V in "uarch"; a Raspberry Pi names its board in "Model",
// other boards in "Hardware". The first of these, in that order, wins.
std::string ProcessorName(std::string_view cpuinfo);

// True when cpuinfo lists a floating-point unit among the processor's features: "fpu" in the
// x86 "flags", "fp" or a "vfp..." in the ARM "Features".
bool HasFloatingPointUnit(std::string_view cpuinfo);

// The figure of `key` ("MemTotal") in meminfo, in kilobytes; nullopt when the key is missing
// or its figure is not a number that fits.
std::optional<std::uint64_t> MemInfoKilobytes(std::string_view meminfo, std::string_view key);

// `text` without the blanks, tabs and line ends around it: a /sys file's one value.
std::string_view TrimmedValue(std::string_view text);

struct VersionNumber {
    unsigned Major = 0;
    unsigned Minor = 0;
};

// The first two numbers of a version text: "6.1.0-18-amd64" gives 6 and 1, "6.4.2" 6 and 4;
// nullopt unless it starts with a number, a dot and a number.
std::optional<VersionNumber> LeadingVersion(std::string_view text);

} // namespace quorvane
