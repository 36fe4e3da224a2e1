// Writing a whole file so that readers only ever see the old bytes or the new ones: the bytes
// go to a temporary file beside the target, which then takes its place in one rename. What the
// bytes are, and how a failure is worded for the user, is the caller's business.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// Whether a file the user may not write (mode 0444, say) is replaced all the same: a program
// that can ask the user does so first and then replaces it; one that cannot ask refuses.
enum class ReadOnlyFiles { Refuse, Replace };

struct FileWrite {
    bool Written = false;
    // Why nothing was written: the system's error text ("Permission denied") or what is
    // wrong with the target ("The folder x does not exist"); empty when written.
    std::string Problem;
};

// Replaces (or creates) the regular file at `path` with exactly `bytes`. A new file gets the
// permissions the umask leaves; a replaced file keeps its own. A symbolic link is followed, so
// the file it names is replaced; a link to nothing, a missing folder, a folder or a device
// are refused rather than created or replaced. On failure the old file is untouched and no
// temporary file is left. A temporary file left by a write that was killed half-way is
// removed by the next successful write of the same target.
FileWrite ReplaceFile(const std::string& path, std::string_view bytes,
                      ReadOnlyFiles readOnly = ReadOnlyFiles::Refuse);

// True when `path` names an existing file (through links) that the user may not write.
bool IsReadOnlyFile(const std::string& path);

// The message for a failed write: "Unable to Write\n <path>", a blank line and the problem.
std::string UnableToWrite(const std::string& path, const std::string& problem);

} // namespace quorvane
