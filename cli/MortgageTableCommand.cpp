/*
 * Prints the mortgage table as text: the amount and rate as labelled lines, then three rows. Each
 * row starts with its label and has one tab-separated column per term of ComputeMortgageTable's
 * result. The loan's problem is read from the computed table, not checked beforehand.
 */
#include "cli/MortgageTableCommand.h"

#include "cli/CliCommand.h"
#include "cli/CommandSupport.h"
#include "engine/MortgageTable.h"
#include "resources/QuorvaStrings.h"

#include <ostream>

namespace quorvane::cli {

int RunMortgageTable(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const char* command = "mortgage-table";
    const auto arguments = SplitLoanArguments(command, line, nullptr, err);
    if (!arguments) {
        return ExitUsage;
    }
    LoanRecord loan;
    if (!LoadScheduleLoan(command, *arguments, line, loan, err)) {
        return ExitRefused;
    }
    const MortgageTable table = ComputeMortgageTable(loan);
    if (Refused(command, table.Loan.Problem, err)) {
        return ExitRefused;
    }
    out << LabelLine(QuorvaText::LoanAmountLabel, table.Loan.AmountText) << '\n'
        << LabelLine(QuorvaText::InterestRateLabel, table.Loan.RateText) << '\n';
    // The rows in the window's order from the top: totals, terms, payments.
    const std::pair<int, std::string MortgageTerm::*> rows[] = {
        {QuorvaText::TotalLabel, &MortgageTerm::TotalText},
        {QuorvaText::YearsLabel, &MortgageTerm::YearsText},
        {QuorvaText::MonthlyLabel, &MortgageTerm::PaymentText},
    };
    // The member pointer lets one loop print the same field of every term; the years row, for
    // example, prints each term's YearsText.
    for (const auto& [label, field] : rows) {
        out << QuorvaStringOrEmpty(label);
        for (const MortgageTerm& term : table.Terms) {
            // Blanks around each figure are dropped so that tabs alone separate the columns.
            out << '\t' << Trimmed(term.*field);
        }
        out << '\n';
    }
    return 0;
}

} // namespace quorvane::cli
