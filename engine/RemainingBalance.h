// The Remaining Balance answer: the balance of the panel's loan after a given payment, by the
// loan's own interest type. One call per change of the dialog's entry field.
#pragma once

#include "engine/PanelLoan.h"

#include <string>
#include <string_view>

namespace quorvane {

struct RemainingBalance {
    int PaymentNumber = 0; // the payment whose balance is shown
    double Balance = 0.0;
    std::string Text; // field 461: "$ %s"
};

// `paymentNumberText` is read as an unsigned whole number (0 when it holds none); payment 0 is
// the loan amount. The loan is over after its last payment, so a number past the last payment
// shows the balance the last payment left, and the schedule is never read past its end.
RemainingBalance RemainingBalanceAfter(const PanelLoan& loan, std::string_view paymentNumberText);

} // namespace quorvane
