/*
 * Holds the label tables for payment periods and fills a loan's working figures from its texts and
 * Pday. PeriodLabel picks a table by payments a year and guards its index. DeriveLoanFields sets
 * Amount, Intrate and OddDaysFactor.
 */
#include "engine/LoanRecord.h"

#include "engine/NumberText.h"

namespace quorvane {

namespace {

// The result is (Pday - 30) / 30, so Pday 45 gives 0.5, 15 gives -0.5 and 30 gives 0.
double OddDaysFactorFor(int pday) {
    return (pday - 30) * (1.0 / 30);
}

} // namespace

const std::array<const char*, 12> MonthNames = {"January  ", "February ", "March    ", "April    ",
                                                "May      ", "June     ", "July     ", "August   ",
                                                "September", "October  ", "November ", "December "};

const std::array<const char*, 4> QuarterLabels = {"First    ", "Second   ", "Third    ",
                                                  "Fourth   "};

const std::array<const char*, 4> NumPayChoices = {" 1", " 4", "12", "24"};

const char* PeriodLabel(int numPay, int period) {
    if (period < 0) {
        return "";
    }
    switch (numPay) {
    case 12:
        return period < 12 ? MonthNames[period] : "";
    case 24:
        // Two payments share each month: period 5 gives 5 / 2 = 2, which is "March    ".
        return period < 24 ? MonthNames[period / 2] : "";
    case 4:
        return period < 4 ? QuarterLabels[period] : "";
    default:
        return "";
    }
}

void DeriveLoanFields(LoanRecord& loan) {
    loan.Amount = ParseDecimal(loan.AmountText);
    loan.Intrate = ParseDecimal(loan.IntrateText);
    loan.OddDaysFactor = OddDaysFactorFor(loan.Pday);
}

} // namespace quorvane
