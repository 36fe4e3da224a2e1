// The loan as a schedule panel shows it, which the Additional Payments and Remaining Balance
// dialogs work on: it is taken when the panel is filled and does not follow later edits of the
// loan record. Kept as numbers rather than read back from the panel's texts, so the dialogs
// compute exactly the schedule the panel shows (the shown amount is rounded to cents).
#pragma once

#include "engine/LoanRecord.h"
#include "engine/PaymentCalendar.h"

namespace quorvane {

struct PanelLoan {
    double Amount = 0.0;     // field 420
    double AnnualRate = 0.0; // field 421, percent a year
    int NumPay = 12;         // field 442
    int PaymentCount = 0;    // field 431
    // Taken with the rest, so interest type and first period match the panel's schedule too.
    int Intsw = SwitchYes;
    double OddDaysFactor = 0.0;
    // When its payments fall, for the payoff date of a faster schedule.
    PaymentCalendar Calendar;

    bool IsRuleOf78() const { return Intsw == SwitchNo; }
};

PanelLoan PanelLoanOf(const LoanRecord& loan);

// Runs the calculation sequence for the panel's loan in `work`: payment rounded up to cents,
// then the schedule, whose TotalInterest is the loan's interest as scheduled. A payment count
// outside what a schedule holds is held to 0..MaxSchedulePayments.
void ComputePanelSchedule(const PanelLoan& panel, LoanRecord& work);

} // namespace quorvane
