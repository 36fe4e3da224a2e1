/*
 * Answers MachineSource's questions from the running system through the standard library and
 * POSIX: ifstream for file texts, std::filesystem for folder listings and the working folder,
 * statvfs for space and getenv for the environment. Each failure comes back as nullopt, an empty
 * list or an empty text rather than an exception, since the filesystem calls take an error_code.
 */
#include "shell/LinuxMachineSource.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quorvane {

std::optional<std::string> LinuxMachineSource::fileText(const std::string& path) const {
    // The kernel's files report a size of 0, so read until the end instead of by size.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Only a badbit on the input counts as a failed read; an empty file gives an empty text, not
    // nullopt.
    if (in.bad()) {
        return std::nullopt;
    }
    return text.str();
}

std::vector<std::string> LinuxMachineSource::folderEntries(const std::string& path) const {
    std::vector<std::string> names;
    std::error_code error;
    // An error on opening or on any step ends the loop, keeping the names already read.
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    // directory_iterator gives no order of its own, and the interface promises sorted names.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<FilesystemSpace> LinuxMachineSource::space(const std::string& mountPoint) const {
    struct statvfs figures {};
    if (statvfs(mountPoint.c_str(), &figures) != 0) {
        return std::nullopt;
    }
    FilesystemSpace space;
    space.Blocks = figures.f_blocks;
    space.AvailableBlocks = figures.f_bavail;
    // The fragment size is the unit of the counts; a few old file systems leave it 0.
    space.BlockSize = figures.f_frsize != 0 ? figures.f_frsize : figures.f_bsize;
    return space;
}

std::optional<std::string> LinuxMachineSource::environment(const std::string& name) const {
    const char* value = std::getenv(name.c_str());
    if (!value) {
        return std::nullopt;
    }
    return std::string(value);
}

std::string LinuxMachineSource::workingFolder() const {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.string();
}

} // namespace quorvane
