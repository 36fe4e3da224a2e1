/*
 * Holds a profile file as its list of lines, kept as read apart from line ends, so saving writes
 * back everything it does not change. Load reads the bytes and SetText splits them, first turning
 * text that is not valid UTF-8 into UTF-8 from Windows-1252. Lookups find a section header by
 * name, its end at the next header, and a key line within it; Value, String and Int read through
 * these, and SetValue replaces, inserts or appends a line. Only the first matching section, and
 * the first matching key in it, is ever used.
 */
#include "engine/ProfileFile.h"

#include "engine/FileRead.h"
#include "engine/FileReplace.h"
#include "engine/NumberText.h"

#include <cctype>

namespace quorvane {

namespace {

constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The section name of a header line "[name]", or nothing for other lines.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    // A line whose first non-blank character is '[' counts as a header even without a closing
    // bracket; its name then runs to the line's end.
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    const auto close = trimmed.find(']');
    const std::string_view name =
        close == std::string_view::npos ? trimmed.substr(1) : trimmed.substr(1, close - 1);
    return Trim(name);
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        // The lead byte sets how many continuation bytes follow; bytes from 0x80 to 0xC1 and above
        // 0xF4 cannot lead, so text holding one is not UTF-8.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
        } else if (c >= 0x80) {
            return false;
        }
        // Needs extra more bytes after position i, so a sequence cut off by the end fails.
        if (extra >= text.size() - i) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// Writes codes below 0x10000 only, in one to three bytes; its inputs are a byte or an unsigned
// short table entry, so nothing larger reaches it.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows-1252, the 8-bit text of files from the old program, as UTF-8.
std::string FromWindows1252(std::string_view text) {
    static constexpr unsigned short High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size() * 2);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes 0x80 to 0x9F go through the table; every other byte becomes the code of the same
        // value, a byte of 0xA0 or more taking two UTF-8 bytes.
        AppendUtf8(out, c >= 0x80 && c < 0xA0 ? High[c - 0x80] : c);
    }
    return out;
}

// Tabs, line ends, form feeds and the old end-of-file mark (Ctrl+Z) are the only control
// characters a text file holds.
bool LooksLikeText(std::string_view bytes) {
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // A NUL or any other control byte marks binary data; the check runs on the raw bytes
        // before any conversion.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' &&
            c != 0x1A) {
            return false;
        }
    }
    return true;
}

} // namespace

ProfileFile::LoadStatus ProfileFile::Load(const std::string& path) {
    m_lines.clear();
    // A missing or unreadable file leaves an empty line list that counts as text, so SetValue can
    // still build a file from nothing.
    m_isText = true;
    FileBytes file = ReadWholeFile(path);
    m_loadProblem = file.Problem;
    switch (file.Result) {
    case FileBytes::Status::Read:
        SetText(file.Bytes);
        return LoadStatus::Loaded;
    case FileBytes::Status::Missing:
        return LoadStatus::Missing;
    case FileBytes::Status::Failed:
        break;
    }
    return LoadStatus::Unreadable;
}

void ProfileFile::SetText(std::string_view bytes) {
    m_lines.clear();
    m_isText = LooksLikeText(bytes);
    // A leading mark of these three bytes is dropped so it neither reaches the first line nor
    // hides a section header there.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    const std::string text = IsValidUtf8(bytes) ? std::string(bytes) : FromWindows1252(bytes);
    std::size_t start = 0;
    // "a\r\nb\r\n" gives the lines "a" and "b": the loop stops at the end, so a final line end
    // adds no empty line, while "a\n\nb" keeps its empty middle line.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        m_lines.push_back(std::move(line));
        start = end + 1;
    }
}

std::string ProfileFile::Text() const {
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        // Every line, the last too, ends with CR LF, whatever line ends the file had when read.
        text += "\r\n";
    }
    return text;
}

std::string ProfileFile::Save(const std::string& path, ReadOnlyFiles readOnly) const {
    return ReplaceFile(path, Text(), readOnly).Problem;
}

bool ProfileFile::HasSection(std::string_view section) const {
    return FindSection(section) != NotFound;
}

std::size_t ProfileFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = HeaderName(m_lines[i]);
        if (name && EqualsIgnoringCase(*name, section)) {
            return i;
        }
    }
    return NotFound;
}

std::size_t ProfileFile::SectionEnd(std::size_t header) const {
    std::size_t end = header + 1;
    // The section runs to the next header or the end of the file, so blank and comment lines in
    // between belong to it.
    while (end < m_lines.size() && !HeaderName(m_lines[end])) {
        ++end;
    }
    return end;
}

std::size_t ProfileFile::FindKey(std::size_t header, std::string_view key) const {
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const std::string_view line = m_lines[i];
        const auto equals = line.find('=');
        // Lines starting with ';' are comments even when they hold '='; the trimmed line cannot be
        // empty here, since it holds at least '='.
        if (equals != std::string_view::npos && Trim(line).front() != ';' &&
            EqualsIgnoringCase(Trim(line.substr(0, equals)), key)) {
            return i;
        }
    }
    return NotFound;
}

std::optional<std::string> ProfileFile::Value(std::string_view section,
                                              std::string_view key) const {
    const std::size_t header = FindSection(section);
    if (header == NotFound) {
        return std::nullopt;
    }
    const std::size_t line = FindKey(header, key);
    if (line == NotFound) {
        return std::nullopt;
    }
    const std::string_view text = m_lines[line];
    // The split is at the first '=', so a value may itself contain '='.
    return std::string(Trim(text.substr(text.find('=') + 1)));
}

std::string ProfileFile::String(std::string_view section, std::string_view key,
                                std::string_view fallback, std::size_t maxChars) const {
    const auto value = Value(section, key);
    return CutText(value ? std::string_view(*value) : fallback, maxChars);
}

int ProfileFile::Int(std::string_view section, std::string_view key, int fallback) const {
    const auto value = Value(section, key);
    return value ? ParseInteger(*value) : fallback;
}

void ProfileFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    // The key is written as passed, not in the spelling the file used, and a replaced line loses
    // any spacing around its '='.
    std::string line = std::string(key) + "=" + std::string(value);
    std::size_t header = FindSection(section);
    if (header == NotFound) {
        // A new section goes at the end, after one blank line unless the file is empty or already
        // ends with a blank line.
        if (!m_lines.empty() && !Trim(m_lines.back()).empty()) {
            m_lines.emplace_back();
        }
        m_lines.push_back("[" + std::string(section) + "]");
        m_lines.push_back(std::move(line));
        return;
    }
    const std::size_t existing = FindKey(header, key);
    if (existing != NotFound) {
        m_lines[existing] = std::move(line);
        return;
    }
    // After the section's last non-blank line, so the blank line before the next section stays.
    std::size_t insertAt = SectionEnd(header);
    while (insertAt > header + 1 && Trim(m_lines[insertAt - 1]).empty()) {
        --insertAt;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Compares byte by byte with std::tolower, so strings of different byte lengths never match.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string CutText(std::string_view text, std::size_t maxChars) {
    std::size_t i = 0;
    std::size_t chars = 0;
    while (i < text.size() && chars < maxChars) {
        ++i;
        // Skips continuation bytes, so each pass takes one whole character: "Zürich" cut to 2
        // gives "Zü", three bytes.
        while (i < text.size() && (static_cast<unsigned char>(text[i]) >> 6) == 2) {
            ++i;
        }
        ++chars;
    }
    return std::string(text.substr(0, i));
}

} // namespace quorvane
