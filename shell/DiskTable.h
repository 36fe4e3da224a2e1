// The disk table of PC Status: one line per disk with where it is mounted, its size and its
// free space in bytes, in columns wide enough for today's disks, under a heading whose column
// names stand over them (the dialog shows both in a fixed-pitch font).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct DiskSpace {
    std::string MountPoint;
    std::uint64_t TotalBytes = 0;
    std::uint64_t FreeBytes = 0;
};

struct DiskTable {
    std::string Heading;
    std::string Text; // a line for each disk, each ending in "\n"
};

// Each figure's column: 15 digits hold 999 TB; a larger one widens its line rather than being
// cut.
inline constexpr int DiskFigureWidth = 15;

DiskTable FormatDiskTable(const std::vector<DiskSpace>& disks);

// `blocks` of `blockSize` bytes, in bytes; the largest figure there is when the product would
// not fit, never a wrapped one.
std::uint64_t BytesOf(std::uint64_t blocks, std::uint64_t blockSize);

} // namespace quorvane
