// The companion calculator's arithmetic: its five values, the Figure step that decides which of
// amount, rate, term and monthly payment is missing, and the four routines that find it. Always
// 12 payments a year, no first-period adjustment and no rounding up of the payment; it shares
// nothing with the main program's engine. The dialog hands in its field texts and shows what
// comes back (fields, message, focus); beeping and message boxes are the dialog's.
#pragma once

#include "calc/FieldCheck.h"

#include <string>

namespace quorvane {

// The highest annual rate SolveRate considers: its "%5.2f" still fits the five characters the
// Interest Rate field holds.
inline constexpr double MaxSolvedRate = 99.99;
// The longest term SolveTerm looks for, in years.
inline constexpr int MaxSolvedTermYears = 1000;

struct CalculatorValues {
    // Each text is what CalculatorFieldText reads of its field.
    std::string AmountText; // 12 characters
    double Amount = 0.0;
    std::string RateText;    // 5 characters
    double Rate = 0.0;       // percent a year
    std::string PaymentText; // 8 characters
    double Payment = 0.0;
    int Years = 0;
    int Months = 0;
    int PaymentsPerYear = 12;
    int PaymentCount = 0;      // 12 x Years + Months
    double PeriodicRate = 0.0; // Rate x 1/1200
};

// Payment = the level monthly payment that repays Amount in PaymentCount payments at
// PeriodicRate (Amount / PaymentCount at a zero rate; 0 without payments).
void SolvePayment(CalculatorValues& values);

// Amount = what Payment repays in PaymentCount payments at PeriodicRate.
void SolveAmount(CalculatorValues& values);

enum class RateSearch {
    Found,
    NoLoan,          // no amount or no payments to find a rate for
    PaymentTooSmall, // below even the zero-rate payment Amount / PaymentCount
    PaymentTooLarge, // above the payment at MaxSolvedRate
};

// PeriodicRate = the rate from 0 to MaxSolvedRate whose payment equals Payment, found by
// bisection. A payment within half a cent of the end points counts as reaching them, since
// payments are shown to the cent. Rate is set along with it. Leaves both untouched unless Found.
RateSearch SolveRate(CalculatorValues& values);

enum class TermSearch {
    Found,
    NeverPaidOff, // a payment that does not cover the interest never reduces the balance
    TooLong,      // paid off only after more than MaxSolvedTermYears years
};

// PaymentCount = the number of the payment that brings the balance to 0 or below, charging
// each month's interest rounded up to the cent. Leaves it untouched unless Found.
TermSearch SolveTerm(CalculatorValues& values);

// The five field texts of the calculator dialog.
struct CalculatorFields {
    std::string Amount;
    std::string Rate;
    std::string Years;
    std::string Months;
    std::string Payment;
};

enum class CalculatorVariable { None, Payment, Amount, Rate, Term };

struct FigureResult {
    CalculatorVariable Missing = CalculatorVariable::None;
    int MessageNumber = 0; // the calculator string to show, 0 for none
    std::string Message;
    int FocusField = 0;     // the control that gets the focus afterwards, 0 to leave it
    CalculatorFields Shown; // the fields as the dialog shows them afterwards
    CalculatorValues Values;
};

// The Figure button. Every field is read and checked first by the checks the window makes when
// a field is left (CheckCalculatorField, in the order of the fields), since Enter presses
// Figure without leaving the field; the first refusal is the result. Then the missing variable
// is the first of payment, amount, rate and term that is zero; it is solved when the other three
// are given (else message 7). All four given: nothing happens.
FigureResult Figure(const CalculatorFields& typed);

} // namespace quorvane
