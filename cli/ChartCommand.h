#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace quorvane::cli {

// Draws the balance chart, offscreen, into an SVG or PNG file.
int RunChart(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace quorvane::cli
