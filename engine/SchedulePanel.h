// What the Amortization Schedule panel shows when it is filled: its eight summary fields, the
// schedule text of its box, and the loan the panel's two analysis dialogs work on. The panel
// window only displays this; the figures come from ScheduleLines, the text from ScheduleText.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/PanelLoan.h"
#include "engine/ScheduleText.h"

#include <string>
#include <vector>

namespace quorvane {

struct PanelField {
    int Id;            // the panel's control number
    const char* Label; // the static text beside it, as the panel shows it
    std::string Value;
};

struct SchedulePanelContent {
    // Set when the loan cannot be scheduled (only possible from a hand-edited file); the panel
    // then shows this message instead of opening, and nothing else below is filled.
    std::string Problem;
    // Loan amount 420, interest rate 421, balloon 441, payments 431, year end 444, payment 432,
    // year 440 and payments a year 442, in that order.
    std::vector<PanelField> Fields;
    ScheduleTextLines Schedule; // the box's schedule text, its lines and its columns
    PanelLoan Loan;
};

// Runs the calculation sequence for `loan` once, in a copy of its own (the loan is left as it
// was), and returns what the panel shows.
SchedulePanelContent FillSchedulePanel(const LoanRecord& loan);

} // namespace quorvane
