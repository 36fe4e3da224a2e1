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

// Why a file the user chose to open is not a loan file: it is not text, or it holds no section
// named `section` (in any case). Empty for a loan file, also one that holds only some keys.
std::string LoanFileProblem(const ProfileFile& profile, const std::string& section);

struct ParameterLoad {
    ProfileFile::LoadStatus Status;
    // The frame's new caption: set when a file other than the settings file was loaded.
    std::optional<std::string> Caption;
    // Why the file was not read (Unreadable), in the system's words.
    std::string Problem;
};

// Reads CurrentFileName into the loan. A missing settings file gives every default. Any other
// file that is missing leaves the loan as it was (Missing); one that cannot be read, or (other
// than the settings file) is not a loan file, leaves it too and reports Unreadable. Both come
// with the problem.
ParameterLoad LoadParameterFile(LoanRecord& loan);
// Writes the loan into CurrentFileName, keeping whatever else a text file there holds; only
// the settings file's folder is made when missing. Returns an empty text, or what went wrong
// (the system's words, for UnableToWrite); the file is never left half-written.
std::string SaveParameterFile(const LoanRecord& loan,
                              ReadOnlyFiles readOnly = ReadOnlyFiles::Refuse);

// "Quorvane", or "Quorvane - path" once a file other than the settings file is current.
std::string FrameCaption(const LoanRecord& loan);

} // namespace quorvane
