/*
 * Tests the step that turns dialog entries into stored loan values. ApplyEditVariables and
 * ApplyParameters read the entry's texts and choices and check them in the dialog's order. They
 * either write every field, bring derived values such as OddDaysFactor in step and set Modified,
 * or return a LoanProblem that names the first refused field and its message number and leave the
 * loan as it was. A LoanProblem tests false when nothing was refused. SetFirstPaymentOffset stores
 * an offset in days from Today together with its date text.
 */
#include "input/LoanEntry.h"

#include "engine/DayNumber.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ApplyEditVariables, KeepsWhatTheLoanHoldsAndDerivesItsFigures) {
    LoanRecord loan;
    // A Pday set without its factor: whatever writes the loan brings every derived field in step.
    loan.Pday = 45;
    EditVariablesEntry entry;
    entry.Amount = "99999999.999"; // longer than the 11 characters the loan keeps
    entry.Rate = "20.009";
    entry.Years = " 7";
    entry.Months = "0 ";
    entry.Simple = false;
    entry.Description = "A description longer than thirty characters";
    entry.PrintDescription = false;
    entry.By = {"Bank", "Main Street 1", "A city name of 28 characters"};
    entry.For = {"Fran\xC3\xA7ois", "", " "};
    entry.PrintByFor = true;
    EXPECT_FALSE(ApplyEditVariables(entry, loan));

    // The amount text is cut to 11 characters, 99999999.999 to 99999999.99, and the number is read
    // from what is kept.
    EXPECT_EQ(loan.AmountText, "99999999.99");
    EXPECT_EQ(loan.Amount, 99999999.99);
    // The rate text keeps five characters, so 20.009 becomes 20.00, which lies inside the rate
    // range.
    EXPECT_EQ(loan.IntrateText, "20.00");
    EXPECT_EQ(loan.Intrate, 20.0);
    // Derived from Pday: (45 − 30) / 30 = 0.5, which matches the −29/30 that RangeEnds expects for
    // a Pday of 1.
    EXPECT_EQ(loan.OddDaysFactor, 0.5);
    // Spaces before or after the numbers are accepted.
    EXPECT_EQ(loan.Years, 7);
    EXPECT_EQ(loan.Months, 0);
    // Simple false stores SwitchNo, and the two print choices set Descsw and Bfsw.
    EXPECT_EQ(loan.Intsw, SwitchNo);
    EXPECT_EQ(loan.Descsw, SwitchNo);
    EXPECT_EQ(loan.Bfsw, SwitchYes);
    // Texts are cut to the loan's widths, 30 characters for the description and 25 for the city of
    // the by lines.
    EXPECT_EQ(loan.Description, "A description longer than thir");
    EXPECT_EQ(loan.Bname, "Bank");
    EXPECT_EQ(loan.Badd, "Main Street 1");
    EXPECT_EQ(loan.Bcity, "A city name of 28 charact");
    // Multibyte text, an empty line and a blank line are stored as given, without trimming.
    EXPECT_EQ(loan.Fname, "Fran\xC3\xA7ois");
    EXPECT_EQ(loan.Fadd, "");
    EXPECT_EQ(loan.Fcity, " ");
    EXPECT_TRUE(loan.Modified);
}

// The first field its rule refuses is named, in the dialog's order, and nothing is written.
TEST(ApplyEditVariables, RefusesTheFirstBadFieldAndWritesNothing) {
    struct Row {
        const char* Amount;
        const char* Rate;
        const char* Years;
        const char* Months;
        LoanField Field;
        int Message;
    };
    // Row one has both Amount and Years bad, and Amount, first in the dialog, is named. In the
    // last row Years and Months are each valid, but together they give no payment and are refused
    // as Term.
    const Row rows[] = {
        {"abc", "", "abc", "12", LoanField::Amount, 806},
        {"5000", "", "30", "0", LoanField::Rate, 807},
        {"5000", "12", "abc", "0", LoanField::Years, 804},
        {"5000", "12", "", "0", LoanField::Years, 804},
        {"5000", "12", "3", "x", LoanField::Months, 805},
        {"5000", "12", "0", "0", LoanField::Term, 834},
    };
    for (const Row& row : rows) {
        LoanRecord loan;
        EditVariablesEntry entry;
        entry.Amount = row.Amount;
        entry.Rate = row.Rate;
        entry.Years = row.Years;
        entry.Months = row.Months;
        // A changed description that must not reach the loan when any field is refused.
        entry.Description = "changed";
        const LoanProblem problem = ApplyEditVariables(entry, loan);
        EXPECT_EQ(problem.Field, row.Field) << row.Amount << " " << row.Years;
        EXPECT_EQ(problem.Message, row.Message) << row.Amount << " " << row.Years;
        // The defaults stay, so no field is written before a refusal.
        EXPECT_EQ(loan.AmountText, "100000.00");
        EXPECT_EQ(loan.Description, " ");
        EXPECT_FALSE(loan.Modified);
    }
}

// What the loan holds afterwards.
struct StoredParameters {
    int Year, Balloon, Pday;
    double OddDaysFactor;
    int NumPay, Stmnth, Enmnth, Datesw;
};

