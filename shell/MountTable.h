// The mounted file systems, read from the kernel's /proc/self/mountinfo, and the choice of
// those that hold disks: PC Status lists the space of each of them once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct Mount {
    std::string Device;     // "major:minor" of the file system
    std::string Root;       // the folder of that file system mounted here ("/" for all of it)
    std::string MountPoint; // where it is mounted
    std::string Type;       // "ext4", "tmpfs", "fuse.sshfs", ...
};

// One Mount a line of mountinfo, in its order; lines that are cut short are left out. The
// kernel writes a blank, tab, newline or backslash in a name as \040, \011, \012 or \134;
// they are read back as the characters.
std::vector<Mount> ParseMountInfo(std::string_view mountinfo);

// The file system types /proc/filesystems marks "nodev": those without a device of their own.
std::vector<std::string> DevicelessTypes(std::string_view filesystems);

// The mounts that hold disks, in mount order: not a type without a device (`deviceless`, plus
// proc, sysfs, tmpfs and the like in case the list could not be read), which also leaves out
// network and FUSE file systems, whose space questions may wait on a server; and each device
// once, at the mount of its whole file system when it has one (a folder mounted elsewhere again
// shows the same space).
std::vector<Mount> DiskMounts(const std::vector<Mount>& mounts,
                              const std::vector<std::string>& deviceless);

} // namespace quorvane
