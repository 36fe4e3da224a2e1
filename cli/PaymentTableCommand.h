#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// Prints the Payment Table window's labels and figures, one row a line.
int RunPaymentTable(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
