// The loan a quorva-cli command works on: a parameter file named on the command line, or the
// settings file, with any "--set KEY=VALUE" changes applied as if the file had held them.
#pragma once

#include "cli/CommandLine.h"
#include "engine/LoanRecord.h"

#include <string>

namespace quorvane::cli {

// Fills `loan` from `file` (empty: the settings file, whose absence means the defaults). Returns
// an empty text, or a message for an unreadable file, an unknown key, or a value that does not
// fit its field: not a number (and nothing else) where a number belongs, a whole number beyond
// 16 bits, a text longer than the field keeps. Whether the loan's values are acceptable is for
// the loan check (CheckLoan) to say.
std::string LoadLoan(const std::string& file, const std::vector<std::string>& settings,
                     LoanRecord& loan);

// The same, with the file and settings taken from a parsed command line whose first positional
// argument, when `takesFile` is set and there is one, names the file.
std::string LoadLoan(const CommandLine& line, bool takesFile, LoanRecord& loan);

} // namespace quorvane::cli
