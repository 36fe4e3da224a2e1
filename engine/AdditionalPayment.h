// The Additional Payments answer: how soon the panel's loan is paid off when a fixed extra
// amount goes with every payment, on which date, and how much interest that saves. One call per
// change of the dialog's entry field; the dialog only shows the texts. The balance chart draws
// the same projection.
#pragma once

#include "engine/PanelLoan.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The panel's answer to Larger Payments on a Rule-of-78 loan, and its box caption.
inline constexpr const char* SimpleInterestOnlyText = "Use for simple interest loans only.";
inline constexpr const char* AdditionalPaymentCaption = "Additional Payment";

// SimpleInterestOnlyText for a Rule-of-78 loan, whose interest does not follow the balance;
// empty when the projection applies.
std::string AdditionalPaymentRefusal(const PanelLoan& loan);

struct AdditionalPaymentEffect {
    // Why there is no answer (a negative additional amount), or empty; the two texts below are
    // empty then.
    std::string Problem;
    double Additional = 0.0;    // the extra amount as read from the field
    int NewDuration = 0;        // payment after which the balance first reaches 0 or below
    double InterestSaved = 0.0; // scheduled interest less the projection's
    CalendarDate PayoffDate;    // the date of payment NewDuration
    std::string DurationText;   // field 457: "%3.2d"
    std::string SavedText;      // field 458: "$ %s"
    std::string PayoffDateText; // field 456: "mm/dd/yyyy"
    // The faster schedule: row 0 holds the loan amount, rows 1 to NewDuration the interest of
    // each larger payment and the balance after it (the last one 0 or a little below).
    std::vector<ScheduleRow> Projection;
};

// `additionalText` is the entry field as typed: its first 9 characters are read as a number,
// and text without one counts as 0. A negative amount gets no answer, only a message (it
// would show the interest a smaller payment costs as "saved"); a number too large for a
// double clears the loan with the first payment, as any amount beyond the balance does.
AdditionalPaymentEffect ShowAdditionalPaymentEffect(const PanelLoan& loan,
                                                    std::string_view additionalText);

} // namespace quorvane
