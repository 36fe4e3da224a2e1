// Reading numbers out of texts the user typed or a file holds: a leading number is read and
// whatever follows it ignored, and text without a number reads as 0.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvane {

// Leading blanks, an optional sign, digits with an optional point, an optional exponent. Unlike
// strtod it takes no "inf", "nan" or hex numbers, and it ignores the locale. A value too large
// for a double reads as 0. When `used` is given it receives the number of characters read
// (0 when there is no number).
double ParseDecimal(std::string_view text, std::size_t* used = nullptr);

// Whether the leading number of `text` is too large for a double, so that ParseDecimal reads
// it as 0 ("1e999"); a number too small for one (a negative exponent) is as good as 0 and is not.
bool ReadsPastADouble(std::string_view text);

// Leading blanks, an optional sign and digits; values beyond the 16-bit range are held at its
// ends, as the record's 16-bit fields would otherwise wrap.
int ParseInteger(std::string_view text, std::size_t* used = nullptr);

// Leading blanks and digits only: a payment number. Held at `limit`.
long ParseUnsigned(std::string_view text, long limit);

// The value of a text that holds one number and nothing else but blanks around it, read as
// ParseDecimal reads it; nothing for an empty text, letters, or a number with anything after it
// ("1500,00", "10%"), so a figure is never taken from part of what the user wrote.
std::optional<double> ParseExactDecimal(std::string_view text);

// The same for a whole number: an optional sign and digits, blanks around. Values beyond a
// billion either way are held there, far outside every field's range but never wrapping.
std::optional<long> ParseExactInteger(std::string_view text);

} // namespace quorvane
