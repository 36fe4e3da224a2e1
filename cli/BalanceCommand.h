#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// Prints the balance after a given payment.
int RunBalance(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
