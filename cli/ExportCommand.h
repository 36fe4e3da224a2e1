#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// Writes the loan's spreadsheet export file.
int RunExport(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
