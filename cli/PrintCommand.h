#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// Prints the amortization schedule to a PDF file or a CUPS print queue, through the same page
// device as File > Print.
int RunPrint(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
