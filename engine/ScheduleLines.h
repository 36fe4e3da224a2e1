// The schedule as every listing of it reads it: the payments in order, each with its period
// label and its row form, grouped into reporting years that each end in an interest subtotal,
// and the total interest. The schedule window's text, the spreadsheet export and the printouts
// all format these lines; none of them walks the reporting years itself.
#pragma once

#include "engine/LoanRecord.h"
#include "engine/ScheduleLayout.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace quorvane {

// One payment as the schedule lists it.
struct ListedPayment {
    int Number = 0;         // 1 for the first payment
    int Period = 0;         // its period within its calendar year, 0-based
    int Year = 0;           // the calendar year it falls in; annual loans are labelled with it
    const char* Label = ""; // the period's label; empty for annual loans
    RowForm Form = RowForm::Ordinary;
    // The three amounts as every listing shows them: an ordinary row's principal (payment less
    // interest) and the balance after it; a closing or balloon row pays the balance before it
    // as its principal and leaves 0.
    double Principal = 0.0;
    double Interest = 0.0;
    double Balance = 0.0;
};

// A reporting year: the payments up to and including the year-end period (the first and the
// last reporting year may be shorter) and the interest subtotal written after them.
struct ReportingYear {
    std::size_t First = 0; // index of its first payment in ScheduleLines::Payments
    std::size_t Count = 0; // how many payments it lists, at least one
    // The year its subtotal names in the export and the printouts: the calendar year of the
    // first reporting year's last payment, and one more for each reporting year after it (so a
    // loan that ends part-way through a reporting year names the year it would have ended in).
    int Year = 0;
    // The calendar year of its last payment, which the schedule window's subtotal names.
    int LastPaymentYear = 0;
    double Interest = 0.0; // the interest of its payments, added in payment order
};

struct ScheduleLines {
    // Why the loan cannot be scheduled (only possible from a hand-edited file); when set,
    // nothing else below is filled.
    std::string Problem;
    int NumPay = 0;
    int PaymentCount = 0; // the term's payments, also when a balloon ends the listing sooner
    double Payment = 0.0; // the level payment, rounded up to whole cents
    std::vector<ListedPayment> Payments; // up to the balloon payment or the last one
    std::vector<ReportingYear> Years;
    double TotalInterest = 0.0; // the interest of every listed payment, added in payment order

    std::span<const ListedPayment> PaymentsOf(const ReportingYear& year) const {
        return std::span<const ListedPayment>(Payments).subspan(year.First, year.Count);
    }
};

// Computes the loan's schedule (the whole calculation sequence, once) and lays it out. The loan
// is only read: its working fields are left as they were.
ScheduleLines ScheduleLinesFor(const LoanRecord& loan);

} // namespace quorvane
