// Loans for the engine tests: the default loan with the few fields a test changes. The amount
// and rate go in as texts, as a file or a dialog gives them, and the loan derives its figures
// from them the way every other path does.
#pragma once

#include "engine/LoanRecord.h"

#include <charconv>
#include <string>

namespace quorvane::test {

struct LoanShape {
    double Amount = 100000.00;
    double Rate = 10.25;
    int NumPay = 12;
    int Years = 30;
    int Months = 0;
    int Stmnth = 0;
    int Enmnth = 11;
    int Balloon = 0;
    int Year = 1992;
    int Intsw = SwitchYes;
    int Pday = 30;
};

// The shortest text that reads back as exactly `value`.
inline std::string ExactText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

inline LoanRecord MakeLoan(const LoanShape& shape) {
    LoanRecord loan;
    loan.AmountText = ExactText(shape.Amount);
    loan.IntrateText = ExactText(shape.Rate);
    loan.NumPay = shape.NumPay;
    loan.Years = shape.Years;
    loan.Months = shape.Months;
    loan.Stmnth = shape.Stmnth;
    loan.Enmnth = shape.Enmnth;
    loan.Balloon = shape.Balloon;
    loan.Year = shape.Year;
    loan.Intsw = shape.Intsw;
    loan.Pday = shape.Pday;
    DeriveLoanFields(loan);
    return loan;
}

} // namespace quorvane::test
