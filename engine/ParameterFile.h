// Moving the loan between the record and a parameter file (the settings file is one too): the
// 30 keys of the single section, their order, defaults and longest values. The file mechanics
// are ProfileFile's; the prompts and dialogs around opening and saving are the file commands'.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/ProfileFile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

struct ParameterKey {
    const char* Name;
    std::string LoanRecord::*Text; // set for text keys
    int LoanRecord::*Number;       // set for whole-number keys
    std::size_t MaxChars;          // longest text value kept
    const char* DefaultText;
    int DefaultNumber;
};

// The keys in the order a new file lists them.
extern const std::array<ParameterKey, 30> ParameterKeys;

// The key named `name` without regard to case, or nullptr.
const ParameterKey* FindParameterKey(std::string_view name);

// Takes every key from `profile` (defaults for missing ones), then sets the fields derived from
// them (DeriveLoanFields), so a loan computes the same whenever it is opened.
void ReadParameters(const ProfileFile& profile, LoanRecord& loan);
// Puts every key of the loan into `profile`, replacing values in place and adding new keys.
void WriteParameters(const LoanRecord& loan, ProfileFile& profile);

struct ParameterLoad {
    ProfileFile::LoadStatus Status;
    // The frame's new caption: set when a file other than the settings file was loaded.
    std::optional<std::string> Caption;
};

// Reads CurrentFileName into the loan. A missing file gives every default; a file that exists
// but cannot be read leaves the loan as it was and reports Unreadable.
ParameterLoad LoadParameterFile(LoanRecord& loan);
// Writes the loan into CurrentFileName, keeping whatever else the file holds. Returns an empty
// text, or what went wrong; the file is never left half-written.
std::string SaveParameterFile(const LoanRecord& loan);

// "Quorvane", or "Quorvane - path" once a file other than the settings file is current.
std::string FrameCaption(const LoanRecord& loan);

} // namespace quorvane
