// The loan mathematics of the main program: the level payment, the schedule by simple interest
// or the Rule-of-78, and the calculation sequence every schedule user runs before use. Works on
// the working fields of a LoanRecord; formatting and display are elsewhere.
#pragma once

#include "engine/LoanRecord.h"

#include <string>

namespace quorvane {

// Rounds up to whole cents: every payment and interest amount is rounded this way, never to
// nearest, so the lender never comes out short.
double RoundUpCents(double x);

// Writes the exact (unrounded) level payment for Principal, PeriodicRate, PaymentCount and
// OddDaysFactor into Payment. No payments give 0; a zero rate spreads the principal evenly.
void ComputePayment(LoanRecord& loan);

// The level payment that repays 1.00 in `count` payments at the periodic rate `rate` (not 0):
// rate / (1 - (1 + rate)^-count), kept exact for rates near 0 as well, where the payment tends
// to the even split 1 / count. The calculator's solver uses it too.
double AnnuityFactor(double rate, int count);

// Fills Schedule rows 0..PaymentCount and TotalInterest from the rounded Payment.
void BuildSchedule(LoanRecord& loan);

// The loan check: the message of the first rule of LoanRules the loan breaks (every value the
// dialogs would refuse, naming its field), or an empty text. Every view, printout, export and
// quorva-cli command asks it before computing; only a hand-edited file or --set gets a loan
// past the dialogs that it refuses.
std::string CheckLoan(const LoanRecord& loan);

// The payment count the loan's term gives, or 0 when the schedule could not hold it (a payment
// frequency other than 1, 4, 12 or 24, a negative term or one past MaxSchedulePayments).
int LoanPaymentCount(const LoanRecord& loan);

// Sets the working fields for a loan of `principal` at `annualRate` percent with `numPay`
// payments a year and `paymentCount` payments, computes the payment and rounds it up to cents.
void PreparePayment(LoanRecord& loan, double principal, double annualRate, int numPay,
                    int paymentCount);

// The whole calculation sequence for the record's own loan: payment rounded up, then schedule.
void ComputeLoanSchedule(LoanRecord& loan);

} // namespace quorvane
