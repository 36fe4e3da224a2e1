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
// and text without one counts as 0. Nothing is refused: an extra amount that does not cover
// the interest runs the projection to the end of the term and the saving comes out negative.
AdditionalPaymentEffect ShowAdditionalPaymentEffect(const PanelLoan& loan,
                                                    std::string_view additionalText);

} // namespace quorvane
