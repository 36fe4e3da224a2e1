// The schedule panel's text: one tab-separated row per payment with its period label, yearly
// interest subtotals and the total interest, lines ending in CR LF, exactly as the panel's box
// holds it. It reads a schedule the payment engine has already computed; the summary fields
// around the box are SchedulePanel's.
#pragma once

#include "engine/LoanRecord.h"

#include <string>

namespace quorvane {

// The text for `loan`, whose Payment and Schedule have been computed (ComputeLoanSchedule) for
// a loan CheckScheduleLoan accepts. The text grows with the schedule, so every accepted term
// fits. It ends after the total, without a line break.
std::string ScheduleText(const LoanRecord& loan);

} // namespace quorvane
