/*
 * Keeps the fixed request of each printout kind in one table and finds a kind's entry by a linear
 * scan.
 */
#include "print/PrintRequest.h"

#include "resources/QuorvaStrings.h"

namespace quorvane {
namespace {

constexpr PrintRequest Requests[] = {
    {PrintoutKind::AmortizationSchedule, QuorvaText::CannotPrintAmortization,
     "Amortization Schedule", "Amortization"},
    {PrintoutKind::PaymentTable, QuorvaText::CannotPrintPaymentTable, "Payment Table",
     "Payment Table"},
    {PrintoutKind::MortgageTable, QuorvaText::CannotPrintMortgageTable, "Mortgage Table",
     "Mortgage Table"},
};

} // namespace

const PrintRequest& PrintRequestFor(PrintoutKind printout) {
    for (const PrintRequest& request : Requests) {
        if (request.Printout == printout) {
            return request;
        }
    }
    // A kind missing from the table gets the first entry, the amortization schedule's.
    return Requests[0];
}

} // namespace quorvane
