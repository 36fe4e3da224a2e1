// What the fuzz targets share. A property that does not hold stops the run the way a crash
// does, so libFuzzer keeps the input that broke it and prints how to run it again.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quorvane::fuzz {

[[noreturn]] inline void Fail(const char* property, const std::string& detail) {
    std::fprintf(stderr, "\nProperty failed: %s\n%s\n", property, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

// `text` with its control bytes and quotes escaped, between quotes, for a failure's detail.
inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Line `index` (0-based) of `text` without its line end, or `missing` when it has fewer lines.
// Several targets take one value a line, so their seed files read as plain lists.
inline std::string_view LineOf(std::string_view text, std::size_t index,
                               std::string_view missing = {}) {
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return missing;
        }
        text.remove_prefix(end + 1);
    }
    std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Whether a figure as the programs write it shows something no amount of an accepted loan may
// show: infinity, not-a-number, or a minus sign.
inline bool ShowsBadFigure(std::string_view figure) {
    return figure.find("inf") != std::string_view::npos ||
           figure.find("nan") != std::string_view::npos ||
           figure.find('-') != std::string_view::npos;
}

// A folder of this run's own for the targets that read real files, removed when it ends.
std::string ScratchFolder();

} // namespace quorvane::fuzz

#define FUZZ_REQUIRE(condition, detail)                                                          \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            ::quorvane::fuzz::Fail(#condition, (detail));                                        \
        }                                                                                        \
    } while (false)
