// What the payment and mortgage table printouts share: the title line, the two loan lines'
// stops, and the table's stops (the label column at 0.3 inch, the seven value columns from 1 to
// 7 inches). Both print on one page and end the document themselves.
#pragma once

#include "print/PrintPage.h"

namespace quorvane {

// The number of tab stops every line of the table printouts passes.
inline constexpr std::size_t TableTabCount = 8;

// Prints `title` centred on line 1 in the title font, then selects the body font of
// `bodyPoints` with the loan lines' stops, for line 4.
void PrintTableTitle(PrintPage& page, const char* title, int bodyPoints);

// Selects the table's stops and the bold body font, for the heads on line 8.
void StartTableLines(PrintPage& page, int bodyPoints);

// String-table text `number`.
const char* TableText(int number);

} // namespace quorvane
