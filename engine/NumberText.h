// Reading numbers out of texts the user typed or a file holds: a leading number is read and
// whatever follows it ignored, and text without a number reads as 0.
#pragma once

#include <cstddef>
#include <string_view>

namespace quorvane {

// Leading blanks, an optional sign, digits with an optional point, an optional exponent. Unlike
// strtod it takes no "inf", "nan" or hex numbers, and it ignores the locale. A value too large
// for a double reads as 0. When `used` is given it receives the number of characters read
// (0 when there is no number).
double ParseDecimal(std::string_view text, std::size_t* used = nullptr);

// Leading blanks, an optional sign and digits; values beyond the 16-bit range are held at its
// ends, as the record's 16-bit fields would otherwise wrap.
int ParseInteger(std::string_view text, std::size_t* used = nullptr);

// Leading blanks and digits only: a payment number. Held at `limit`.
long ParseUnsigned(std::string_view text, long limit);

} // namespace quorvane
