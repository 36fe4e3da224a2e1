/*
 * Maps the loan record to and from the single section of a parameter file through one table of
 * keys, each holding a member pointer to either a text or a whole-number field of LoanRecord.
 * ReadParameters and WriteParameters walk that table in order, so a key added there loads, saves
 * and takes its default with no other change. LoadParameterFile and SaveParameterFile wrap them
 * with ProfileFile's loading, the loan-file check and the save, and FrameCaption names the window
 * after the current file. Reading ends with DeriveLoanFields, so derived fields always follow the
 * loaded keys.
 */
#include "engine/ParameterFile.h"

#include "engine/ProfileLocation.h"
#include "engine/TextFormat.h"

namespace quorvane {

namespace {

// Leaves Number null, which is how the loops below know to treat the key as text; MaxChars caps
// what String keeps, counted in characters rather than bytes.
ParameterKey TextKey(const char* name, std::string LoanRecord::*field, std::size_t maxChars,
                     const char* fallback) {
    return {name, field, nullptr, maxChars, fallback, 0};
}

// Leaves Text null, the mark the loops below test to treat a key as a number; MaxChars and
// DefaultText go unused.
ParameterKey NumberKey(const char* name, int LoanRecord::*field, int fallback) {
    return {name, nullptr, field, 0, nullptr, fallback};
}

} // namespace

// The position in this array is the order in which WriteParameters adds keys to a section that
// lacks them.
const std::array<ParameterKey, 30> ParameterKeys = {
    TextKey("Amount", &LoanRecord::AmountText, 11, "100000.00"),
    TextKey("Intrate", &LoanRecord::IntrateText, 5, "10.25"),
    TextKey("Description", &LoanRecord::Description, 30, " "),
    TextKey("Bname", &LoanRecord::Bname, 30, " "),
    TextKey("Badd", &LoanRecord::Badd, 30, " "),
    TextKey("Bcity", &LoanRecord::Bcity, 25, " "),
    TextKey("Fname", &LoanRecord::Fname, 30, " "),
    TextKey("Fadd", &LoanRecord::Fadd, 30, " "),
    TextKey("Fcity", &LoanRecord::Fcity, 25, " "),
    TextKey("Font", &LoanRecord::Font, 39, "Arial"),
    NumberKey("Year", &LoanRecord::Year, 1992),
    NumberKey("Balloon", &LoanRecord::Balloon, 0),
    NumberKey("NumPay", &LoanRecord::NumPay, 12),
    NumberKey("Stmnth", &LoanRecord::Stmnth, 0),
    NumberKey("Enmnth", &LoanRecord::Enmnth, 11),
    NumberKey("Years", &LoanRecord::Years, 30),
    NumberKey("Months", &LoanRecord::Months, 0),
    NumberKey("Increment", &LoanRecord::Increment, 1),
    NumberKey("Intsw", &LoanRecord::Intsw, SwitchYes),
    NumberKey("Bfsw", &LoanRecord::Bfsw, SwitchNo),
    NumberKey("Descsw", &LoanRecord::Descsw, SwitchYes),
    NumberKey("Datesw", &LoanRecord::Datesw, 0),
    NumberKey("Tool", &LoanRecord::Tool, SwitchYes),
    NumberKey("Stat", &LoanRecord::Stat, SwitchYes),
    NumberKey("Pday", &LoanRecord::Pday, 30),
    NumberKey("Orientation", &LoanRecord::Orientation, 1),
    NumberKey("Paper Size", &LoanRecord::PaperSize, 1),
    NumberKey("Default Source", &LoanRecord::DefaultSource, 1),
    NumberKey("Truetype Option", &LoanRecord::TruetypeOption, 1),
    NumberKey("Copies", &LoanRecord::Copies, 1),
};

// A linear search; the pointer it returns points into the static array, so it stays valid for the
// whole run.
const ParameterKey* FindParameterKey(std::string_view name) {
    for (const ParameterKey& key : ParameterKeys) {
        if (EqualsIgnoringCase(key.Name, name)) {
            return &key;
        }
    }
    return nullptr;
}

void ReadParameters(const ProfileFile& profile, LoanRecord& loan) {
    for (const ParameterKey& key : ParameterKeys) {
        if (key.Text != nullptr) {
            // A missing key or a missing section gives DefaultText, cut to MaxChars like a value
            // read from the file.
            loan.*key.Text =
                profile.String(loan.SectionName, key.Name, key.DefaultText, key.MaxChars);
        } else {
            loan.*key.Number = profile.Int(loan.SectionName, key.Name, key.DefaultNumber);
        }
    }
    DeriveLoanFields(loan);
}

void WriteParameters(const LoanRecord& loan, ProfileFile& profile) {
    for (const ParameterKey& key : ParameterKeys) {
        const std::string value =
            key.Text != nullptr ? loan.*key.Text : Format("%i", loan.*key.Number);
        profile.SetValue(loan.SectionName, key.Name, value);
    }
}

std::string LoanFileProblem(const ProfileFile& profile, const std::string& section) {
    if (!profile.IsText()) {
        return "Not a text file";
    }
    if (!profile.HasSection(section)) {
        return "No [" + section + "] section, so not a loan file";
    }
    return {};
}

ParameterLoad LoadParameterFile(LoanRecord& loan) {
    ProfileFile profile;
    const auto status = profile.Load(ResolveProfilePath(loan.CurrentFileName));
    ParameterLoad result{status, std::nullopt, profile.LoadProblem()};
    // The settings file may be missing or hold anything: the defaults stand in for it. A file
    // the user opens must be there and hold a loan, so a later Save cannot overwrite it.
    const bool settings = loan.CurrentFileName == loan.SettingsFileName;
    // A missing settings file falls through with an empty profile, so ReadParameters gives every
    // key its default while Status stays Missing.
    if (status == ProfileFile::LoadStatus::Unreadable ||
        (!settings && status == ProfileFile::LoadStatus::Missing)) {
        return result;
    }
    if (!settings) {
        result.Problem = LoanFileProblem(profile, loan.SectionName);
        if (!result.Problem.empty()) {
            // A file that was read but holds no loan is reported as Unreadable, with Problem
            // saying why.
            result.Status = ProfileFile::LoadStatus::Unreadable;
            return result;
        }
    }
    ReadParameters(profile, loan);
    if (!settings) {
        result.Caption = FrameCaption(loan);
    }
    return result;
}

std::string SaveParameterFile(const LoanRecord& loan, ReadOnlyFiles readOnly) {
    const std::string path = ResolveProfilePath(loan.CurrentFileName);
    ProfileFile profile;
    // Missing is not an error here: the empty profile receives a fresh section holding every key.
    if (profile.Load(path) == ProfileFile::LoadStatus::Unreadable) {
        return profile.LoadProblem();
    }
    if (!profile.IsText()) {
        profile = ProfileFile(); // the user agreed to replace whatever it was
    }
    // A bare name means the settings folder, which the first save makes; any other folder
    // must exist already.
    if (loan.CurrentFileName.find('/') == std::string::npos && !MakeParentFolder(path)) {
        return "Unable to create the folder for " + path;
    }
    // Keys already in the file are replaced in place; lines of other sections and unknown keys
    // stay as they were.
    WriteParameters(loan, profile);
    return profile.Save(path, readOnly);
}

std::string FrameCaption(const LoanRecord& loan) {
    if (loan.CurrentFileName == loan.SettingsFileName) {
        return loan.SectionName;
    }
    // With section "S" and file "dir/a.txt" the caption reads "S - dir/a.txt".
    return Format("%s - %s", loan.SectionName.c_str(), loan.CurrentFileName.c_str());
}

} // namespace quorvane
