// The rules of the two loan dialogs that need no window, beyond the fields' own (LoanRules): when
// the interest-type note is due, and how Parameters maps the loan onto its lists and its first
// payment date. The dialogs themselves (fields, focus, messages) are in input/gui; the date
// arithmetic is DayNumber's.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/LoanRules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// How many characters of each Edit Variables text the loan keeps (the amount's and the rate's
// are LoanRules'). The dialog's fields take no more, so what the user sees is what is stored.
inline constexpr std::size_t LineTextChars = 30; // Description, Bname, Badd, Fname, Fadd
inline constexpr std::size_t CityTextChars = 25; // Bcity, Fcity

// Whether the term and interest type look mismatched: simple interest under 7 years or
// Rule-of-78 over 6. The months play no part; an Intsw that is neither switch value never does.
bool SuggestsInterestTypeConflict(int intsw, int years);

// The entry of NumPayChoices that shows `numPay`, or -1 when none does (a value from a
// hand-edited file): only an exact match selects, so 2 never passes for 24.
int NumPayChoiceIndex(int numPay);
// The payments a year of a NumPayChoices entry.
int NumPayOfChoice(int index);

// The MonthNames entry of a month index, or -1 for a value outside 0 to 11.
int MonthChoiceIndex(int month);

// The furthest the first payment date may lie from today, either way.
inline constexpr int MaxFirstPaymentOffset = 1000;

// The first payment date `offset` days from `today`, as the dialog and the loan show it.
std::string FirstPaymentDateFor(DayNumber today, int offset);

// Reads a first payment date typed as "mm/dd/yy" (blanks around it allowed) and returns its
// distance in days from `today`; nothing when the text is not a real date in that form or lies
// more than MaxFirstPaymentOffset days away.
std::optional<int> ReadFirstPaymentOffset(std::string_view text, DayNumber today);

} // namespace quorvane
