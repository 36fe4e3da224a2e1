#include "shell/PcStatusTexts.h"

#include "engine/TextFormat.h"
#include "shell/MountTable.h"

#include <algorithm>

namespace quorvane {
namespace {

std::string FileOrEmpty(const MachineSource& machine, const std::string& path) {
    return machine.fileText(path).value_or(std::string());
}

std::size_t CountEntries(const MachineSource& machine, const std::string& folder,
                         std::string_view prefix) {
    const auto names = machine.folderEntries(folder);
    return static_cast<std::size_t>(
        std::count_if(names.begin(), names.end(),
                      [prefix](const std::string& name) { return name.starts_with(prefix); }));
}

// The kernel keeps a few ttyS entries whether or not a port is there; those it found no port
// behind have type 0. USB serial adapters have no type and are always there.
std::size_t CountSerialPorts(const MachineSource& machine) {
    const std::string folder = "/sys/class/tty";
    std::size_t count = 0;
    for (const std::string& name : machine.folderEntries(folder)) {
        if (name.starts_with("ttyUSB") || name.starts_with("ttyACM")) {
            ++count;
            continue;
        }
        const auto type = machine.fileText(folder + "/" + name + "/type");
        if (type && !TrimmedValue(*type).empty() && TrimmedValue(*type) != "0") {
            ++count;
        }
    }
    return count;
}

std::string CountText(std::size_t count) {
    return Format("%zu", count);
}

DiskTable Disks(const MachineSource& machine, const std::vector<Mount>& mounts) {
    const auto deviceless = DevicelessTypes(FileOrEmpty(machine, "/proc/filesystems"));
    std::vector<DiskSpace> disks;
    for (const Mount& mount : DiskMounts(mounts, deviceless)) {
        // A disk that does not answer is left out.
        if (const auto space = machine.space(mount.MountPoint)) {
            disks.push_back({mount.MountPoint, BytesOf(space->Blocks, space->BlockSize),
                             BytesOf(space->AvailableBlocks, space->BlockSize)});
        }
    }
    return FormatDiskTable(disks);
}

} // namespace

std::string MemoryText(std::uint64_t kilobytes) {
    return Format("%lluK", static_cast<unsigned long long>(kilobytes));
}

std::string FreeMemoryText(std::uint64_t kilobytes) {
    // No precision: "%5.0ld" would print nothing at all for 0.
    return Format("%5lluK", static_cast<unsigned long long>(kilobytes));
}

std::string YesNoText(bool yes) {
    return yes ? "YES" : "NO ";
}

std::string VersionText(const std::optional<VersionNumber>& version) {
    return version ? Format("%u.%u", version->Major, version->Minor) : std::string();
}

PcStatusTexts GatherPcStatus(const MachineSource& machine, std::string_view toolkitVersion) {
    PcStatusTexts texts;
    const std::string cpuinfo = FileOrEmpty(machine, "/proc/cpuinfo");
    texts.MachineType = ProcessorName(cpuinfo);
    if (texts.MachineType.empty()) {
        // Some ARM kernels name no processor at all; the architecture is still true.
        texts.MachineType = TrimmedValue(FileOrEmpty(machine, "/proc/sys/kernel/arch"));
    }

    const std::string meminfo = FileOrEmpty(machine, "/proc/meminfo");
    if (const auto total = MemInfoKilobytes(meminfo, "MemTotal")) {
        texts.StandardMemory = MemoryText(*total);
    }
    // What programs can still have; kernels before 3.14 only tell the memory left unused.
    auto available = MemInfoKilobytes(meminfo, "MemAvailable");
    if (!available) {
        available = MemInfoKilobytes(meminfo, "MemFree");
    }
    if (available) {
        texts.FreeMemory = FreeMemoryText(*available);
    }

    texts.ParallelPorts = CountText(CountEntries(machine, "/sys/class/parport", "parport"));
    texts.SerialPorts = CountText(CountSerialPorts(machine));
    texts.Coprocessor = YesNoText(HasFloatingPointUnit(cpuinfo));
    texts.GamePort = YesNoText(CountEntries(machine, "/sys/class/input", "js") != 0);

    texts.KernelVersion =
        VersionText(LeadingVersion(FileOrEmpty(machine, "/proc/sys/kernel/osrelease")));
    texts.ToolkitVersion = VersionText(LeadingVersion(toolkitVersion));

    const auto mounts = ParseMountInfo(FileOrEmpty(machine, "/proc/self/mountinfo"));
    texts.FileSystems = CountText(mounts.size());
    texts.CurrentFolder = machine.workingFolder();
    texts.Path = machine.environment("PATH").value_or(std::string());
    texts.Disks = Disks(machine, mounts);
    return texts;
}

} // namespace quorvane
