// The checks the calculator makes when the user leaves one of its fields: which texts each
// field accepts and which message refuses the others. Showing the message and moving the focus
// are the dialog's business; the payment field is never checked.
#pragma once

#include <string_view>

namespace quorvane {

struct FieldCheck {
    bool Accepted = true;
    int MessageNumber = 0; // the calculator string that refuses the value, 0 when accepted
    int Number = 0;        // Years and Months: the number read, which goes to the paired spin
};

// `field` is one of AmountField, RateField, YearsField and MonthsField; any other field is
// accepted unchecked.
FieldCheck CheckCalculatorField(int field, std::string_view text);

} // namespace quorvane
