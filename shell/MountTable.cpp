/*
 * Turns the text of mountinfo into Mount records and picks those that stand for disks.
 * ParseMountInfo splits each line into fields, finds the "-" that ends the optional fields and
 * reads device, root, mount point and type, undoing the kernel's octal escapes. DevicelessTypes
 * reads the nodev names of /proc/filesystems, and DiskMounts filters by type against that list and
 * a fixed one, then keeps one mount for each device.
 */
#include "shell/MountTable.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

// Splits `text` at single blanks, as mountinfo separates its fields.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        const auto end = text.find(' ');
        // An empty field, from a leading blank or two blanks in a row, is skipped, so no field is
        // ever an empty view.
        if (end != 0) {
            fields.push_back(text.substr(0, end));
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return fields;
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

std::string Unescaped(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs a backslash and three octal digits: "\040" gives 0*64 + 4*8 + 0 = 32, a
        // blank. A backslash without them is kept as it stands.
        if (text[i] == '\\' && i + 3 < text.size() && IsOctalDigit(text[i + 1]) &&
            IsOctalDigit(text[i + 2]) && IsOctalDigit(text[i + 3])) {
            result += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                                        (text[i + 3] - '0'));
            i += 3;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Kept out even when /proc/filesystems cannot be read: the pseudo file systems, and those of
// the network.
constexpr std::array<std::string_view, 31> PseudoTypes{
    "9p",      "afs",     "autofs",    "binfmt_misc", "bpf",        "ceph",       "cgroup",
    "cgroup2", "cifs",    "configfs",  "debugfs",     "devpts",     "devtmpfs",   "efivarfs",
    "fuse",    "fusectl", "hugetlbfs", "mqueue",      "nfs",        "nfs4",       "nsfs",
    "overlay", "proc",    "pstore",    "ramfs",       "rpc_pipefs", "securityfs", "smb3",
    "smbfs",   "sysfs",   "tmpfs"};

bool IsDiskType(const std::string& type, const std::vector<std::string>& deviceless) {
    // "fuse.sshfs" is a FUSE file system of the kind sshfs.
    const std::string base = type.substr(0, type.find('.'));
    const auto listed = [&base](auto& list) {
        return std::find(list.begin(), list.end(), base) != list.end();
    };
    return !base.empty() && !listed(PseudoTypes) && !listed(deviceless);
}

} // namespace

std::vector<Mount> ParseMountInfo(std::string_view mountinfo) {
    std::vector<Mount> mounts;
    while (!mountinfo.empty()) {
        const auto end = mountinfo.find('\n');
        const auto fields = Fields(mountinfo.substr(0, end));
        mountinfo = end == std::string_view::npos ? std::string_view() : mountinfo.substr(end + 1);
        // id, parent, major:minor, root, mount point, options, optional fields..., "-", type
        const auto separator = std::find(fields.begin(), fields.end(), "-");
        // The type must follow the separator, and at least six fields, id through options, must
        // stand before it, so fields[2] to fields[4] are always there; a shorter line is dropped.
        if (separator == fields.end() || separator + 1 == fields.end() ||
            separator - fields.begin() < 6) {
            continue;
        }
        mounts.push_back({std::string(fields[2]), Unescaped(fields[3]), Unescaped(fields[4]),
                          Unescaped(*(separator + 1))});
    }
    return mounts;
}

std::vector<std::string> DevicelessTypes(std::string_view filesystems) {
    std::vector<std::string> types;
    while (!filesystems.empty()) {
        const auto end = filesystems.find('\n');
        std::string_view line = filesystems.substr(0, end);
        filesystems =
            end == std::string_view::npos ? std::string_view() : filesystems.substr(end + 1);
        // "nodev\tsysfs" gives "sysfs"; a line without "nodev" names a file system with a device
        // and is skipped.
        if (!line.starts_with("nodev")) {
            continue;
        }
        line.remove_prefix(5);
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos) {
            types.emplace_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
        }
    }
    return types;
}

std::vector<Mount> DiskMounts(const std::vector<Mount>& mounts,
                              const std::vector<std::string>& deviceless) {
    std::vector<Mount> disks;
    for (const Mount& mount : mounts) {
        if (!IsDiskType(mount.Type, deviceless)) {
            continue;
        }
        const auto same = std::find_if(disks.begin(), disks.end(), [&mount](const Mount& disk) {
            return disk.Device == mount.Device;
        });
        // A later mount of the same device replaces the kept one only when it mounts the whole
        // file system and the kept one does not; it takes the first one's place in the order.
        if (same == disks.end()) {
            disks.push_back(mount);
        } else if (same->Root != "/" && mount.Root == "/") {
            *same = mount;
        }
    }
    return disks;
}

} // namespace quorvane
