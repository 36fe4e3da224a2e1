// What the loan commands of quorva-cli share: taking the loan file and the one trailing
// argument from the command line, loading the loan and refusing one that cannot be scheduled,
// with the message printed the same way by every command.
#pragma once

#include "cli/CommandLine.h"
#include "engine/LoanRecord.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace quorvane::cli {

struct LoanArguments {
    std::string File;     // empty: the settings file
    std::string Argument; // the trailing argument, when the command takes one
};

// Splits "[FILE] ARGUMENT" (or "[FILE]" when `argument` is nullptr, naming what the trailing
// argument is for the usage message). Prints what is wrong and returns nothing on a bad count.
std::optional<LoanArguments> SplitLoanArguments(const char* command, const CommandLine& line,
                                                const char* argument, std::ostream& err);

// Loads the loan and checks that it can be scheduled; prints the reason and returns false
// when not.
bool LoadScheduleLoan(const char* command, const LoanArguments& arguments, const CommandLine& line,
                      LoanRecord& loan, std::ostream& err);

} // namespace quorvane::cli
