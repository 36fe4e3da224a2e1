#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// The calculator's Figure step on the values given as options.
int RunSolve(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
