// Where PC Status learns about the machine: the texts of the kernel's files (/proc, /sys), the
// entries of its folders, the space of a mounted file system, an environment variable and the
// working folder. The program reads the running system (LinuxMachineSource); tests hand in
// fixed values, so every figure the dialog shows can be checked against a known machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// A file system's size as statvfs reports it: blocks of BlockSize bytes, of which
// AvailableBlocks are free for an ordinary user.
struct FilesystemSpace {
    std::uint64_t Blocks = 0;
    std::uint64_t AvailableBlocks = 0;
    std::uint64_t BlockSize = 0;
};

class MachineSource {
  public:
    virtual ~MachineSource() = default;

    // The whole text of the file at `path`, or nullopt when it cannot be read.
    virtual std::optional<std::string> fileText(const std::string& path) const = 0;
    // The names of the entries of the folder `path`, sorted; none when it cannot be read.
    virtual std::vector<std::string> folderEntries(const std::string& path) const = 0;
    // The size of the file system mounted at `mountPoint`, or nullopt when it does not answer.
    virtual std::optional<FilesystemSpace> space(const std::string& mountPoint) const = 0;
    // The value of the environment variable `name`, or nullopt when it is not set.
    virtual std::optional<std::string> environment(const std::string& name) const = 0;
    // The program's working folder, or an empty text when it cannot be told.
    virtual std::string workingFolder() const = 0;
};

} // namespace quorvane
