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
    entry.Amount = "1234567890123"; // longer than the 11 characters the loan keeps
    entry.Rate = "20.009";
    entry.Years = " 7";
    entry.Months = "abc";
    entry.Simple = false;
    entry.Description = "A description longer than thirty characters";
    entry.PrintDescription = false;
    entry.By = {"Bank", "Main Street 1", "A city name of 28 characters"};
    entry.For = {"Fran\xC3\xA7ois", "", " "};
    entry.PrintByFor = true;
    ApplyEditVariables(entry, loan);

    EXPECT_EQ(loan.AmountText, "12345678901");
    EXPECT_EQ(loan.Amount, 12345678901.0);
    EXPECT_EQ(loan.IntrateText, "20.00");
    EXPECT_EQ(loan.Intrate, 20.0);
    EXPECT_EQ(loan.OddDaysFactor, 0.5);
    EXPECT_EQ(loan.Years, 7);
    EXPECT_EQ(loan.Months, 0);
    EXPECT_EQ(loan.Intsw, SwitchNo);
    EXPECT_EQ(loan.Descsw, SwitchNo);
    EXPECT_EQ(loan.Bfsw, SwitchYes);
    EXPECT_EQ(loan.Description, "A description longer than thir");
    EXPECT_EQ(loan.Bname, "Bank");
    EXPECT_EQ(loan.Badd, "Main Street 1");
    EXPECT_EQ(loan.Bcity, "A city name of 28 charact");
    EXPECT_EQ(loan.Fname, "Fran\xC3\xA7ois");
    EXPECT_EQ(loan.Fadd, "");
    EXPECT_EQ(loan.Fcity, " ");
    EXPECT_TRUE(loan.Modified);
}

TEST(ApplyEditVariables, TextWithoutANumberGivesZero) {
    LoanRecord loan;
    EditVariablesEntry entry;
    entry.Amount = "abc";
    entry.Rate = "";
    ApplyEditVariables(entry, loan);
    EXPECT_EQ(loan.AmountText, "abc");
    EXPECT_EQ(loan.Amount, 0.0);
    EXPECT_EQ(loan.Intrate, 0.0);
}

// What the loan holds afterwards.
struct StoredParameters {
    int Year, Balloon, Pday;
    double OddDaysFactor;
    int NumPay, Stmnth, Enmnth, Datesw;
};

struct ParametersCase {
    const char* Name;
    ParametersEntry Entry;
    StoredParameters Stored;
};

class ApplyParametersTest : public testing::TestWithParam<ParametersCase> {};

TEST_P(ApplyParametersTest, StoresTheEntryAndTheOddDaysFactor) {
    const StoredParameters& expected = GetParam().Stored;
    // A loan as a hand-edited file may leave it, with values no list can show.
    LoanRecord loan;
    loan.NumPay = 6;
    loan.Stmnth = 14;
    loan.Enmnth = -1;
    ApplyParameters(GetParam().Entry, loan);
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

INSTANTIATE_TEST_SUITE_P(
    Entries, ApplyParametersTest,
    testing::Values(ParametersCase{"Chosen",
                                   {"1993", "60", "45", 2, 2, 1, true},
                                   {1993, 60, 45, 0.5, 12, 2, 1, 1}},
                    ParametersCase{"NothingChosenKeepsTheLoansValues",
                                   {"2000", "0", "30", -1, -1, -1, false},
                                   {2000, 0, 30, 0.0, 6, 14, -1, 0}},
                    // Stored as typed, outside the spins' ranges too; held at the 16-bit top.
                    ParametersCase{"OutsideTheSpinsRanges",
                                   {"1850", "99999", "59", 0, 0, 11, false},
                                   {1850, 32767, 59, 29.0 / 30, 1, 0, 11, 0}},
                    ParametersCase{"LettersReadZero",
                                   {"abc", "", "x", 3, 11, 0, true},
                                   {0, 0, 0, -1.0, 24, 11, 0, 1}}),
    [](const testing::TestParamInfo<ParametersCase>& row) {
        return std::string(row.param.Name);
    });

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
