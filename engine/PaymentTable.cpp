/*
 * Builds the comparison grid in two steps: ComputePaymentTable works out the amounts, rates and
 * exact payments, and PaymentTableTextsOf only formats that result. A problem found by
 * ComparisonLoanOf stops the first step early and is passed on as the only text. Each row costs
 * one ComputePayment call on a scratch record for 1.00, and each cell scales that factor by its
 * column's amount.
 */
#include "engine/PaymentTable.h"

#include "engine/MoneyFormat.h"
#include "engine/PaymentEngine.h"
#include "engine/TextFormat.h"

#include <algorithm>

namespace quorvane {
namespace {

// The payment of 1.00 over `count` payments at `annualRate` percent.
double PaymentFactor(const LoanRecord& loan, double annualRate, int count) {
    // A scratch record, so the loan's own Payment and working fields are left untouched.
    LoanRecord work;
    work.Principal = 1.0;
    work.PeriodicRate = annualRate / (loan.NumPay * 100.0);
    work.PaymentCount = count;
    work.OddDaysFactor = loan.OddDaysFactor;
    ComputePayment(work);
    return work.Payment;
}

} // namespace

PaymentTable ComputePaymentTable(const LoanRecord& loan) {
    PaymentTable table;
    table.Loan = ComparisonLoanOf(loan);
    if (!table.Loan.Problem.empty()) {
        return table;
    }
    table.PaymentCount = LoanPaymentCount(loan);
    // Increment 25 counts as 10, giving steps of 10000; 0 counts as 1, giving 1000.
    table.AmountStep = std::clamp(loan.Increment, SmallestAmountStep, LargestAmountStep) * 1000;
    table.RateStep = loan.RateIncrement == 0.125 ? 0.125 : 0.25;
    for (int j = 0; j < PaymentTableColumns; ++j) {
        // With an amount of 100000 and a step of 1000 the columns run from 97000 to 103000.
        table.Amounts[j] = loan.Amount + (j - OwnAmountColumn) * table.AmountStep;
    }
    for (int i = 0; i < PaymentTableRows; ++i) {
        // At 10.25 with a step of .25 the rows run from 9.00 to 11.75.
        const double rate = loan.Intrate + (i - OwnRateRow) * table.RateStep;
        table.Rates[i] = rate;
        const double factor = rate < 0 ? 0.0 : PaymentFactor(loan, rate, table.PaymentCount);
        for (int j = 0; j < PaymentTableColumns; ++j) {
            PaymentTableCell& cell = table.Cells[i][j];
            cell.Shown = rate >= 0 && table.Amounts[j] >= 0;
            cell.Payment = cell.Shown ? table.Amounts[j] * factor : 0.0;
            // Once one hidden cell sets it, it stays set for the whole table.
            table.HasEmptyCells = table.HasEmptyCells || !cell.Shown;
        }
    }
    return table;
}

PaymentTableTexts PaymentTableTextsOf(const PaymentTable& table) {
    PaymentTableTexts texts;
    texts.Problem = table.Loan.Problem;
    if (!texts.Problem.empty()) {
        return texts;
    }
    texts.Amount = table.Loan.AmountText;
    texts.Payments = Format("%i", table.PaymentCount);
    texts.Rate = table.Loan.RateText;
    texts.IncrementAmount = Format("$ %i", table.AmountStep);
    texts.IncrementRate = RateStepText(table.RateStep);
    for (int j = 0; j < PaymentTableColumns; ++j) {
        texts.AmountHeads[j] = FormatMoney(table.Amounts[j]);
    }
    for (int i = 0; i < PaymentTableRows; ++i) {
        texts.RateHeads[i] = Format("%5.3f%%", table.Rates[i]);
        for (int j = 0; j < PaymentTableColumns; ++j) {
            const PaymentTableCell& cell = table.Cells[i][j];
            texts.Cells[i][j] = cell.Shown ? FormatMoney(cell.Payment) : std::string();
        }
    }
    if (table.HasEmptyCells) {
        texts.Note = "Amounts and rates below zero have no payment.";
    }
    return texts;
}

std::string RateStepText(double rateStep) {
    return rateStep == 0.125 ? ".125" : ".250";
}

double RateStepOf(const std::string& text) {
    if (text == ".125") {
        return 0.125;
    }
    // Any other text gives 0, which RateStepText would show as ".250".
    return text == ".250" ? 0.25 : 0.0;
}

} // namespace quorvane
