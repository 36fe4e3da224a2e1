// printf-style formatting into a std::string. The program's number formats ("%7.2f", "%3.2d",
// "$ %s") are part of its output, so they are applied exactly as written, with the "C" numeric
// conventions the programs select at start-up.
#pragma once

#include <string>

namespace quorvane {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace quorvane