// Message 0 marks an accepted entry, whose Stored values are then checked; otherwise Field and
// Message name the refusal and Stored stays empty.
struct ParametersCase {
    const char* Name;
    ParametersEntry Entry;
    StoredParameters Stored;
    LoanField Field = LoanField::Amount; // the field refused, when Message is set
    int Message = 0;
};

class ApplyParametersTest : public testing::TestWithParam<ParametersCase> {};

TEST_P(ApplyParametersTest, StoresTheEntryOrRefusesItsFirstBadField) {
    const ParametersCase& row = GetParam();
    const StoredParameters& expected = row.Stored;
    // A loan as a hand-edited file may leave it, with values no list can show.
    LoanRecord loan;
    // NumPay 6, start month 14 and year-end −1 match no list entry; an entry choice of −1 keeps
    // them, and the checks then refuse them.
    loan.NumPay = 6;
    loan.Stmnth = 14;
    loan.Enmnth = -1;
    const LoanProblem problem = ApplyParameters(row.Entry, loan);
    EXPECT_EQ(problem.Message, row.Message);
    if (problem) {
        EXPECT_EQ(problem.Field, row.Field);
        EXPECT_FALSE(loan.Modified);
        // The loan's default year, 1992, shows that the refused entry wrote nothing.
        EXPECT_EQ(loan.Year, 1992);
        return;
    }
    EXPECT_EQ(loan.Year, expected.Year);
    EXPECT_EQ(loan.Balloon, expected.Balloon);
    EXPECT_EQ(loan.Pday, expected.Pday);
    EXPECT_DOUBLE_EQ(loan.OddDaysFactor, expected.OddDaysFactor);
    EXPECT_EQ(loan.NumPay, expected.NumPay);
    EXPECT_EQ(loan.Stmnth, expected.Stmnth);
    EXPECT_EQ(loan.Enmnth, expected.Enmnth);
    EXPECT_EQ(loan.Datesw, expected.Datesw);
    EXPECT_TRUE(loan.Modified);
}

// Entry order: year, balloon and days as text, then the payments-per-year, start-month and
// year-end list indices and the date switch; index 2 of the payment list stores 12. Accepted edges
// are year 2100, balloon 851 and days 1; year 1850, balloon 99999 and days 0 or 300 are refused.
// YearLetters has several bad fields, and Year is named as the first.
INSTANTIATE_TEST_SUITE_P(
    Entries, ApplyParametersTest,
    testing::Values(
        ParametersCase{"Chosen", {"1993", "60", "45", 2, 2, 1, true}, {1993, 60, 45, 0.5, 12, 2, 1, 1}},
        ParametersCase{"RangeEnds",
                       {" 2100", "851", "1", 0, 0, 11, false},
                       {2100, 851, 1, -29.0 / 30, 1, 0, 11, 0}},
        // The file's values no list shows are kept while nothing is chosen, and refused.
        ParametersCase{"NothingChosenKeepsABadNumPay",
                       {"2000", "0", "30", -1, 3, 4, false},
                       {},
                       LoanField::NumPay,
                       835},
        ParametersCase{"NothingChosenKeepsABadStartMonth",
                       {"2000", "0", "30", 3, -1, 4, false},
                       {},
                       LoanField::StartMonth,
                       836},
        ParametersCase{"NothingChosenKeepsABadYearEnd",
                       {"2000", "0", "30", 3, 3, -1, false},
                       {},
                       LoanField::YearEnd,
                       837},
        ParametersCase{"YearBeforeTheSpin", {"1850", "0", "30", 0, 0, 11, false}, {}, LoanField::Year, 831},
        ParametersCase{"YearLetters", {"abc", "", "x", 3, 11, 0, true}, {}, LoanField::Year, 831},
        ParametersCase{"BalloonPastTheLongestTerm",
                       {"1993", "99999", "30", 0, 0, 11, false},
                       {},
                       LoanField::Balloon,
                       832},
        ParametersCase{"DaysPastTheSpin", {"1993", "0", "300", 0, 0, 11, false}, {}, LoanField::Days, 833},
        ParametersCase{"DaysZero", {"1993", "0", "0", 0, 0, 11, false}, {}, LoanField::Days, 833}),
    [](const testing::TestParamInfo<ParametersCase>& info) {
        return std::string(info.param.Name);
    });

// Today is 01/15/24. Adding 30 days runs 16 days to January's end and 14 more to 02/14/24; taking
// 20 off runs 15 back to December 31 and 5 more to 12/26/23.
TEST(SetFirstPaymentOffset, WritesTheOffsetAndItsDate) {
    LoanRecord loan;
    loan.Today = ParseDate("01/15/24");
    SetFirstPaymentOffset(loan, 30);
    EXPECT_EQ(loan.FirstPaymentOffset, 30);
    EXPECT_EQ(loan.FirstPaymentDateText, "02/14/24");
    SetFirstPaymentOffset(loan, -20);
    EXPECT_EQ(loan.FirstPaymentOffset, -20);
    EXPECT_EQ(loan.FirstPaymentDateText, "12/26/23");
}

} // namespace
} // namespace quorvane
