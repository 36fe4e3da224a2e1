#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quorvane::fuzz {

namespace {

std::string MakeScratchFolder() {
    // A memory file system where there is one: saving syncs every file to disk, which would
    // otherwise leave the fuzzer waiting on the disk for most of its time.
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "quorva-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail("a scratch folder can be made", "mkdtemp failed under " + base.string());
    }
    static std::string made;
    made = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    return pattern;
}

} // namespace

std::string ScratchFolder() {
    static const std::string folder = MakeScratchFolder();
    return folder;
}

} // namespace quorvane::fuzz
