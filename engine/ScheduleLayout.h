// How a computed schedule is laid out for reading, shared by the schedule text, its printout and
// the export: where in the calendar year each payment falls, after which period a reporting
// year's interest subtotal is written, and which form each row takes (ordinary, closing or
// balloon). The figures themselves are the payment engine's; the texts are each writer's.
#pragma once

#include "engine/LoanRecord.h"

#include <string>

namespace quorvane {

struct ReportingPeriods {
    int First = 0;   // period of the first payment within its calendar year
    int YearEnd = 0; // period after which a reporting year's subtotal is written
};

// For 12 payments a year the periods are months; for 24 each month has two, and the year ends
// after the second payment of the year-end month; quarterly subtotals always follow the fourth
// quarter, and an annual loan never reaches its period 3, so it only gets the final subtotal.
// Only defined for a loan that CheckScheduleInputs accepts.
ReportingPeriods ReportingPeriodsFor(const LoanRecord& loan);

// Why the loan cannot be laid out as a schedule, or an empty text when it can; only a
// hand-edited parameter file or --set can hold such values. ScheduleLinesFor asks both while it
// computes the schedule once. CheckScheduleInputs: the loan check, CheckLoan (every field in its
// range, which also keeps every figure within what the formats show). CheckScheduleFigures:
// whether `computed`, after ComputeLoanSchedule, holds finite figures, for a loan whose figures
// were set by hand.
std::string CheckScheduleInputs(const LoanRecord& loan);
std::string CheckScheduleFigures(const LoanRecord& computed);

enum class RowForm {
    Ordinary, // principal, interest and the balance after the payment
    Closing,  // the payment would overpay what is left: the balance before it is paid, 0 remains
    Balloon,  // the whole balance falls due with this payment, which ends the schedule
};

// The form of payment `k` (1..PaymentCount) of the computed schedule. The balloon comes first;
// a payment that exactly clears the balance is still an ordinary row.
RowForm RowFormOf(const LoanRecord& loan, int k);

// The payment that ends the listing: the balloon payment when it falls within the term,
// otherwise the last payment.
int LastListedPayment(const LoanRecord& loan);

} // namespace quorvane
