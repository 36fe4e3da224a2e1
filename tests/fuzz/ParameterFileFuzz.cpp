// Parameter files (*.AMT and the settings file) as File > Open reads them and Save writes them.
// The input is the bytes of a file, written to disk first.
#include "engine/FileReplace.h"
#include "engine/ParameterFile.h"
#include "engine/TextFormat.h"
#include "tests/fuzz/FuzzSupport.h"

#include <optional>
#include <string>

using namespace quorvane;
using quorvane::fuzz::Quoted;

namespace {

std::string_view WithoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// Where two loans read from files differ, or an empty text. A text cut to its key's length may
// end in a blank that the next reading trims, as every value is trimmed when it is read; with
// `exact` false that is not counted.
std::string Difference(const LoanRecord& a, const LoanRecord& b, bool exact) {
    for (const ParameterKey& key : ParameterKeys) {
        if (key.Text != nullptr) {
            const std::string& x = a.*key.Text;
            const std::string& y = b.*key.Text;
            if (exact ? x != y : WithoutTrailingBlanks(x) != WithoutTrailingBlanks(y)) {
                return std::string(key.Name) + ": " + Quoted(x) + " then " + Quoted(y);
            }
        } else if (a.*key.Number != b.*key.Number) {
            return Format("%s: %d then %d", key.Name, a.*key.Number, b.*key.Number);
        }
    }
    if (a.Amount != b.Amount || a.Intrate != b.Intrate || a.OddDaysFactor != b.OddDaysFactor) {
        return Format("derived figures: %.17g %.17g %.17g then %.17g %.17g %.17g", a.Amount,
                      a.Intrate, a.OddDaysFactor, b.Amount, b.Intrate, b.OddDaysFactor);
    }
    return {};
}

// Opens the file as File > Open does. A file that is not text, or holds no loan, is refused with
// a message and leaves the loan as it was.
std::optional<LoanRecord> Opened(const std::string& path, std::string_view bytes) {
    LoanRecord loan;
    loan.CurrentFileName = path;
    const ParameterLoad load = LoadParameterFile(loan);
    if (load.Status == ProfileFile::LoadStatus::Unreadable) {
        LoanRecord untouched;
        untouched.CurrentFileName = path;
        const std::string changed = Difference(untouched, loan, true);
        FUZZ_REQUIRE(!load.Problem.empty() && !load.Caption && changed.empty(),
                     "file " + Quoted(bytes) + " refused with " + Quoted(load.Problem) + ": " +
                         changed);
        return std::nullopt;
    }
    FUZZ_REQUIRE(load.Status == ProfileFile::LoadStatus::Loaded, "cannot load " + path);
    FUZZ_REQUIRE(load.Caption == "Quorvane - " + path, "caption " + load.Caption.value_or("none"));
    return loan;
}

// What the program itself saved opens again.
LoanRecord Reopened(const std::string& path) {
    std::optional<LoanRecord> loan = Opened(path, "(saved by the program)");
    FUZZ_REQUIRE(loan.has_value(), "cannot reopen " + path);
    return *loan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    static const std::string path = fuzz::ScratchFolder() + "/LOAN.AMT";
    FUZZ_REQUIRE(ReplaceFile(path, bytes).Written, "cannot write " + path);

    // Opened, saved over itself (keeping whatever else the file holds) and opened again, the
    // loan is the same; saved and opened once more, it is the same to the byte.
    const std::optional<LoanRecord> opened = Opened(path, bytes);
    if (!opened) {
        return 0;
    }
    const LoanRecord& first = *opened;
    FUZZ_REQUIRE(SaveParameterFile(first).empty(), "cannot save " + path);
    const LoanRecord second = Reopened(path);
    const std::string changed = Difference(first, second, false);
    FUZZ_REQUIRE(changed.empty(), "file " + Quoted(bytes) + " saved and opened: " + changed);
    FUZZ_REQUIRE(SaveParameterFile(second).empty(), "cannot save " + path);
    const LoanRecord third = Reopened(path);
    const std::string drifted = Difference(second, third, true);
    FUZZ_REQUIRE(drifted.empty(), "file " + Quoted(bytes) + " saved twice: " + drifted);
    return 0;
}
