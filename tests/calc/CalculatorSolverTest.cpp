/*
 * Tests the loan calculator's Figure and its solvers. A parameterised table gives five typed field
 * texts and the expected one-line Outcome, and each case's name becomes the test's name. Three
 * further tests call SolveRate, SolvePayment and SolveTerm directly on CalculatorValues, and check
 * the message texts that Figure returns.
 */
#include "calc/CalculatorSolver.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The dialog's fields after Figure, one line, with the message number and the focused field.
std::string Outcome(const CalculatorFields& typed) {
    // Outcome shows the texts Figure leaves in the fields, not the typed texts: a solved field
    // appears as Figure formats it, for example " 896.10" in the Payment case, and a refused case
    // shows every typed text unchanged.
    const FigureResult result = Figure(typed);
    const CalculatorFields& f = result.Shown;
    // The fields are joined in the order amount, rate, years, months, payment. The expected
    // outcomes give focus 402, 403, 404, 405 and 407 to those fields in that order, and focus 0
    // when nothing was solved.
    return "[" + f.Amount + "|" + f.Rate + "|" + f.Years + "|" + f.Months + "|" + f.Payment +
           "] message " + std::to_string(result.MessageNumber) + " focus " +
           std::to_string(result.FocusField);
}

struct FigureCase {
    const char* name;
    // Typed in the same order; both " " and "" stand for a field left empty, and years and months
    // of "0" and "0" count as no term.
    CalculatorFields typed;
    const char* outcome;
};

class CalculatorFigure : public testing::TestWithParam<FigureCase> {};

TEST_P(CalculatorFigure, SolvesTheMissingVariable) {
    // Whole strings are compared, so a change in padding or in decimal places fails a case just as
    // a wrong number does.
    EXPECT_EQ(Outcome(GetParam().typed), GetParam().outcome);
}

