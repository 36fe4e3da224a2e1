// The running system as PC Status sees it: files are read as they are, folders listed,
// statvfs asked for space, the environment and the working folder taken from this process.
#pragma once

#include "shell/MachineSource.h"

namespace quorvane {

class LinuxMachineSource final : public MachineSource {
  public:
    std::optional<std::string> fileText(const std::string& path) const override;
    std::vector<std::string> folderEntries(const std::string& path) const override;
    std::optional<FilesystemSpace> space(const std::string& mountPoint) const override;
    std::optional<std::string> environment(const std::string& name) const override;
    std::string workingFolder() const override;
};

} // namespace quorvane
