/*
 * Computes the panel loan's whole schedule and reads the balance after the typed payment number
 * from it, together with its money text.
 */
#include "engine/RemainingBalance.h"

#include "engine/MoneyFormat.h"
#include "engine/NumberText.h"
#include "engine/PaymentEngine.h"
#include "engine/TextFormat.h"

#include <algorithm>

namespace quorvane {

RemainingBalance RemainingBalanceAfter(const PanelLoan& loan, std::string_view paymentNumberText) {
    LoanRecord work;
    ComputePanelSchedule(loan, work);
    const long last = static_cast<long>(work.Schedule.size()) - 1;
    const long typed = ParseUnsigned(paymentNumberText, last + 1);
    RemainingBalance result;
    // Row 0 holds the loan amount, so a schedule of 360 payments has 361 rows and last is 360. A
    // typed 500 is therefore clamped and shows row 360.
    result.PaymentNumber = static_cast<int>(std::min(typed, last));
    result.Balance = work.Schedule[static_cast<std::size_t>(result.PaymentNumber)].Balance;
    result.Text = Format("$ %s", FormatMoney(result.Balance).c_str());
    return result;
}

} // namespace quorvane
