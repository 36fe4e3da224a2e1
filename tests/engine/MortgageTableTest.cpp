// The mortgage comparison table: six fixed terms of the loan's amount and rate.
#include "engine/MortgageTable.h"
#include "LoanFixture.h"
#include "engine/PaymentEngine.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Expected texts for one table row, with the payment count beside them.
struct Row {
    const char* years;
    int count;
    const char* total;
    const char* payment;
};

// Compares the terms in order with the expected rows; the ASSERT stops before the rows when the
// loan was refused.
void ExpectRows(const MortgageTable& table, const Row (&rows)[MortgageTermCount]) {
    ASSERT_EQ(table.Loan.Problem, "");
    for (int k = 0; k < MortgageTermCount; ++k) {
        const MortgageTerm& term = table.Terms[k];
        EXPECT_EQ(term.YearsText, rows[k].years);
        EXPECT_EQ(term.PaymentCount, rows[k].count) << rows[k].years;
        EXPECT_EQ(term.TotalText, rows[k].total) << rows[k].years;
        EXPECT_EQ(term.PaymentText, rows[k].payment) << rows[k].years;
        // The total is the payments times the payment rounded up to the cent.
        EXPECT_DOUBLE_EQ(term.Total, term.PaymentCount * term.Payment) << rows[k].years;
    }
}

// The rows always run 10 to 35 years in steps of 5, with a payment count of years times 12 for a
// monthly loan.
TEST(MortgageTable, DefaultLoanShowsSixTermsWithTheirCentsCut) {
    const MortgageTable table = ComputeMortgageTable(MakeLoan({}));
    EXPECT_EQ(table.Loan.AmountText, "$ 100,000.00");
    EXPECT_EQ(table.Loan.RateText, "10.25%");
    // 360 x 896.11 is 322,599.60: cut to 322,599, not rounded to 322,600.
    ExpectRows(table, {{"10", 120, "160,248", "1,335.40"},
                       {"15", 180, "196,192", "1,089.96"},
                       {"20", 240, "235,596", " 981.65"},
                       {"25", 300, "277,917", " 926.39"},
                       {"30", 360, "322,599", " 896.11"},
                       {"35", 420, "369,121", " 878.86"}});
}

TEST(MortgageTable, TermsAreFixedWhateverTheLoansOwnTerm) {
    LoanShape half;
    half.NumPay = 24;
    half.Years = 12;
    // A semi-monthly loan doubles every payment count, so 10 years gives 240, and its own 12-year
    // term changes no row.
    ExpectRows(ComputeMortgageTable(MakeLoan(half)), {{"10", 240, "160,053", " 666.89"},
                                                      {"15", 360, "196,016", " 544.49"},
                                                      {"20", 480, "235,444", " 490.51"},
                                                      {"25", 600, "277,788", " 462.98"},
                                                      {"30", 720, "322,495", " 447.91"},
                                                      {"35", 840, "369,045", " 439.34"}});

    LoanShape plain;
    LoanShape withMonths;
    withMonths.Months = 6;
    const MortgageTable a = ComputeMortgageTable(MakeLoan(plain));
    const MortgageTable b = ComputeMortgageTable(MakeLoan(withMonths));
    // Adding 6 months to the loan's own term leaves every row's texts unchanged.
    for (int k = 0; k < MortgageTermCount; ++k) {
        EXPECT_EQ(a.Terms[k].TotalText, b.Terms[k].TotalText);
        EXPECT_EQ(a.Terms[k].PaymentText, b.Terms[k].PaymentText);
    }
}

TEST(MortgageTable, LoansTheLoanCheckRefusesGiveItsMessage) {
    // The unary + turns each capture-less lambda into a plain function pointer, so the braced list
    // has one element type. Each change makes the check refuse: 7 payments a year, an amount of
    // 5e9, or 0 years with the default 0 months.
    for (void (*change)(LoanRecord&) :
         {+[](LoanRecord& l) { l.NumPay = 7; }, +[](LoanRecord& l) { l.Amount = 5e9; },
          +[](LoanRecord& l) { l.Years = 0; }}) {
        LoanRecord loan = MakeLoan({});
        change(loan);
        const MortgageTable table = ComputeMortgageTable(loan);
        ASSERT_NE(CheckLoan(loan), "");
        // The table carries the check's own message and leaves its amount text empty.
        EXPECT_EQ(table.Loan.Problem, CheckLoan(loan));
        EXPECT_EQ(table.Loan.AmountText, "");
    }
}

} // namespace
} // namespace quorvane::test
