// Where the programs' own files live: the settings file and the calculator's window position
// sit in the per-user configuration folder, and a file name without a folder means that folder.
#pragma once

#include <string>

namespace quorvane {

// $XDG_CONFIG_HOME/quorvane, or ~/.config/quorvane.
std::string ConfigFolder();

// `name` as a path: unchanged when it names a folder, else inside ConfigFolder().
std::string ResolveProfilePath(const std::string& name);

// Creates the folder that will hold `path`, with its parents. Returns false when it cannot.
bool MakeParentFolder(const std::string& path);

} // namespace quorvane
