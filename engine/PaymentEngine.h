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

// Fills Schedule rows 0..PaymentCount and TotalInterest from the rounded Payment.
void BuildSchedule(LoanRecord& loan);

// Says why the loan's figures cannot be computed (a payment frequency other than 1, 4, 12 or
// 24, a negative rate or term, a term longer than the schedule holds), or returns an empty
// text when they can. Only a hand-edited file can hold such values.
std::string CheckLoan(const LoanRecord& loan);

// The payment count the loan's term gives, or 0 when CheckLoan refuses the loan.
int LoanPaymentCount(const LoanRecord& loan);

// Sets the working fields for a loan of `principal` at `annualRate` percent with `numPay`
// payments a year and `paymentCount` payments, computes the payment and rounds it up to cents.
void PreparePayment(LoanRecord& loan, double principal, double annualRate, int numPay,
                    int paymentCount);

// The whole calculation sequence for the record's own loan: payment rounded up, then schedule.
void ComputeLoanSchedule(LoanRecord& loan);

} // namespace quorvane
