/*
 * Window-free rules of the loan dialogs: a typed first payment date becomes a day offset from
 * today and back, payments a year and months map onto list entries, and a term that does not suit
 * the interest type is flagged.
 */
#include "input/LoanInput.h"

#include "engine/DayNumber.h"
#include "engine/NumberText.h"

#include <cstdlib>

namespace quorvane {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Strips only spaces and tabs, and only at the ends; a blank inside the date stays and fails the
// length check.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Does no checking of its own; the caller has already checked that both characters are digits.
int TwoDigits(std::string_view text, std::size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

int DaysInMonth(int month, int year) {
    static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Two-digit years stand for 2000 to 2099, where every fourth year is a leap year.
    return month == 2 && year % 4 == 0 ? 29 : Lengths[month - 1];
}

} // namespace

bool SuggestsInterestTypeConflict(int intsw, int years) {
    return (intsw == SwitchYes && years < 7) || (intsw == SwitchNo && years > 6);
}

int NumPayChoiceIndex(int numPay) {
    for (std::size_t i = 0; i < NumPayChoices.size(); ++i) {
        if (NumPayOfChoice(static_cast<int>(i)) == numPay) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int NumPayOfChoice(int index) {
    // An index off either end counts as no choice and yields 0.
    if (index < 0 || index >= static_cast<int>(NumPayChoices.size())) {
        return 0;
    }
    return ParseInteger(NumPayChoices[static_cast<std::size_t>(index)]);
}

int MonthChoiceIndex(int month) {
    return month >= 0 && month < 12 ? month : -1;
}

std::string FirstPaymentDateFor(DayNumber today, int offset) {
    // Passes -1 for a date before today and 1 for today or later.
    return FormatDate(AddDays(today, offset), offset < 0 ? -1 : 1);
}

std::optional<int> ReadFirstPaymentOffset(std::string_view text, DayNumber today) {
    const std::string_view date = Trimmed(text);
    // The text must be exactly "mm/dd/yy" once trimmed, so a one-digit month such as "1/05/24" is
    // refused.
    if (date.size() != 8 || date[2] != '/' || date[5] != '/') {
        return std::nullopt;
    }
    for (std::size_t at : {0u, 3u, 6u}) {
        if (!IsDigit(date[at]) || !IsDigit(date[at + 1])) {
            return std::nullopt;
        }
    }
    const int month = TwoDigits(date, 0);
    const int day = TwoDigits(date, 3);
    const int year = TwoDigits(date, 6);
    // Only a real date passes: "02/29/24" passes because 24 is divisible by 4, while "02/29/23"
    // and "04/31/24" fail, so ParseDate only ever gets a real calendar date.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) {
        return std::nullopt;
    }
    const int offset = DaysBetween(today, ParseDate(date));
    if (std::abs(offset) > MaxFirstPaymentOffset) {
        return std::nullopt;
    }
    return offset;
}

} // namespace quorvane
