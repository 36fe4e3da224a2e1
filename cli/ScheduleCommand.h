#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// Prints the schedule panel's text, or with --summary its summary fields.
int RunSchedule(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
