/*
 * Computes the payment and the total paid for terms of 10 to 35 years in steps of 5, reusing one
 * scratch record for each term. A problem in the comparison loan returns the table before any term
 * is filled.
 */
#include "engine/MortgageTable.h"

#include "engine/MoneyFormat.h"
#include "engine/PaymentEngine.h"

#include <algorithm>

namespace quorvane {

MortgageTable ComputeMortgageTable(const LoanRecord& loan) {
    MortgageTable table;
    table.Loan = ComparisonLoanOf(loan);
    if (!table.Loan.Problem.empty()) {
        return table;
    }
    LoanRecord work;
    // Only the odd-days factor is copied from the loan, so the scratch record's other fields keep
    // their defaults.
    work.OddDaysFactor = loan.OddDaysFactor;
    for (int k = 0; k < MortgageTermCount; ++k) {
        MortgageTerm& term = table.Terms[k];
        // k runs from 0 to 5, giving 10 to 35 years. For example, k = 4 with 12 payments a year
        // gives 360 payments.
        term.Years = 10 + 5 * k;
        term.PaymentCount = term.Years * loan.NumPay;
        PreparePayment(work, loan.Amount, loan.Intrate, loan.NumPay, term.PaymentCount);
        term.Payment = work.Payment;
        term.Total = term.PaymentCount * term.Payment;
        term.YearsText = std::to_string(term.Years);
        term.TotalText = FormatMoney(term.Total);
        // Cuts the text at the point: "1,234,567.89" becomes "1,234,567". Without a point, the
        // erase starts at the text's end and removes nothing.
        term.TotalText.erase(std::min(term.TotalText.find('.'), term.TotalText.size()));
        term.PaymentText = FormatMoney(term.Payment);
    }
    return table;
}

} // namespace quorvane
