#include "engine/TextFormat.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace quorvane {

namespace {

// Most texts are short: one vsnprintf into a local buffer, and a second only for a longer one.
constexpr std::size_t ShortText = 256;

void AppendFormatted(std::string& text, const char* format, va_list args) {
    va_list again;
    va_copy(again, args);
    char local[ShortText];
    const int length = std::vsnprintf(local, sizeof local, format, args);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof local) {
        text.append(local, static_cast<std::size_t>(length));
    } else if (length > 0) {
        const std::size_t start = text.size();
        text.resize(start + static_cast<std::size_t>(length));
        std::vsnprintf(text.data() + start, static_cast<std::size_t>(length) + 1, format, again);
    }
    va_end(again);
}

// Past this many cents a double's product with 100 may be off by more than a quarter of a cent,
// so the whole-cents shortcut could pick the wrong cent; it is still far above any amount a
// loan can hold.
constexpr double LargestExactCents = 1e15;

} // namespace

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text;
    AppendFormatted(text, format, args);
    va_end(args);
    return text;
}

void AppendFormat(std::string& text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatted(text, format, args);
    va_end(args);
}

void AppendFixed2(std::string& text, double value, int width) {
    // printf rounds the exact value to two decimals. When 100 x value is within a quarter of a
    // whole number n, even with the product's own rounding error (below 0.11 up to
    // LargestExactCents) it is nearer to n than to any other whole number, so n is the
    // rounding printf makes, and its digits can be written directly.
    const double scaled = value * 100.0;
    const double cents = std::round(scaled);
    if (!(std::fabs(scaled - cents) < 0.25) || !(std::fabs(cents) < LargestExactCents)) {
        AppendFormat(text, "%*.2f", width, value);
        return;
    }
    char digits[32];
    char* end = digits + sizeof digits;
    char* p = end;
    auto whole = static_cast<unsigned long long>(std::fabs(cents));
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
    *--p = '.';
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    // printf keeps the sign of a negative value that rounds to zero ("-0.00").
    if (std::signbit(value)) {
        *--p = '-';
    }
    const auto length = static_cast<int>(end - p);
    if (width > length) {
        text.append(static_cast<std::size_t>(width - length), ' ');
    }
    text.append(p, static_cast<std::size_t>(length));
}

} // namespace quorvane
