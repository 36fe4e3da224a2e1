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

bool IsWholeNumber(const std::string& text, bool decimal) {
    std::size_t used = 0;
    if (decimal) {
        ParseDecimal(text, &used);
    } else {
        ParseInteger(text, &used);
    }
    return used > 0 && text.find_first_not_of(" \t", used) == std::string::npos;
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
    const bool decimal =
        key->Text == &LoanRecord::AmountText || key->Text == &LoanRecord::IntrateText;
    if ((key->Number != nullptr || decimal) && !IsWholeNumber(value, decimal)) {
        return std::string("bad value for ") + key->Name + ": \"" + value + "\" is not a number";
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
