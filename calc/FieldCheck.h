// How the calculator reads each of its five fields and which values each accepts: one rule a
// field, applied when the user leaves a field and again by Figure, so the window and
// `quorva-cli solve` read every text alike and refuse it with the same message. Showing the
// message and moving the focus are the window's business.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// The calculator's fields, by their control numbers.
inline constexpr int AmountField = 402;
inline constexpr int RateField = 403;
inline constexpr int YearsField = 404;
inline constexpr int MonthsField = 405;
inline constexpr int PaymentField = 407;

struct FieldCheck {
    bool Accepted = true;
    int MessageNumber = 0; // the calculator string that refuses the value, 0 when accepted
    double Value = 0.0;    // the value read; text without a leading number reads as 0
    int Number = 0;        // Years and Months: the number read, which goes to the paired spin
};

// The characters of a field that the calculator reads: the text without the blanks around it
// (an empty field holds one blank, and a value typed after it must not lose its last digit),
// cut to the characters the field keeps (amount 12, rate 5, payment 8; the whole text of years
// and months).
std::string CalculatorFieldText(int field, std::string_view text);

// Reads `text` as field `field` and tests it against the field's rule: a value from 0 up to
// the field's highest (amount and payment 99,999,999.99, rate 20.00, years 40, months 11). A
// number that names no field is not checked.
FieldCheck CheckCalculatorField(int field, std::string_view text);

} // namespace quorvane
