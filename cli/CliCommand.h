// The table of quorva-cli commands: each has a name, its usage and help text, the options it
// takes, and the function that runs it. main() only looks commands up here.
#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace quorvane::cli {

struct CliCommand {
    const char* Name;
    const char* Usage;
    const char* Help;
    std::set<std::string> Valued; // options that take a value
    std::set<std::string> Flags;
    int (*Run)(const CommandLine& line, std::ostream& out, std::ostream& err);
};

const std::vector<CliCommand>& CliCommands();

// Exit codes: 0 done, 1 the loan or input was refused, 2 the command line was wrong.
inline constexpr int ExitRefused = 1;
inline constexpr int ExitUsage = 2;

} // namespace quorvane::cli
