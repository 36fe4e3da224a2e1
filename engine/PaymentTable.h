// The payment comparison table: the periodic payments of seven loan amounts around the loan's
// amount at twelve annual rates around its rate, all with the loan's own number of payments
// (and its odd first period), and the texts the Payment Table window shows of them. The loan
// is only read. The printout formats the same figures in its own way.
#pragma once

#include "engine/ComparisonLoan.h"
#include "engine/LoanRecord.h"

#include <array>
#include <string>

namespace quorvane {

inline constexpr int PaymentTableColumns = 7;
inline constexpr int PaymentTableRows = 12;
// Where the loan's own amount and rate are.
inline constexpr int OwnAmountColumn = 3;
inline constexpr int OwnRateRow = 5;
// The amount steps the window's spin offers, in thousands.
inline constexpr int SmallestAmountStep = 1;
inline constexpr int LargestAmountStep = 10;

struct PaymentTableCell {
    // A loan of an amount or at a rate below zero has no payment: its cell is left empty.
    bool Shown = false;
    double Payment = 0.0; // exact, not rounded up to cents
};

struct PaymentTable {
    ComparisonLoan Loan; // when its Problem is set, nothing below counts
    int PaymentCount = 0;
    // `Increment` thousands; a value outside the spin's range 1 to 10 (only a hand-edited file
    // holds one) counts as the nearest end of it, as the spin shows it.
    int AmountStep = 1000;
    double RateStep = 0.25; // `RateIncrement`: .125, or else .250
    std::array<double, PaymentTableColumns> Amounts{};
    std::array<double, PaymentTableRows> Rates{}; // annual, in percent, rising
    std::array<std::array<PaymentTableCell, PaymentTableColumns>, PaymentTableRows> Cells{};
    bool HasEmptyCells = false;
};

// One payment factor (the payment of 1.00) per row, times the seven amounts.
PaymentTable ComputePaymentTable(const LoanRecord& loan);

// The window's texts of the table (its labels are the string table's).
struct PaymentTableTexts {
    std::string Problem;         // shown instead of everything below
    std::string Amount;          // "$ 100,000.00"
    std::string Payments;        // "360"
    std::string Rate;            // "10.25%"
    std::string IncrementAmount; // "$ 1000"
    std::string IncrementRate;   // ".250" or ".125", as the window's list shows it
    std::array<std::string, PaymentTableColumns> AmountHeads; // "97,000.00"
    std::array<std::string, PaymentTableRows> RateHeads;      // "9.000%"
    std::array<std::array<std::string, PaymentTableColumns>, PaymentTableRows> Cells;
    std::string Note; // says why some cells are empty; empty when none is
};

PaymentTableTexts PaymentTableTextsOf(const PaymentTable& table);

// The rate step the window's list shows for `rateStep`, and the one it means by `text`
// (0 for a text the list does not hold).
std::string RateStepText(double rateStep);
double RateStepOf(const std::string& text);

} // namespace quorvane
