// The profile-file reader and writer under the settings file, the parameter files and WIN.INI.
// The input is the bytes of a file, written to disk and loaded as the programs load one.
#include "engine/FileReplace.h"
#include "engine/ProfileFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string>
#include <utility>
#include <vector>

using namespace quorvane;
using quorvane::fuzz::Quoted;

namespace {

// The names a file gives its sections and keys, in the order they come, as a reader asks for
// them: [section] lines, then name=value lines that are not comments.
std::vector<std::pair<std::string, std::string>> KeysOf(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    std::size_t start = 0;
    while (start < text.size() && keys.size() < 64) {
        const std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) {
            continue;
        }
        if (line[first] == '[') {
            const std::size_t close = line.find(']', first);
            section = line.substr(first + 1, close == std::string::npos ? close : close - first - 1);
            const std::size_t from = section.find_first_not_of(" \t");
            const std::size_t to = section.find_last_not_of(" \t");
            section = from == std::string::npos ? "" : section.substr(from, to - from + 1);
        } else if (line[first] != ';' && line.find('=') != std::string::npos) {
            std::string key = line.substr(0, line.find('='));
            const std::size_t from = key.find_first_not_of(" \t");
            const std::size_t to = key.find_last_not_of(" \t");
            key = from == std::string::npos ? "" : key.substr(from, to - from + 1);
            keys.emplace_back(section, key);
        }
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    static const std::string path = fuzz::ScratchFolder() + "/PROFILE.INI";
    FUZZ_REQUIRE(ReplaceFile(path, bytes).Written, "cannot write " + path);

    ProfileFile profile;
    FUZZ_REQUIRE(profile.Load(path) == ProfileFile::LoadStatus::Loaded, "cannot load " + path);
    const std::string text = profile.Text();
    const std::string where = "file " + Quoted(bytes) + " read as " + Quoted(text);

    // Read, written and read again, a file is the same text.
    ProfileFile again;
    again.SetText(text);
    FUZZ_REQUIRE(again.Text() == text, where + ", then " + Quoted(again.Text()));

    // Saved and loaded again, too.
    FUZZ_REQUIRE(profile.Save(path).empty(), "cannot save " + path);
    ProfileFile saved;
    FUZZ_REQUIRE(saved.Load(path) == ProfileFile::LoadStatus::Loaded, "cannot reload " + path);
    FUZZ_REQUIRE(saved.Text() == text, where + ", saved as " + Quoted(saved.Text()));

    // Setting one key changes that key and no other: every key the file names reads as before,
    // and the new value reads back as set.
    const auto keys = KeysOf(text);
    std::vector<std::optional<std::string>> before;
    for (const auto& [section, key] : keys) {
        before.push_back(profile.Value(section, key));
    }
    const std::string section = keys.empty() ? "Quorvane" : keys.back().first;
    const std::string key = "Amount";
    profile.SetValue(section, key, "12345.67");
    const std::string changed = where + ", with " + section + "/" + key + " set: " +
                                Quoted(profile.Text());
    FUZZ_REQUIRE(profile.Value(section, key) == "12345.67", changed);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& [otherSection, otherKey] = keys[i];
        if (EqualsIgnoringCase(otherSection, section) && EqualsIgnoringCase(otherKey, key)) {
            continue;
        }
        FUZZ_REQUIRE(profile.Value(otherSection, otherKey) == before[i],
                     changed + ", key " + otherSection + "/" + otherKey);
    }
    return 0;
}