// The solved field is the only one Figure changes, and the focus goes to it. A refusal keeps every
// text and focuses the field at fault: message 3 years, 4 months, 5 amount, 6 rate, 12 payment.
// With two of the three unknowns blank, message 7 focuses the payment or the rate. Failed
// searches, messages 8 to 11, focus the payment. Worked round trip: 100000 at 10.25 % over 30
// years gives 896.10, and solving the amount back from 896.10 gives 99999.86, because the payment
// was rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculatorFigure,
    testing::Values(
        // The calculator neither rounds the payment up nor adjusts the first period.
        FigureCase{"Payment",
                   {"100000.00", "10.25", "30", "0", " "},
                   "[100000.00|10.25|30|0| 896.10] message 0 focus 407"},
        FigureCase{"Amount",
                   {" ", "10.25", "30", "0", "896.10"},
                   "[99999.86|10.25|30|0|896.10] message 0 focus 402"},
        FigureCase{"RateBetweenTenths",
                   {"100000.00", " ", "30", "0", "896.10"},
                   "[100000.00|10.25|30|0|896.10] message 0 focus 403"},
        // A real root search: a tolerance of 1.50 would stop at 9 %.
        FigureCase{"RateOfAShortLoan",
                   {"1000.00", "", "1", "0", "88.85"},
                   "[1000.00|12.00|1|0|88.85] message 0 focus 403"},
        FigureCase{"RateZeroWhenThePaymentIsTheEvenSplit",
                   {"1200", "0", "1", "0", "100"},
                   "[1200| 0.00|1|0|100] message 0 focus 403"},
        FigureCase{"RateBelowTheEvenSplit",
                   {"1000.00", " ", "1", "0", "80.00"},
                   "[1000.00| |1|0|80.00] message 8 focus 407"},
        // Nothing is solved from a negative value: its field refuses it first.
        FigureCase{"NegativePaymentForTheRate",
                   {"1000.00", " ", "1", "0", "-5"},
                   "[1000.00| |1|0|-5] message 12 focus 407"},
        FigureCase{"NegativePaymentForTheAmount",
                   {" ", "10.25", "1", "0", "-100"},
                   "[ |10.25|1|0|-100] message 12 focus 407"},
        FigureCase{"NegativeYears",
                   {"1000", "10", "-1", "0", " "},
                   "[1000|10|-1|0| ] message 3 focus 404"},
        FigureCase{"NegativeMonths",
                   {"1000", "10", "1", "-1", " "},
                   "[1000|10|1|-1| ] message 4 focus 405"},
        // (1 + r)^n rounds to 1 at these rates: the payment is the even split.
        FigureCase{"PaymentAtATinyRate",
                   {"1000", "1e-12", "1", "0", " "},
                   "[1000|1e-12|1|0|  83.33] message 0 focus 407"},
        FigureCase{"PaymentAtATinierRate",
                   {"1000", "1e-20", "1", "0", " "},
                   "[1000|1e-20|1|0|  83.33] message 0 focus 407"},
        FigureCase{"AmountAtATinyRate",
                   {" ", "1e-12", "1", "0", "83.33"},
                   "[ 999.96|1e-12|1|0|83.33] message 0 focus 402"},
        FigureCase{"RateAboveTheLimit",
                   {"1000.00", " ", "1", "0", "500"},
                   "[1000.00| |1|0|500] message 9 focus 407"},
        // Interest rounded up every month: one payment more than the payment was figured for.
        FigureCase{"Term",
                   {"100000.00", "10.25", "", "", "896.10"},
                   "[100000.00|10.25|30|1|896.10] message 0 focus 404"},
        FigureCase{"TermBeyondFortyOneYearsShownInFull",
                   {"100000.00", "10.25", "0", "0", "860"},
                   "[100000.00|10.25|49|0|860] message 0 focus 404"},
        FigureCase{"TermNeverPaidOff",
                   {"100000.00", "10.25", "0", "0", "800.00"},
                   "[100000.00|10.25|0|0|800.00] message 10 focus 407"},
        FigureCase{"TermTooLong",
                   {"99999999.99", "0.001", "0", "0", "83.35"},
                   "[99999999.99|0.001|0|0|83.35] message 11 focus 407"},
        FigureCase{"AllGivenDoesNothing",
                   {"1000", "12", "1", "0", "88.85"},
                   "[1000|12|1|0|88.85] message 0 focus 0"},
        FigureCase{"PaymentAndAmountMissing",
                   {" ", "10", "30", "0", " "},
                   "[ |10|30|0| ] message 7 focus 407"},
        FigureCase{"RateAndTermMissing",
                   {"1000", " ", "0", "0", "100"},
                   "[1000| |0|0|100] message 7 focus 403"},
        // Values out of the fields' ranges are refused as the fields refuse them.
        FigureCase{"YearsOutOfRange",
                   {"1000", "10", "41", "0", " "},
                   "[1000|10|41|0| ] message 3 focus 404"},
        FigureCase{"MonthsOutOfRange",
                   {"1000", "10", "1", "12", " "},
                   "[1000|10|1|12| ] message 4 focus 405"},
        FigureCase{"NegativeAmount",
                   {"-1000", "10", "1", "0", " "},
                   "[-1000|10|1|0| ] message 5 focus 402"},
        FigureCase{"RateOutOfRange",
                   {"1000", "20.01", "1", "0", " "},
                   "[1000|20.01|1|0| ] message 6 focus 403"},
        // The fields are read as the window reads them: no blanks around, each its own length.
        FigureCase{"RateTypedAfterTheBlank",
                   {"100000", " 10.25", "30", "0", " "},
                   "[100000| 10.25|30|0| 896.10] message 0 focus 407"},
        FigureCase{"AmountTooLargeForADoubleIsNoBlank",
                   {"1e999", "10", "30", "0", "500"},
                   "[1e999|10|30|0|500] message 5 focus 402"},
        FigureCase{"AmountBeyondTwelveCharactersIgnored",
                   {"100000.0000001", "10.25", "30", "0", " "},
                   "[100000.0000001|10.25|30|0| 896.10] message 0 focus 407"}),
    [](const testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// 480 payments of 1733.27 on 250000: the rate found gives the payment back within 1e-6, and Rate
// is 1200 times the periodic rate, twelve periods a year as a percentage, so 0.005 a period is 6.
TEST(CalculatorSolver, FoundRateReproducesThePayment) {
    CalculatorValues values;
    values.Amount = 250000;
    values.PaymentCount = 480;
    values.Payment = 1733.27;
    ASSERT_EQ(SolveRate(values), RateSearch::Found);
    const double rate = values.PeriodicRate;
    SolvePayment(values);
    EXPECT_NEAR(values.Payment, 1733.27, 1e-6);
    EXPECT_DOUBLE_EQ(values.Rate, 1200 * rate);
}

// A failed search reports why and leaves its output field as it was. Here 12 payments of 80 make
// 960, short of the 1000 lent, so no positive rate exists.
TEST(CalculatorSolver, SearchesLeaveTheirAnswerUntouchedWhenThereIsNone) {
    CalculatorValues values;
    values.Amount = 1000;
    values.PaymentCount = 12;
    values.Payment = 80;
    values.PeriodicRate = 0.5;
    EXPECT_EQ(SolveRate(values), RateSearch::PaymentTooSmall);
    EXPECT_EQ(values.PeriodicRate, 0.5);
    // With no payments there is no loan to find a rate for. A payment of 10 on 1000 at 0.01 a
    // period exactly matches the interest of 10, so nothing is ever repaid and PaymentCount stays
    // 0.
    values.PaymentCount = 0;
    EXPECT_EQ(SolveRate(values), RateSearch::NoLoan);
    values.PeriodicRate = 0.01;
    values.Payment = 10;
    EXPECT_EQ(SolveTerm(values), TermSearch::NeverPaidOff);
    EXPECT_EQ(values.PaymentCount, 0);
}

// Figure's Message holds the text that belongs to its message number. All blanks give the
// three-variables text. A payment of 5 falls short of the interest of about 8.33 a month on 1000
// at 10 %, so the loan is never paid off.
TEST(CalculatorSolver, MessagesComeFromTheStringTable) {
    const FigureResult result = Figure({" ", " ", "0", "0", " "});
    EXPECT_EQ(result.Message, "You must enter three variables !");
    EXPECT_EQ(Figure({"1000", "10", "0", "0", "5"}).Message,
              "The payment does not cover the interest,\n so the loan is never paid off !");
}

} // namespace
} // namespace quorvane
