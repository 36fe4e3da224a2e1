// What the two loan dialogs write into the loan when OK is pressed: the fields' texts read as
// the loan keeps them, and every field derived from them (DeriveLoanFields), so a dialog never
// sets a text without the figure that follows from it. Nothing is written while a field breaks
// its rule (LoanRules); the widgets are in input/gui.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/LoanRules.h"

#include <array>
#include <string>

namespace quorvane {

// The Edit Variables dialog's controls, as the user left them.
struct EditVariablesEntry {
    std::string Amount;
    std::string Rate;
    std::string Years;
    std::string Months;
    bool Simple = true; // the interest type: Simple, else Rule-of-78
    std::string Description;
    bool PrintDescription = true;
    std::array<std::string, 3> By;
    std::array<std::string, 3> For;
    bool PrintByFor = false;
};

// The first field of the entry that its rule refuses, in the dialog's order (amount, rate,
// years, months, then the term of years and months together), or no problem.
LoanProblem CheckEditVariables(const EditVariablesEntry& entry);

// Unless CheckEditVariables refuses the entry (returned, and nothing written): writes it into
// the loan and marks it modified, texts cut to what the loan keeps, the switches as their
// character codes.
LoanProblem ApplyEditVariables(const EditVariablesEntry& entry, LoanRecord& loan);

// The Parameters dialog's controls, as the user left them. The first payment date is not here:
// it is the loan's as soon as it is read (SetFirstPaymentOffset).
struct ParametersEntry {
    std::string Year;
    std::string Balloon;
    std::string Days; // days until the first payment
    // Entries of NumPayChoices and MonthNames; -1 where nothing is chosen, which keeps the
    // loan's own value (one a hand-edited file gave it).
    int NumPayChoice = -1;
    int StartMonth = -1;
    int EndMonth = -1;
    bool PrintDate = false;
};

// The first field that its rule refuses, in the dialog's order (start year, balloon, payments
// a year, days, start month, year end), or no problem. A list left without a choice is judged
// by the loan's own value, which it keeps.
LoanProblem CheckParameters(const ParametersEntry& entry, const LoanRecord& loan);

// Unless CheckParameters refuses the entry (returned, and nothing written): writes it into the
// loan and marks it modified.
LoanProblem ApplyParameters(const ParametersEntry& entry, LoanRecord& loan);

// Puts the first payment `offset` days after the loan's Today, with the date text that follows
// from it (FirstPaymentDateFor), so the offset and the text never disagree.
void SetFirstPaymentOffset(LoanRecord& loan, int offset);

} // namespace quorvane
