// The values a loan may hold, one rule a field: what Edit Variables and Parameters accept when
// a field is left or OK is pressed, and what the loan check (CheckLoan) asks of a loan from any
// source, a file or --set included, before anything is computed from it. Each rule refuses with
// a string-table message that names its field, so a dialog's Error box, a schedule view and
// quorva-cli all say the same thing about the same value.
#pragma once

#include "engine/LoanRecord.h"

#include <cstddef>
#include <string_view>

namespace quorvane {

// How many characters of the amount and rate texts the loan keeps; the dialog fields take no
// more, and a parameter file's longer value is cut to this when it is read.
inline constexpr std::size_t AmountTextChars = 11;
inline constexpr std::size_t IntrateTextChars = 5;

enum class LoanField {
    Amount, // 1,000.00 to 99,999,999.99
    Rate,   // 1.00 to 20.00 percent a year
    Years,  // 0 to 35
    Months, // 0 to 11
    Term,   // years and months together: at least one payment
    Year,   // the first payment's year, 1900 to 2100
    Balloon, // 0 (none) to the longest term the dialogs accept
    Days,    // days until the first payment, 1 to 59
    NumPay,  // 1, 4, 12 or 24 payments a year
    StartMonth, // month indexes, 0 to 11
    YearEnd,
};

struct FieldReading {
    double Value = 0.0; // the number read; 0 when the text holds none
    int Message = 0;    // the string number that refuses the value, 0 when it is accepted
    bool accepted() const { return Message == 0; }
};

// Reads a field's text as it was typed or stored and tests it against the field's rule. The
// amount and rate are read from the characters the loan keeps; every field must hold one number
// and nothing else but blanks around it (a whole number except the amount and rate), so "abc",
// an empty field, "3.5" years or "1500,00" are refused rather than read as a different figure.
FieldReading ReadLoanField(LoanField field, std::string_view text);

// Tests a value already read against the field's range or choices (Term: see CheckTerm).
FieldReading CheckLoanValue(LoanField field, double value);

// A term of `years` and `months` needs at least one payment; the message number, or 0.
int CheckTerm(int years, int months);

struct LoanProblem {
    LoanField Field = LoanField::Amount;
    int Message = 0; // the string number, 0 when the loan breaks no rule
    explicit operator bool() const { return Message != 0; }
};

// The first rule the loan breaks, in the order of the dialogs' fields: the amount and rate
// (their texts, which the loan shows and stores, and the figures read from them), years,
// months, the term, then start year, balloon, payments a year, days to the first payment and
// the two months.
LoanProblem FindLoanProblem(const LoanRecord& loan);

} // namespace quorvane
