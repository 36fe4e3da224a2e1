#include "calc/gui/FieldCheck.h"

#include "calc/CalculatorSolver.h"
#include "engine/NumberText.h"
#include "engine/ProfileFile.h"
#include "resources/CalculatorStrings.h"

namespace quorvane {

namespace {

// Anything above every accepted whole number reads as this, so a long run of digits can never
// wrap round into the range as a 16-bit field would.
constexpr long WholeNumberLimit = 99999;

// A number too large for a double reads as 0, which would pass as the mark of the figure to
// find and be written over; it is refused as out of range instead. Too small a number (a
// negative exponent) is as good as 0.
bool TooLargeForADouble(std::string_view text) {
    std::size_t used = 0;
    if (ParseDecimal(text, &used) != 0.0 || used == 0) {
        return false;
    }
    const std::string_view number = text.substr(0, used);
    const std::size_t exponent = number.find_first_of("eE");
    return exponent != std::string_view::npos &&
           number.substr(0, exponent).find_first_of("123456789") != std::string_view::npos &&
           number.find('-', exponent) == std::string_view::npos;
}

FieldCheck InRange(double value, double low, double high, int message) {
    const bool accepted = value >= low && value <= high;
    return {accepted, accepted ? 0 : message, 0};
}

FieldCheck DecimalInRange(std::string_view text, double high, int message) {
    if (TooLargeForADouble(text)) {
        return {false, message, 0};
    }
    return InRange(ParseDecimal(text), 0.0, high, message);
}

FieldCheck WholeInRange(std::string_view text, int high, int message) {
    const int number = static_cast<int>(ParseUnsigned(text, WholeNumberLimit));
    FieldCheck check = InRange(number, 0, high, message);
    check.Number = number;
    return check;
}

} // namespace

FieldCheck CheckCalculatorField(int field, std::string_view text) {
    switch (field) {
    case AmountField:
        // Zero passes: it is how the user marks the amount as the figure to find.
        return DecimalInRange(CutText(text, 9), 99999999.99, AmountRangeText);
    case RateField:
        return DecimalInRange(CutText(text, 5), 20.0, RateRangeText);
    case YearsField:
        return WholeInRange(text, 40, YearsRangeText);
    case MonthsField:
        return WholeInRange(text, 11, MonthsRangeText);
    default:
        return {};
    }
}

} // namespace quorvane
