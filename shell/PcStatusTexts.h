// Everything PC Status shows, as the texts of its fields, gathered once from a MachineSource
// when the dialog opens. The fields keep their places and formats; on Linux each holds the
// true counterpart of what a DOS machine reported there:
//   405 the processor's name (/proc/cpuinfo)
//   406 the memory, in kilobytes (MemTotal of /proc/meminfo)
//   418 the memory programs can still have, in kilobytes (MemAvailable)
//   407 parallel ports (/sys/class/parport)
//   408 serial ports that are there (/sys/class/tty)
//   416 "YES" when the processor has a floating-point unit
//   414 "YES" when a joystick is plugged in (/sys/class/input)
//   409 the kernel's version and 415 Qt's, "%d.%d", where DOS and Windows stood
//   410 the number of mounted file systems and 411 the working folder, where the drives stood
//   412 PATH
//   413 the disk table (DiskTable.h)
// Figures are 64-bit and unsigned; a fact that cannot be read leaves its field empty.
#pragma once

#include "shell/DiskTable.h"
#include "shell/MachineSource.h"
#include "shell/ProcFiles.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

struct PcStatusTexts {
    std::string MachineType;    // 405
    std::string StandardMemory; // 406
    std::string FreeMemory;     // 418
    std::string ParallelPorts;  // 407
    std::string SerialPorts;    // 408
    std::string Coprocessor;    // 416
    std::string GamePort;       // 414
    std::string KernelVersion;  // 409
    std::string ToolkitVersion; // 415
    std::string FileSystems;    // 410
    std::string CurrentFolder;  // 411
    std::string Path;           // 412
    DiskTable Disks;            // 413 and its heading
};

// `toolkitVersion` is the version of the Qt the program runs with ("6.4.2").
PcStatusTexts GatherPcStatus(const MachineSource& machine, std::string_view toolkitVersion);

// The fields' formats.
std::string MemoryText(std::uint64_t kilobytes);                      // "%uK"
std::string FreeMemoryText(std::uint64_t kilobytes);                  // "%5ldK"
std::string YesNoText(bool yes);                                      // "YES" or "NO "
std::string VersionText(const std::optional<VersionNumber>& version); // "%d.%d"

} // namespace quorvane
