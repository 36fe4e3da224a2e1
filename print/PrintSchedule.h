// The amortization schedule printout: the title, the loan's description, whom it was prepared
// for and by, its key figures and a column heading on the first page; one row per payment;
// after each reporting year a line with that year's interest; at the end the total interest
// and "End of Amortization". Pages break only between reporting years, and each further page
// repeats the title and the column heading.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/ScheduleLines.h"
#include "print/PrintPage.h"

namespace quorvane {

// The number of tab stops every line of the schedule printout passes.
inline constexpr std::size_t ScheduleTabCount = 5;

// Prints `lines`, the loan's computed schedule (ScheduleLinesFor, without a Problem), on an
// open document and ends the document. The loan gives the texts and switches of the heading.
PrintOutcome PrintSchedule(const LoanRecord& loan, const ScheduleLines& lines, PrintPage& page);

} // namespace quorvane
