// Parameter files (*.AMT and the settings file) as File > Open reads them and Save writes them.
// The input is the bytes of a file, written to disk first.
#include "engine/FileReplace.h"
#include "engine/ParameterFile.h"
#include "engine/TextFormat.h"
#include "tests/fuzz/FuzzSupport.h"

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

LoanRecord Opened(const std::string& path) {
    LoanRecord loan;
    loan.CurrentFileName = path;
    const ParameterLoad load = LoadParameterFile(loan);
    FUZZ_REQUIRE(load.Status == ProfileFile::LoadStatus::Loaded, "cannot load " + path);
    FUZZ_REQUIRE(load.Caption == "Quorvane - " + path, "caption " + load.Caption.value_or("none"));
    return loan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    static const std::string path = fuzz::ScratchFolder() + "/LOAN.AMT";
    FUZZ_REQUIRE(ReplaceFile(path, bytes), "cannot write " + path);

    // Opened, saved over itself (keeping whatever else the file holds) and opened again, the
    // loan is the same; saved and opened once more, it is the same to the byte.
    const LoanRecord first = Opened(path);
    FUZZ_REQUIRE(SaveParameterFile(first).empty(), "cannot save " + path);
    const LoanRecord second = Opened(path);
    const std::string changed = Difference(first, second, false);
    FUZZ_REQUIRE(changed.empty(), "file " + Quoted(bytes) + " saved and opened: " + changed);
    FUZZ_REQUIRE(SaveParameterFile(second).empty(), "cannot save " + path);
    const LoanRecord third = Opened(path);
    const std::string drifted = Difference(second, third, true);
    FUZZ_REQUIRE(drifted.empty(), "file " + Quoted(bytes) + " saved twice: " + drifted);
    return 0;
}
