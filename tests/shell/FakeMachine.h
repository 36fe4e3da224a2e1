// A machine of fixed facts for the PC Status tests: files, folders and disk figures by path.
#pragma once

#include "shell/MachineSource.h"

#include <map>

namespace quorvane::test {

// Answers every MachineSource query from the public maps a test fills in. A key missing from its
// map reads as absent: nullopt for a file, a space or a variable, and an empty list for a folder.
// Lookups match exact strings, so /proc and /proc/ are separate keys.
class FakeMachine final : public MachineSource {
  public:
    std::optional<std::string> fileText(const std::string& path) const override {
        const auto found = Files.find(path);
        return found == Files.end() ? std::nullopt : std::optional(found->second);
    }
    std::vector<std::string> folderEntries(const std::string& path) const override {
        const auto found = Folders.find(path);
        return found == Folders.end() ? std::vector<std::string>() : found->second;
    }
    std::optional<FilesystemSpace> space(const std::string& mountPoint) const override {
        const auto found = Spaces.find(mountPoint);
        return found == Spaces.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<std::string> environment(const std::string& name) const override {
        const auto found = Environment.find(name);
        return found == Environment.end() ? std::nullopt : std::optional(found->second);
    }
    std::string workingFolder() const override { return WorkingFolder; }

    // Keyed by full path; the values are returned as stored.
    std::map<std::string, std::string> Files;
    std::map<std::string, std::vector<std::string>> Folders;
    std::map<std::string, FilesystemSpace> Spaces;
    std::map<std::string, std::string> Environment;
    // Returned as is; it stays empty unless a test sets it.
    std::string WorkingFolder;
};

} // namespace quorvane::test
