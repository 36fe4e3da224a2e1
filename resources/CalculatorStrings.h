// The calculator's string table: every text the calculator shows in a message box, by number.
// Showing them (beep, box, caption) is the dialog's business.
#pragma once

namespace quorvane {

enum CalculatorString : int {
    WindowCreationFailedText = 1,
    LibraryMissingText = 2, // "%s": the library's name
    YearsRangeText = 3,
    MonthsRangeText = 4,
    AmountRangeText = 5,
    RateRangeText = 6,
    ThreeVariablesText = 7,
    PaymentBelowEvenSplitText = 8,
    PaymentAboveRateLimitText = 9,
    PaymentBelowInterestText = 10,
    TermTooLongText = 11,
    PaymentRangeText = 12,
};

// The text of string `number`, or an empty text for a number the table does not hold.
const char* CalculatorStringText(int number);

} // namespace quorvane
