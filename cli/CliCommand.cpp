#include "cli/CliCommand.h"

#include "cli/ShowCommand.h"

namespace quorvane::cli {

const std::vector<CliCommand>& CliCommands() {
    static const std::vector<CliCommand> commands = {
        {"show", "show [FILE.AMT] [--set KEY=VALUE]...",
         "Print the loan's input fields and its payment, rounded up to the cent. Without FILE the\n"
         "settings file is read (all defaults when there is none yet).",
         {"set"}, {}, RunShow},
    };
    return commands;
}

} // namespace quorvane::cli
