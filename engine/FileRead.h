// Reading a whole file that the user named, without trusting the name: only a regular file is
// read (a pipe or a device could block or never end), and only up to a size far beyond any
// file the programs write. What the bytes mean is the caller's business.
#pragma once

#include <cstddef>
#include <string>

namespace quorvane {

// Far more than any loan or settings file holds (about 1 KiB), far less than memory.
constexpr std::size_t MaxReadBytes = std::size_t{1} << 20;

struct FileBytes {
    enum class Status { Read, Missing, Failed };
    Status Result = Status::Failed;
    std::string Bytes;
    // Why the file could not be read, in the words of the system's error texts
    // ("Permission denied", "Is a directory"); empty when it was read.
    std::string Problem;
};

// The whole content of the regular file at `path` (symbolic links followed). Missing when
// there is no such file; Failed for anything else that is not a readable regular file of at
// most `limit` bytes, and for read errors.
FileBytes ReadWholeFile(const std::string& path, std::size_t limit = MaxReadBytes);

} // namespace quorvane
