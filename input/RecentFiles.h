// The loan files opened or saved last, newest first, for the end of the File menu: at most
// five, each once, kept one full path a line in a file of their own in the settings folder (the
// keys of QUORVA.INI are fixed, so the list does not go there). The list is read again before
// every change, so programs running side by side keep one list between them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvane {

class RecentFiles final {
  public:
    static constexpr std::size_t Limit = 5;
    // The list's file name in the settings folder.
    static constexpr const char* DefaultListName = "recent-files";

    // The list kept in `listFile`; without one, DefaultListName in the settings folder as it is
    // at each use.
    explicit RecentFiles(std::string listFile = {});

    // The files listed, newest first. A missing list is empty; lines that are empty, not a
    // full path or listed before are passed over, and reading stops at the limit.
    std::vector<std::string> entries() const;

    // Puts `path` first (moving it up when listed), dropping the oldest beyond the limit.
    // A path that is not a full path, or that no line can hold, is not kept. False when the list
    // could not be written; the files themselves are not touched either way.
    bool add(const std::string& path);
    // Takes `path` off the list.
    bool remove(const std::string& path);

    std::string listFile() const;

  private:
    bool write(const std::vector<std::string>& entries) const;

    std::string m_listFile;
};

} // namespace quorvane
