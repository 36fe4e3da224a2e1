// The loan's rules, as the dialogs read a typed field and as the loan check judges a loan that
// a file (or --set, which goes through the same reader) gives: every refusal names its field
// with its string-table message, and no loan the check accepts computes a figure the formats
// cannot show.
#include "engine/LoanRules.h"

#include "engine/MoneyFormat.h"
#include "engine/ParameterFile.h"
#include "engine/PaymentEngine.h"
#include "engine/ScheduleLines.h"
#include "resources/QuorvaStrings.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quorvane {
namespace {

using namespace QuorvaText;

// One typed field: the text a dialog hands ReadLoanField, the value it should read, and the
// string-table message it should refuse with, or 0 when it is accepted.
struct FieldCase {
    const char* Name;
    LoanField Field;
    const char* Text;
    double Value;
    int Message;
};

// Parameterized over the FieldCase rows below; each row becomes one test named by its Name.
class ReadLoanFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(ReadLoanFieldTest, ReadsAndTestsTheRule) {
    const FieldCase& row = GetParam();
    const FieldReading reading = ReadLoanField(row.Field, row.Text);
    // The value is checked even for refused texts: a number out of range still reads as that
    // number, while a text that is not wholly a number reads as 0.
    EXPECT_DOUBLE_EQ(reading.Value, row.Value);
    EXPECT_EQ(reading.Message, row.Message);
    // accepted() is true exactly when Message is 0.
    EXPECT_EQ(reading.accepted(), row.Message == 0);
}

// The rows mark both sides of each range: amounts 1000 to 99999999.99, rates 1 to 20, years 0 to
// 35, months up to 11, start years 1900 to 2100, days 1 to 59, balloon 0 to 851. A comma or
// percent sign refuses the whole text with value 0 rather than reading its leading digits. A rate
// reads only five characters, so 20.009 reads as 20 and is accepted. Integers far past range read
// as 1e9.
INSTANTIATE_TEST_SUITE_P(
    TypedFields, ReadLoanFieldTest,
    testing::Values(
        FieldCase{"AmountLowestAccepted", LoanField::Amount, "1000", 1000.0, 0},
        FieldCase{"AmountJustBelow", LoanField::Amount, "999.99", 999.99, AmountRange},
        FieldCase{"AmountHighestKeptWhole", LoanField::Amount, "99999999.99", 99999999.99, 0},
        FieldCase{"AmountAboveByACent", LoanField::Amount, "100000000.0", 100000000.0,
                  AmountRange},
        FieldCase{"AmountLetters", LoanField::Amount, "abc", 0.0, AmountRange},
        FieldCase{"AmountWithBlanksAround", LoanField::Amount, " 2500 ", 2500.0, 0},
        FieldCase{"AmountWithACommaIsNotReadInPart", LoanField::Amount, "1500,00", 0.0,
                  AmountRange},
        FieldCase{"AmountNegative", LoanField::Amount, "-5000", -5000.0, AmountRange},
        FieldCase{"AmountPastADouble", LoanField::Amount, "1e400", 0.0, AmountRange},
        FieldCase{"AmountHuge", LoanField::Amount, "1e307", 1e307, AmountRange},
        FieldCase{"AmountEmpty", LoanField::Amount, "", 0.0, AmountRange},
        FieldCase{"RateLowestAccepted", LoanField::Rate, "1", 1.0, 0},
        FieldCase{"RateHighestAccepted", LoanField::Rate, "20", 20.0, 0},
        FieldCase{"RateJustBelow", LoanField::Rate, "0.99", 0.99, RateRange},
        FieldCase{"RateJustAbove", LoanField::Rate, "20.01", 20.01, RateRange},
        FieldCase{"RateReadsFiveCharacters", LoanField::Rate, "20.009", 20.0, 0},
        FieldCase{"RateTiny", LoanField::Rate, "1e-12", 1e-12, RateRange},
        FieldCase{"RatePercentSign", LoanField::Rate, "10.2%", 0.0, RateRange},
        FieldCase{"YearsZeroAccepted", LoanField::Years, "0", 0, 0},
        FieldCase{"YearsHighestAccepted", LoanField::Years, " 35", 35, 0},
        FieldCase{"YearsAbove", LoanField::Years, "36", 36, YearsRange},
        FieldCase{"YearsLetters", LoanField::Years, "abc", 0, YearsRange},
        FieldCase{"YearsBlank", LoanField::Years, " ", 0, YearsRange},
        FieldCase{"YearsNotWhole", LoanField::Years, "3.5", 0, YearsRange},
        FieldCase{"YearsNegative", LoanField::Years, "-1", -1, YearsRange},
        FieldCase{"YearsHuge", LoanField::Years, "99999999999", 1e9, YearsRange},
        FieldCase{"MonthsHighestAccepted", LoanField::Months, "11", 11, 0},
        FieldCase{"MonthsAbove", LoanField::Months, "12", 12, MonthsRange},
        FieldCase{"StartYearLowest", LoanField::Year, "1900", 1900, 0},
        FieldCase{"StartYearHighest", LoanField::Year, "2100", 2100, 0},
        FieldCase{"StartYearLetters", LoanField::Year, "abc", 0, StartYearRange},
        FieldCase{"StartYearZero", LoanField::Year, "0", 0, StartYearRange},
        FieldCase{"StartYearFiveDigits", LoanField::Year, "99999", 99999, StartYearRange},
        FieldCase{"StartYearBlank", LoanField::Year, "", 0, StartYearRange},
        FieldCase{"DaysLowest", LoanField::Days, "1", 1, 0},
        FieldCase{"DaysHighest", LoanField::Days, "59", 59, 0},
        FieldCase{"DaysZero", LoanField::Days, "0", 0, DaysRange},
        FieldCase{"Days300", LoanField::Days, "300", 300, DaysRange},
        FieldCase{"BalloonNone", LoanField::Balloon, "0", 0, 0},
        FieldCase{"BalloonLongestTerm", LoanField::Balloon, "851", 851, 0},
        FieldCase{"BalloonPastIt", LoanField::Balloon, "852", 852, BalloonRange},
        FieldCase{"BalloonHuge", LoanField::Balloon, "999999", 999999, BalloonRange},
        FieldCase{"BalloonNegative", LoanField::Balloon, "-1", -1, BalloonRange}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.Name); });

