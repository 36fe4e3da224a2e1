#include "calc/FieldCheck.h"

#include "engine/NumberText.h"
#include "engine/ProfileFile.h"
#include "resources/CalculatorStrings.h"

namespace quorvane {

namespace {

enum class Reading { Decimal, WholeNumber };

struct FieldRule {
    int Field;
    Reading Kind;
    std::size_t Chars; // decimal fields: the characters read
    double Low;        // the accepted range, both ends included
    double High;
    int Message; // the string that refuses a value outside the range
};

// Zero passes in every field: it is how the user marks the figure to find. Nothing negative
// passes, so nothing is solved from a value that no loan has.
constexpr FieldRule Rules[] = {
    {AmountField, Reading::Decimal, 12, 0.0, 99999999.99, AmountRangeText},
    {RateField, Reading::Decimal, 5, 0.0, 20.0, RateRangeText},
    {YearsField, Reading::WholeNumber, 0, 0, 40, YearsRangeText},
    {MonthsField, Reading::WholeNumber, 0, 0, 11, MonthsRangeText},
    {PaymentField, Reading::Decimal, 8, 0.0, 99999999.99, PaymentRangeText},
};

const FieldRule* RuleOf(int field) {
    for (const FieldRule& rule : Rules) {
        if (rule.Field == field) {
            return &rule;
        }
    }
    return nullptr;
}

std::string_view WithoutOuterBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace

std::string CalculatorFieldText(int field, std::string_view text) {
    const std::string_view trimmed = WithoutOuterBlanks(text);
    const FieldRule* rule = RuleOf(field);
    if (rule == nullptr || rule->Kind != Reading::Decimal) {
        return std::string(trimmed);
    }
    return CutText(trimmed, rule->Chars);
}

FieldCheck CheckCalculatorField(int field, std::string_view text) {
    const FieldRule* rule = RuleOf(field);
    if (rule == nullptr) {
        return {};
    }
    const std::string read = CalculatorFieldText(field, text);
    FieldCheck check;
    bool tooLarge = false;
    if (rule->Kind == Reading::Decimal) {
        check.Value = ParseDecimal(read);
        // A number too large for a double reads as 0, which would pass as the mark of the
        // figure to find and be written over; it is refused as out of range instead.
        tooLarge = ReadsPastADouble(read);
    } else {
        // Signed, so that a minus sign is refused rather than read as 0; a long run of digits
        // is held at the 16-bit top, far above the range, and never wraps into it.
        check.Number = ParseInteger(read);
        check.Value = check.Number;
    }
    const bool inRange = !tooLarge && check.Value >= rule->Low && check.Value <= rule->High;
    if (!inRange) {
        check.Accepted = false;
        check.MessageNumber = rule->Message;
    }
    return check;
}

} // namespace quorvane
