#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// Prints the Mortgage Table window's labels and figures, one row a line.
int RunMortgageTable(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