// Only a term of 0 years and 0 months is refused; a single year or a single month is enough.
TEST(CheckTerm, NeedsAtLeastOnePayment) {
    EXPECT_EQ(CheckTerm(0, 0), TermWithoutPayments);
    EXPECT_EQ(CheckTerm(0, 1), 0);
    EXPECT_EQ(CheckTerm(1, 0), 0);
}

// A loan read from a file that holds the default loan changed by `settings`.
LoanRecord LoanFromFile(const std::vector<std::pair<const char*, const char*>>& settings) {
    // Every key not in settings is absent from the file, so the reader leaves the default loan's
    // value for it.
    LoanRecord loan;
    ProfileFile profile;
    for (const auto& [key, value] : settings) {
        profile.SetValue(loan.SectionName, key, value);
    }
    // The check judges what the reader makes of the texts, with its cuts and parsing, not the
    // texts themselves.
    ReadParameters(profile, loan);
    return loan;
}

// One loan from a file: key-value settings over the default loan, and the field and message the
// check should refuse it with.
struct LoanCase {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Settings;
    LoanField Field; // the field refused, when Message is not 0
    int Message;
};

class LoanCheckTest : public testing::TestWithParam<LoanCase> {};

// Refused loans name their field and compute nothing; accepted ones compute figures that are
// all finite and the payment is positive.
TEST_P(LoanCheckTest, RefusesWithTheFieldsMessage) {
    const LoanCase& row = GetParam();
    const LoanRecord loan = LoanFromFile(row.Settings);
    // FindLoanProblem gives the field and message number. CheckLoan must give the same refusal as
    // text, and ScheduleLinesFor must carry that text and list no payments.
    const LoanProblem problem = FindLoanProblem(loan);
    EXPECT_EQ(problem.Message, row.Message);
    const ScheduleLines lines = ScheduleLinesFor(loan);
    if (row.Message != 0) {
        EXPECT_EQ(problem.Field, row.Field);
        EXPECT_EQ(CheckLoan(loan), QuorvaString(row.Message));
        EXPECT_EQ(lines.Problem, QuorvaString(row.Message));
        EXPECT_TRUE(lines.Payments.empty());
        return;
    }
    EXPECT_EQ(CheckLoan(loan), "");
    ASSERT_EQ(lines.Problem, "");
    EXPECT_GT(lines.Payment, 0.0);
    for (const ListedPayment& payment : lines.Payments) {
        // FormatMoney writes inf and nan as letters and finite amounts as digits, commas and a
        // point, so an i or n in the text means a balance was not finite.
        ASSERT_EQ(FormatMoney(payment.Balance).find_first_of("in"), std::string::npos);
    }
}

