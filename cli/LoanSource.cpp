#include "cli/LoanSource.h"

#include "engine/NumberText.h"
#include "engine/ParameterFile.h"
#include "engine/ProfileFile.h"
#include "engine/ProfileLocation.h"

#include <unistd.h>

namespace quorvane::cli {

namespace {

// A name given on the command line is relative to the working folder, not the settings folder.
std::string CommandLinePath(const std::string& file) {
    if (file.empty() || file.front() == '/') {
        return file;
    }
    char cwd[4096];
    return ::getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) + "/" + file : "./" + file;
}

// Why `value` does not fit `key` as its field holds it, or an empty text. Numbers must be
// numbers and nothing else, whole numbers within the 16 bits the loan's fields hold, and texts
// no longer than the loan keeps: a value is refused rather than cut or read in part. Whether
// the loan then holds acceptable values is the loan check's to say.
std::string Misfit(const ParameterKey& key, const std::string& value) {
    const std::string bad = std::string("bad value for ") + key.Name + ": \"" + value + "\" ";
    if (key.Number != nullptr) {
        const auto number = ParseExactInteger(value);
        if (!number) {
            return bad + "is not a number";
        }
        if (*number < -32768 || *number > 32767) {
            return bad + "does not fit the field (-32768 to 32767)";
        }
        return {};
    }
    const bool decimal =
        key.Text == &LoanRecord::AmountText || key.Text == &LoanRecord::IntrateText;
    if (decimal && !ParseExactDecimal(value)) {
        return bad + "is not a number";
    }
    // The file reader drops the blanks around a value.
    const std::size_t first = value.find_first_not_of(" \t");
    const std::size_t length =
        first == std::string::npos ? 0 : value.find_last_not_of(" \t") - first + 1;
    if (length > key.MaxChars) {
        return bad + "is longer than the " + std::to_string(key.MaxChars) +
               " characters the field holds";
    }
    return {};
}

std::string ApplySetting(const std::string& setting, const std::string& section,
                         ProfileFile& profile) {
    const auto equals = setting.find('=');
    if (equals == std::string::npos) {
        return "--set needs KEY=VALUE, not \"" + setting + "\"";
    }
    const std::string name = setting.substr(0, equals);
    const std::string value = setting.substr(equals + 1);
    const ParameterKey* key = FindParameterKey(name);
    if (key == nullptr) {
        return "unknown key \"" + name + "\" (keys are those of a parameter file, such as Amount)";
    }
    std::string misfit = Misfit(*key, value);
    if (!misfit.empty()) {
        return misfit;
    }
    profile.SetValue(section, key->Name, value);
    return {};
}

} // namespace

std::string LoadLoan(const std::string& file, const std::vector<std::string>& settings,
                     LoanRecord& loan) {
    ProfileFile profile;
    if (!file.empty()) {
        loan.CurrentFileName = CommandLinePath(file);
        std::string problem;
        if (profile.Load(loan.CurrentFileName) != ProfileFile::LoadStatus::Loaded) {
            problem = profile.LoadProblem();
        } else {
            problem = LoanFileProblem(profile, loan.SectionName);
        }
        if (!problem.empty()) {
            return "cannot read " + file + ": " + problem;
        }
    } else {
        loan.CurrentFileName = loan.SettingsFileName;
        const std::string path = ResolveProfilePath(loan.SettingsFileName);
        if (profile.Load(path) == ProfileFile::LoadStatus::Unreadable) {
            return "cannot read the settings file " + path + ": " + profile.LoadProblem();
        }
    }
    for (const std::string& setting : settings) {
        std::string error = ApplySetting(setting, loan.SectionName, profile);
        if (!error.empty()) {
            return error;
        }
    }
    ReadParameters(profile, loan);
    return {};
}

std::string LoadLoan(const CommandLine& line, bool takesFile, LoanRecord& loan) {
    const bool hasFile = takesFile && !line.Positional().empty();
    return LoadLoan(hasFile ? line.Positional().front() : std::string(), line.Values("set"), loan);
}

} // namespace quorvane::cli
