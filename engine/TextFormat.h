// printf-style formatting into a std::string. The program's number formats ("%7.2f", "%3.2d",
// "$ %s") are part of its output, so they are applied exactly as written, with the "C" numeric
// conventions the programs select at start-up.
#pragma once

#include <string>

namespace quorvane {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends the formatted text to `text`.
void AppendFormat(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Appends `value` exactly as "%*.2f" with `width` writes it, byte for byte. The schedule's
// writers call it for every amount they write: a value that lies clearly nearer one cent than
// any other (every amount the engine computes) is written from its whole number of cents
// without printf, and anything else (a value halfway between two cents, a huge amount, infinity
// or NaN) is left to printf itself.
void AppendFixed2(std::string& text, double value, int width);

} // namespace quorvane
