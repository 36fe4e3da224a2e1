/*
 * Reads facts out of the texts of cpuinfo, meminfo and version strings, without opening any file.
 * ForEachField walks "key : value" lines and hands the trimmed halves to a callback that can stop
 * it; the processor name, the floating-point check and the memory figures are each such a
 * callback. LeadingNumber reads decimal figures with from_chars for both memory and versions.
 */
#include "shell/ProcFiles.h"

#include <array>
#include <charconv>

namespace quorvane {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

// Calls `visit(key, value)` for each "key : value" line, both trimmed, until it returns true.
template <class Visit> void ForEachField(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Lines without a colon, such as the blank lines between processors, are passed over.
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        if (visit(TrimmedValue(line.substr(0, colon)), TrimmedValue(line.substr(colon + 1)))) {
            return;
        }
    }
}

std::string OneBlankBetweenWords(std::string_view text) {
    std::string result;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            blank = true;
            continue;
        }
        // Leading blanks are dropped and any later run becomes one blank, written only before a
        // following character, so trailing blanks add nothing: "Intel(R)  Core" gives "Intel(R)
        // Core".
        if (blank && !result.empty()) {
            result += ' ';
        }
        blank = false;
        result += c;
    }
    return result;
}

// Reads a decimal number at the start of `text`, moving `text` past it.
template <class Number> std::optional<Number> LeadingNumber(std::string_view& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars gives an error when no digit starts the text or the figure is too large for
    // Number; either way the result is nullopt and text is left as it was.
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

} // namespace

std::string_view TrimmedValue(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

std::string ProcessorName(std::string_view cpuinfo) {
    constexpr std::array<std::string_view, 7> Keys{"model name", "Processor", "cpu model", "cpu",
                                                   "uarch",      "Model",     "Hardware"};
    // Each key is tried over the whole text before the next, so a "model name" line anywhere wins
    // over an earlier "Processor" line.
    for (std::string_view wanted : Keys) {
        std::string name;
        ForEachField(cpuinfo, [&](std::string_view key, std::string_view value) {
            if (key == wanted && !value.empty()) {
                name = OneBlankBetweenWords(value);
                return true;
            }
            return false;
        });
        if (!name.empty()) {
            return name;
        }
    }
    return {};
}

bool HasFloatingPointUnit(std::string_view cpuinfo) {
    bool found = false;
    ForEachField(cpuinfo, [&](std::string_view key, std::string_view value) {
        if (key != "flags" && key != "Features") {
            return false;
        }
        // Every flags or Features line is searched word by word until one lists a unit; a line
        // without one returns false and the walk goes on.
        while (!value.empty() && !found) {
            const auto end = value.find_first_of(Blanks);
            const std::string_view word = value.substr(0, end);
            found = word == "fpu" || word == "fp" || word.starts_with("vfp");
            value = end == std::string_view::npos ? std::string_view()
                                                  : TrimmedValue(value.substr(end));
        }
        return found;
    });
    return found;
}

std::optional<std::uint64_t> MemInfoKilobytes(std::string_view meminfo, std::string_view key) {
    std::optional<std::uint64_t> figure;
    ForEachField(meminfo, [&](std::string_view name, std::string_view value) {
        if (name != key) {
            return false;
        }
        // The first line with the key ends the search even when its figure is no number, so a
        // later line of the same key is never read; "16318480 kB" gives 16318480.
        figure = LeadingNumber<std::uint64_t>(value);
        return true;
    });
    return figure;
}

std::optional<VersionNumber> LeadingVersion(std::string_view text) {
    const auto major = LeadingNumber<unsigned>(text);
    // "6" alone or "6-rc1" gives nullopt, since no dot follows the first number.
    if (!major || !text.starts_with('.')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const auto minor = LeadingNumber<unsigned>(text);
    if (!minor) {
        return std::nullopt;
    }
    return VersionNumber{*major, *minor};
}

} // namespace quorvane
