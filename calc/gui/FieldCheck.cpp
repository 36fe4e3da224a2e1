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

FieldCheck InRange(double value, double low, double high, int message) {
    const bool accepted = value >= low && value <= high;
    return {accepted, accepted ? 0 : message, 0};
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
        return InRange(ParseDecimal(CutText(text, 9)), 0.0, 99999999.99, AmountRangeText);
    case RateField:
        return InRange(ParseDecimal(CutText(text, 5)), 0.0, 20.0, RateRangeText);
    case YearsField:
        return WholeInRange(text, 40, YearsRangeText);
    case MonthsField:
        return WholeInRange(text, 11, MonthsRangeText);
    default:
        return {};
    }
}

} // namespace quorvane
