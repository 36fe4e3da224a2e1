// Loans for the engine tests: the default loan with the few fields a test changes.
#pragma once

#include "engine/LoanRecord.h"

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
};

inline LoanRecord MakeLoan(const LoanShape& shape) {
    LoanRecord loan;
    loan.Amount = shape.Amount;
    loan.Intrate = shape.Rate;
    loan.NumPay = shape.NumPay;
    loan.Years = shape.Years;
    loan.Months = shape.Months;
    loan.Stmnth = shape.Stmnth;
    loan.Enmnth = shape.Enmnth;
    loan.Balloon = shape.Balloon;
    loan.Year = shape.Year;
    return loan;
}

} // namespace quorvane::test
