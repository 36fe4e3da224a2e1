#include "engine/NumberText.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace quorvane {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    return i;
}

bool OnlyBlanksFrom(std::string_view text, std::size_t i) {
    return text.find_first_not_of(" \t", i) == std::string_view::npos;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

struct SignedDigits {
    long Value = 0;      // held at the limit either way
    std::size_t End = 0; // where the digits stop
    bool Digits = false;
};

// Leading blanks, an optional sign and digits, the magnitude held at `limit` so that no run of
// digits overflows.
SignedDigits ReadSignedDigits(std::string_view text, long limit) {
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t first = i;
    long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value < limit ? value * 10 + (text[i] - '0') : limit;
    }
    value = value < limit ? value : limit;
    return {negative ? -value : value, i, i > first};
}

} // namespace

double ParseDecimal(std::string_view text, std::size_t* used) {
    if (used) {
        *used = 0;
    }
    std::size_t i = SkipBlanks(text);
    const std::size_t start = i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissa = i;
    i = SkipDigits(text, i);
    bool digits = i > mantissa;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = i + 1;
        const std::size_t end = SkipDigits(text, fraction);
        if (digits || end > fraction) {
            digits = true;
            i = end;
        }
    }
    if (!digits) {
        return 0.0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t end = SkipDigits(text, j);
        if (end > j) {
            i = end;
        }
    }
    double value = 0.0;
    const std::string clean(text.substr(mantissa, i - mantissa));
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ec != std::errc{}) {
        value = 0.0;
    }
    if (used) {
        *used = i > start ? i : 0;
    }
    return negative ? -value : value;
}

bool ReadsPastADouble(std::string_view text) {
    std::size_t used = 0;
    if (ParseDecimal(text, &used) != 0.0 || used == 0) {
        return false;
    }
    // A number that reads as 0 without being 0 is too large or too small for a double; which,
    // the power of ten of its first significant digit tells. A long run of digits is as much
    // too large as an exponent ("1" and 400 zeros), and a true 0 is neither.
    const std::string_view number = text.substr(0, used);
    const std::size_t exponent = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponent);
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return false;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    long power =
        first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    if (exponent < number.size()) {
        // Held far beyond any double's range, so no run of exponent digits overflows.
        power += ReadSignedDigits(number.substr(exponent + 1), 100000).Value;
    }
    return power > 0;
}

int ParseInteger(std::string_view text, std::size_t* used) {
    const SignedDigits read = ReadSignedDigits(text, 32768);
    if (used) {
        *used = read.Digits ? read.End : 0;
    }
    if (!read.Digits) {
        return 0;
    }
    return static_cast<int>(read.Value > 32767 ? 32767 : read.Value);
}

long ParseUnsigned(std::string_view text, long limit) {
    std::size_t i = SkipBlanks(text);
    long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) {
            return limit;
        }
    }
    return value;
}

std::optional<double> ParseExactDecimal(std::string_view text) {
    std::size_t used = 0;
    const double value = ParseDecimal(text, &used);
    if (used == 0 || !OnlyBlanksFrom(text, used)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long> ParseExactInteger(std::string_view text) {
    const SignedDigits read = ReadSignedDigits(text, 1000000000);
    if (!read.Digits || !OnlyBlanksFrom(text, read.End)) {
        return std::nullopt;
    }
    return read.Value;
}

} // namespace quorvane
