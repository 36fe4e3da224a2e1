/*
 * Checks the loan arithmetic against worked figures: the payment rounded up to the cent, the
 * schedule's interest and balance rows, the rule of 78 beside simple interest, loans with no rate
 * or no payments, rates too small for the ordinary formula, and the loan check's refusals. Loan
 * builds a record from the fixture and computes its schedule at once, while tests that call
 * ComputePayment directly set Principal, PeriodicRate and PaymentCount first.
 */
#include "engine/PaymentEngine.h"
#include "LoanFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvane {
namespace {

LoanRecord Loan(double amount, double rate, int years, int intsw = SwitchYes, int pday = 30) {
    LoanRecord loan = test::MakeLoan(
        {.Amount = amount, .Rate = rate, .Years = years, .Intsw = intsw, .Pday = pday});
    ComputeLoanSchedule(loan);
    return loan;
}

TEST(PaymentEngine, DefaultLoanMatchesTheWorkedFigures) {
    // The periodic rate is 10.25 / 1200; the first interest is 100,000 * 0.0085417 = 854.17 and
    // the balance 100,000 + 854.17 - 896.11 = 99,958.06.
    LoanRecord loan = Loan(100000.00, 10.25, 30);
    EXPECT_NEAR(loan.PeriodicRate, 0.0085416666666, 1e-12);
    EXPECT_EQ(loan.PaymentCount, 360);
    EXPECT_NEAR(loan.Payment, 896.11, 1e-9);
    // The schedule holds one row more than the payments, row 0 being the starting balance.
    ASSERT_EQ(loan.Schedule.size(), 361u);
    EXPECT_NEAR(loan.Schedule[1].Interest, 854.17, 1e-9);
    EXPECT_NEAR(loan.Schedule[1].Balance, 99958.06, 1e-6);
    EXPECT_NEAR(loan.Schedule[2].Interest, 853.81, 1e-9);
    EXPECT_NEAR(loan.Schedule[2].Balance, 99915.76, 1e-6);
    EXPECT_NEAR(loan.Schedule[359].Balance, 880.04, 1e-6);
    EXPECT_NEAR(loan.Schedule[360].Interest, 7.52, 1e-9);
    // The payment is rounded up from about 896.1013 to 896.11, so the last one overpays and leaves
    // -8.55; total interest is 360 * 896.11 - 100,000 - 8.55 = 222,591.05.
    EXPECT_NEAR(loan.Schedule[360].Balance, -8.55, 1e-6);
    EXPECT_NEAR(loan.TotalInterest, 222591.05, 1e-6);
}

TEST(PaymentEngine, ExactPaymentIsKeptUntilTheCallerRoundsIt) {
    LoanRecord loan;
    loan.Principal = 100000.00;
    loan.PeriodicRate = 10.25 / 1200;
    loan.PaymentCount = 360;
    ComputePayment(loan);
    EXPECT_NEAR(loan.Payment, 896.1013, 1e-4);
    EXPECT_NE(loan.Payment, RoundUpCents(loan.Payment));
}

TEST(PaymentEngine, LongFirstPeriodAddsOddDaysInterest) {
    LoanRecord loan = Loan(100000.00, 10.25, 30, SwitchYes, 45);
    EXPECT_NEAR(loan.Payment, 899.93, 1e-9);
    // Forty-five days instead of 30 charge half a period more at first: 854.17 * 1.5 = 1,281.25,
    // more than the payment, so the balance grows to 100,381.32.
    EXPECT_NEAR(loan.Schedule[1].Interest, 1281.25, 1e-9);
    EXPECT_NEAR(loan.Schedule[1].Balance, 100381.32, 1e-6);
}

TEST(PaymentEngine, RuleOf78MovesInterestForwardAndKeepsTheTotals) {
    // Both methods share the payment and total interest; the rule of 78 only redistributes it,
    // putting 105.81 in the first row where simple interest puts 10,000 * 1 % = 100.00, and less
    // in the last.
    LoanRecord rule78 = Loan(10000.00, 12, 3, SwitchNo);
    LoanRecord simple = Loan(10000.00, 12, 3, SwitchYes);
    EXPECT_NEAR(rule78.Payment, 332.15, 1e-9);
    EXPECT_NEAR(rule78.TotalInterest, 1957.31, 1e-6);
    EXPECT_NEAR(rule78.Schedule[1].Interest, 105.81, 1e-9);
    EXPECT_NEAR(rule78.Schedule[2].Interest, 102.87, 1e-9);
    EXPECT_NEAR(rule78.Schedule[36].Interest, 2.75, 1e-9);
    EXPECT_NEAR(rule78.Schedule[36].Balance, -0.09, 1e-6);

    EXPECT_EQ(simple.Payment, rule78.Payment);
    EXPECT_NEAR(simple.TotalInterest, rule78.TotalInterest, 1e-9);
    EXPECT_NEAR(simple.Schedule[1].Interest, 100.00, 1e-9);
    EXPECT_NEAR(simple.Schedule[36].Interest, 3.29, 1e-9);
    EXPECT_NEAR(simple.Schedule[36].Balance, -0.09, 1e-6);
}

TEST(PaymentEngine, RuleOf78SharesAddUpToTheTotal) {
    for (const int months : {1, 240}) {
        // Years is 0 so Months alone sets the term, from a single payment, which must carry all
        // the interest, to 240.
        LoanRecord loan = Loan(50000.00, 9.5, 0, SwitchNo);
        loan.Months = months;
        ComputeLoanSchedule(loan);
        double sum = 0;
        for (int j = 1; j <= months; ++j) {
            sum += loan.Schedule[j].Interest;
        }
        EXPECT_NEAR(sum, loan.TotalInterest, 1e-6) << months << " payments";
        if (months == 1) {
            EXPECT_NEAR(loan.Schedule[1].Interest, loan.TotalInterest, 1e-9);
        }
    }
}

TEST(PaymentEngine, DegenerateLoansNeverDivideByZero) {
    LoanRecord zeroRate = Loan(12000.00, 0, 1);
    // At no interest the payment is the plain split 12,000 / 12 = 1,000, and the twelfth balance
    // reaches 0.
    EXPECT_NEAR(zeroRate.Payment, 1000.00, 1e-9);
    EXPECT_NEAR(zeroRate.Schedule[12].Balance, 0.0, 1e-6);
    EXPECT_EQ(zeroRate.TotalInterest, 0.0);

    // A term of 0 gives no payment and a schedule of row 0 alone, holding the amount.
    LoanRecord noPayments = Loan(12000.00, 10, 0);
    EXPECT_EQ(noPayments.PaymentCount, 0);
    EXPECT_EQ(noPayments.Payment, 0.0);
    ASSERT_EQ(noPayments.Schedule.size(), 1u);
    EXPECT_EQ(noPayments.Schedule[0].Balance, 12000.00);
    EXPECT_EQ(noPayments.TotalInterest, 0.0);
}

// (1 + r)^n rounds to 1 for a rate below about 1e-16 a period, which gave no payment at all
// (infinity) or one far too small; the payment tends to the even split as the rate goes to 0.
TEST(PaymentEngine, TinyRatesPayTheEvenSplit) {
    for (const double annualRate : {1e-12, 1e-20, 1e-300}) {
        LoanRecord loan;
        PreparePayment(loan, 100000.00, annualRate, 12, 360);
        EXPECT_NEAR(loan.Payment, 277.78, 1e-9) << annualRate;
    }
    LoanRecord perDollar;
    perDollar.Principal = 1.0;
    perDollar.PaymentCount = 360;
    // A comparison table's row near 0 % lands on such rates through its own arithmetic.
    perDollar.PeriodicRate = 1e-19;
    ComputePayment(perDollar);
    // At 1e-19 a period 1 + r rounds to 1 in double, so the payment must equal the even split
    // exactly.
    EXPECT_DOUBLE_EQ(perDollar.Payment, 1.0 / 360);
    // Against the same payment in extended precision. The textbook r / (1 - (1 + r)^-n) in
    // double is off by 1e-10 at 1e-6 a period already; ordinary rates keep it (and every
    // figure they always had), and lose no more than a few digits in the last places.
    for (const double r : {-5e-5, 1e-15, 1e-9, 1e-6, 9.9e-5, 1e-4, 4.2e-4, 0.0085416666666666669,
                           0.2}) {
        perDollar.PeriodicRate = r;
        ComputePayment(perDollar);
        const long double x = r;
        // The reference forms 1 - (1 + r)^-360 as -expm1(-360 * log1p(r)) in long double, keeping
        // the small terms a plain power loses; a negative rate is among those compared, and rates
        // below 1e-4 a period must agree to 1e-14.
        const long double exact = x / -std::expm1(-360 * std::log1p(x));
        EXPECT_NEAR(perDollar.Payment / static_cast<double>(exact), 1.0, r < 1e-4 ? 1e-14 : 1e-11)
            << r;
    }
}

TEST(PaymentEngine, RefusesLoansOnlyAFileCanHold) {
    struct Case {
        const char* name;
        int numPay, years, months;
        double rate;
        bool refused;
    };
    const Case cases[] = {
        {"default", 12, 30, 0, 10.25, false},
        {"longest accepted term", 24, 35, 11, 10.25, false},
        {"one payment past it", 24, 35, 12, 10.25, true},
        {"no payments a year", 0, 30, 0, 10.25, true},
        {"seven payments a year", 7, 30, 0, 10.25, true},
        {"negative term", 12, -1, 0, 10.25, true},
        {"negative rate", 12, 30, 0, -1, true},
    };
    for (const Case& c : cases) {
        LoanRecord loan;
        loan.NumPay = c.numPay;
        loan.Years = c.years;
        loan.Months = c.months;
        loan.Intrate = c.rate;
        EXPECT_EQ(!CheckLoan(loan).empty(), c.refused) << c.name;
        // The schedule is computed even when the check refuses the loan, to show its rows still
        // number PaymentCount + 1.
        ComputeLoanSchedule(loan);
        // Computing a refused loan regardless never reaches past its schedule.
        EXPECT_EQ(loan.Schedule.size(), static_cast<std::size_t>(loan.PaymentCount) + 1) << c.name;
    }
}

} // namespace
} // namespace quorvane
