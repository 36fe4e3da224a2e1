// Writing a whole file so that readers only ever see the old bytes or the new ones: the bytes
// go to a temporary file beside the target, which then takes its place in one rename. What the
// bytes are, and how a failure is worded for the user, is the caller's business.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// Replaces (or creates) the file at `path` with exactly `bytes`, keeping an existing file's
// permissions. A symbolic link is followed, so the file it names is replaced. Returns false
// with errno set when any step fails (no folder, no permission, a full disk); the temporary file
// is then removed and the old file is left untouched.
bool ReplaceFile(const std::string& path, std::string_view bytes);

} // namespace quorvane