// Accepted loans at the edges (longest term with the highest amount and rate, all lowest values,
// the latest year), then refused loans for each rule. These include texts past a double, nan,
// rates that read as 0 and an NumPay outside the four choices.
INSTANTIATE_TEST_SUITE_P(
    FromAFile, LoanCheckTest,
    testing::Values(
        LoanCase{"Default", {}, LoanField::Amount, 0},
        LoanCase{"LongestTermHighestAmountAndRate",
                 {{"Amount", "99999999.99"},
                  {"Intrate", "20"},
                  {"NumPay", "24"},
                  {"Years", "35"},
                  {"Months", "11"},
                  {"Pday", "59"},
                  {"Balloon", "851"}},
                 LoanField::Amount,
                 0},
        LoanCase{"LowestEverything",
                 {{"Amount", "1000"}, {"Intrate", "1"}, {"Years", "0"}, {"Months", "1"},
                  {"Pday", "1"}, {"Year", "1900"}, {"NumPay", "1"}},
                 LoanField::Amount,
                 0},
        LoanCase{"YearLatest", {{"Year", "2100"}}, LoanField::Amount, 0},
        LoanCase{"NegativeAmount", {{"Amount", "-5000"}}, LoanField::Amount, AmountRange},
        LoanCase{"HugeAmount", {{"Amount", "1e307"}}, LoanField::Amount, AmountRange},
        LoanCase{"AmountNotANumber", {{"Amount", "nan"}}, LoanField::Amount, AmountRange},
        LoanCase{"AmountPastADouble", {{"Amount", "1e400"}}, LoanField::Amount, AmountRange},
        // The reader keeps 11 characters: 12345678901 is out of range, not a cut figure.
        LoanCase{"AmountTooLong", {{"Amount", "123456789012"}}, LoanField::Amount, AmountRange},
        LoanCase{"AmountReadOnlyInPart", {{"Amount", "1500,00"}}, LoanField::Amount, AmountRange},
        LoanCase{"TinyRate", {{"Intrate", "1e-12"}}, LoanField::Rate, RateRange},
        LoanCase{"TinierRate", {{"Intrate", "1e-20"}}, LoanField::Rate, RateRange},
        LoanCase{"RateCutToZero", {{"Intrate", "0.0001"}}, LoanField::Rate, RateRange},
        LoanCase{"RatePastADouble", {{"Intrate", "1e400"}}, LoanField::Rate, RateRange},
        LoanCase{"HugeRate", {{"Intrate", "1e300"}}, LoanField::Rate, RateRange},
        LoanCase{"HugeRateSmallPday", {{"Intrate", "99999"}, {"Pday", "1"}}, LoanField::Rate,
                 RateRange},
        LoanCase{"NegativeRate", {{"Intrate", "-1"}}, LoanField::Rate, RateRange},
        LoanCase{"YearsPastTheSpin", {{"Years", "36"}}, LoanField::Years, YearsRange},
        LoanCase{"NegativeYears", {{"Years", "-1"}}, LoanField::Years, YearsRange},
        LoanCase{"MonthsPastTheSpin", {{"Months", "12"}}, LoanField::Months, MonthsRange},
        LoanCase{"NoPayments", {{"Years", "0"}, {"Months", "0"}}, LoanField::Term,
                 TermWithoutPayments},
        LoanCase{"YearZero", {{"Year", "0"}}, LoanField::Year, StartYearRange},
        LoanCase{"YearLetters", {{"Year", "abc"}}, LoanField::Year, StartYearRange},
        LoanCase{"YearFiveDigits", {{"Year", "99999"}}, LoanField::Year, StartYearRange},
        LoanCase{"NegativeBalloon", {{"Balloon", "-1"}}, LoanField::Balloon, BalloonRange},
        LoanCase{"BalloonPastTheLongestTerm", {{"Balloon", "852"}}, LoanField::Balloon,
                 BalloonRange},
        LoanCase{"SevenPaymentsAYear", {{"NumPay", "7"}}, LoanField::NumPay, NumPayChoice},
        LoanCase{"NoPaymentsAYear", {{"NumPay", "0"}}, LoanField::NumPay, NumPayChoice},
        LoanCase{"PdayLowest16Bit", {{"Pday", "-32768"}}, LoanField::Days, DaysRange},
        LoanCase{"PdayZero", {{"Pday", "0"}}, LoanField::Days, DaysRange},
        LoanCase{"Pday300", {{"Pday", "300"}}, LoanField::Days, DaysRange},
        LoanCase{"StartMonthPastDecember", {{"Stmnth", "12"}}, LoanField::StartMonth,
                 StartMonthChoice},
        LoanCase{"YearEndBeforeJanuary", {{"Enmnth", "-1"}}, LoanField::YearEnd,
                 YearEndChoice}),
    [](const testing::TestParamInfo<LoanCase>& info) { return std::string(info.param.Name); });

// Intrate and Amount are set as figures while their texts stay at the defaults, so the check must
// judge the figures as well.
TEST(LoanCheck, JudgesTheFigureInUseAsWellAsItsText) {
    // A loan put together by hand rather than read: its text is fine, its figure is not.
    LoanRecord loan;
    loan.Intrate = -1;
    EXPECT_EQ(FindLoanProblem(loan).Field, LoanField::Rate);
    // Reset, so the second case changes only Amount from the default loan; 1e308 is finite but
    // above the amount range.
    loan = LoanRecord{};
    loan.Amount = 1e308;
    EXPECT_EQ(CheckLoan(loan), QuorvaString(AmountRange));
}

// Pins the exact wording of four messages; each names its field and its limits.
TEST(LoanCheck, MessagesNameTheirFields) {
    EXPECT_STREQ(QuorvaString(StartYearRange), "Start year must be between 1900 and 2100 !");
    EXPECT_STREQ(QuorvaString(BalloonRange), "Balloon payment must be between 0 and 851 !");
    EXPECT_STREQ(QuorvaString(DaysRange), "Days until first payment must be between 1 and 59 !");
    EXPECT_STREQ(QuorvaString(TermWithoutPayments),
                 "The term must have at least one payment: Years and Months cannot both be 0 !");
}

} // namespace
} // namespace quorvane
