// An initialization file held in memory with the semantics users of the old Windows files
// expect: section and key names match without regard to case, keys keep their order, a value
// is replaced where it stands and a new key goes to the end of its section, lines end in CR LF.
// Files written by the old program (8-bit text, blanks around "=", comment lines) read
// correctly. What the keys mean is left to its callers.
#pragma once

#include "engine/FileReplace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class ProfileFile final {
  public:
    enum class LoadStatus { Loaded, Missing, Unreadable };

    // Reads the whole file (a regular file of a sensible size only); on anything but Loaded
    // the profile is left empty and LoadProblem() says why.
    LoadStatus Load(const std::string& path);
    // Why the last Load did not give Loaded, in the system's words ("Is a directory").
    const std::string& LoadProblem() const { return m_loadProblem; }
    // Takes the bytes of a file; UTF-8 stays as it is, any other text is read as Windows-1252.
    void SetText(std::string_view bytes);
    // False when the bytes given last held control characters no text file has (a NUL, say):
    // such a file was never an initialization file.
    bool IsText() const { return m_isText; }
    bool HasSection(std::string_view section) const;
    // The file as it would be written: UTF-8 with CR LF line ends.
    std::string Text() const;
    // Writes the file through a temporary file beside it that replaces it in one step, so a
    // crash or a full disk never leaves half a file (ReplaceFile). Returns an empty text or
    // what went wrong.
    std::string Save(const std::string& path, ReadOnlyFiles readOnly = ReadOnlyFiles::Refuse) const;

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The value cut to `maxChars` characters, or `fallback` when the key is missing.
    std::string String(std::string_view section, std::string_view key, std::string_view fallback,
                       std::size_t maxChars) const;
    // A leading whole number of the value (0 when there is none), or `fallback` when missing.
    int Int(std::string_view section, std::string_view key, int fallback) const;
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

  private:
    std::size_t FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::size_t FindKey(std::size_t header, std::string_view key) const;

    std::vector<std::string> m_lines;
    std::string m_loadProblem;
    bool m_isText = true;
};

// Names of sections and keys match this way, as they always have in these files.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The first `maxChars` characters of a UTF-8 text, never splitting a character.
std::string CutText(std::string_view text, std::size_t maxChars);

} // namespace quorvane
