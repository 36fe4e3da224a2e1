#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// Prints the loan's input fields and its payment rounded up to the cent.
int RunShow(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
