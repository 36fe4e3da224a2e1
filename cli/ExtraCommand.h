#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// Prints the new duration and the interest saved by an additional amount with every payment.
int RunExtra(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
