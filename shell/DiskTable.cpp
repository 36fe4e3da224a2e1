#include "shell/DiskTable.h"

#include "engine/TextFormat.h"

#include <algorithm>
#include <limits>

namespace quorvane {
namespace {

constexpr const char* MountHeading = "Mount Point";

// Characters, not bytes: a mount point may hold UTF-8 letters.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A tab or a line break in a mount point would break the columns: each shows as "?".
std::string PaddedTo(std::string text, std::size_t width) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, '?');
    const std::size_t count = CharacterCount(text);
    return count >= width ? text : text + std::string(width - count, ' ');
}

} // namespace

DiskTable FormatDiskTable(const std::vector<DiskSpace>& disks) {
    std::size_t width = CharacterCount(MountHeading);
    for (const DiskSpace& disk : disks) {
        width = std::max(width, CharacterCount(disk.MountPoint));
    }
    DiskTable table;
    table.Heading =
        PaddedTo(MountHeading, width) +
        Format("  %*s  %*s", DiskFigureWidth, "Total Space", DiskFigureWidth, "Free Space");
    // No precision in the figures: with "%.0" printf writes nothing for 0, so a full disk
    // would show no free space at all instead of 0.
    for (const DiskSpace& disk : disks) {
        table.Text += PaddedTo(disk.MountPoint, width) +
                      Format("  %*llu  %*llu\n", DiskFigureWidth,
                             static_cast<unsigned long long>(disk.TotalBytes), DiskFigureWidth,
                             static_cast<unsigned long long>(disk.FreeBytes));
    }
    return table;
}

std::uint64_t BytesOf(std::uint64_t blocks, std::uint64_t blockSize) {
    constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
    if (blockSize != 0 && blocks > Largest / blockSize) {
        return Largest;
    }
    return blocks * blockSize;
}

} // namespace quorvane
