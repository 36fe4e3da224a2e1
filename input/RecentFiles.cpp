/*
 * Keeps the recent-files list in a plain text file, one path a line. entries reads and filters it;
 * add and remove each read it afresh, change that copy and hand it to write, which replaces the
 * whole file.
 */
#include "input/RecentFiles.h"

#include "engine/FileRead.h"
#include "engine/FileReplace.h"
#include "engine/ProfileLocation.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

// Five full paths fit many times over; a larger file is not a list of ours and lists nothing.
constexpr std::size_t ReadLimit = 64 * 1024;

// A full path with no line break, since each line of the list holds exactly one path.
bool Listable(const std::string& path) {
    return !path.empty() && path[0] == '/' && path.find_first_of("\r\n") == std::string::npos;
}

} // namespace

RecentFiles::RecentFiles(std::string listFile) : m_listFile(std::move(listFile)) {}

std::string RecentFiles::listFile() const {
    return m_listFile.empty() ? ResolveProfilePath(DefaultListName) : m_listFile;
}

std::vector<std::string> RecentFiles::entries() const {
    std::vector<std::string> entries;
    // Read as loan files are: a pipe or device put in its place lists nothing instead of hanging.
    const std::string text = ReadWholeFile(listFile(), ReadLimit).Bytes;
    std::size_t start = 0;
    while (start < text.size() && entries.size() < Limit) {
        // find gives npos when no newline follows, so a last line without a newline still counts.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Drops the carriage return of a line that ends in CR LF.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Only the first, newest place of a path is kept.
        if (Listable(line) && std::find(entries.begin(), entries.end(), line) == entries.end()) {
            entries.push_back(std::move(line));
        }
    }
    return entries;
}

bool RecentFiles::add(const std::string& path) {
    if (!Listable(path)) {
        // Counted as success, with nothing kept or written.
        return true;
    }
    std::vector<std::string> list = entries();
    std::erase(list, path);
    list.insert(list.begin(), path);
    // The path is now first, so cutting the end drops the oldest.
    if (list.size() > Limit) {
        list.resize(Limit);
    }
    return write(list);
}

bool RecentFiles::remove(const std::string& path) {
    std::vector<std::string> list = entries();
    // Not listed: true without rewriting the file.
    if (std::erase(list, path) == 0) {
        return true;
    }
    return write(list);
}

bool RecentFiles::write(const std::vector<std::string>& entries) const {
    std::string text;
    for (const std::string& entry : entries) {
        text += entry;
        text += '\n';
    }
    const std::string path = listFile();
    // The file is replaced only when the parent-folder step succeeds.
    return MakeParentFolder(path) && ReplaceFile(path, text).Written;
}

} // namespace quorvane
