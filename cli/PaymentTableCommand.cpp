/*
 * Prints the payment table: after loading, the --step-amount and --step-rate values change the
 * loan's steps. ComputePaymentTable and PaymentTableTextsOf then give the texts, printed as
 * labelled lines and then a grid. The grid's head row is the rates label followed by the amount
 * heads, and each of the PaymentTableRows rows starts with its rate head.
 */
#include "cli/PaymentTableCommand.h"

#include "cli/CliCommand.h"
#include "cli/CommandSupport.h"
#include "engine/PaymentTable.h"
#include "resources/QuorvaStrings.h"

#include <ostream>

namespace quorvane::cli {

int RunPaymentTable(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const char* command = "payment-table";
    const auto arguments = SplitLoanArguments(command, line, nullptr, err);
    if (!arguments) {
        return ExitUsage;
    }
    LoanRecord loan;
    // The steps are applied only to a loan that loaded; both calls print their own message, so
    // either failure just returns ExitRefused.
    if (!LoadScheduleLoan(command, *arguments, line, loan, err) ||
        !ApplyTableSteps(command, line, loan, err)) {
        return ExitRefused;
    }
    const PaymentTableTexts texts = PaymentTableTextsOf(ComputePaymentTable(loan));
    if (Refused(command, texts.Problem, err)) {
        return ExitRefused;
    }
    out << LabelLine(QuorvaText::LoanAmountLabel, texts.Amount) << '\n'
        << LabelLine(QuorvaText::PaymentsLabel, texts.Payments) << '\n'
        << LabelLine(QuorvaText::InterestRateLabel, texts.Rate) << '\n'
        << LabelLine(QuorvaText::IncrementAmountLabel, texts.IncrementAmount) << '\n'
        << LabelLine(QuorvaText::IncrementRateLabel, texts.IncrementRate) << '\n'
        << QuorvaStringOrEmpty(QuorvaText::RatesLabel);
    for (const std::string& head : texts.AmountHeads) {
        out << '\t' << Trimmed(head);
    }
    out << '\n';
    // The loop counts to PaymentTableRows, so RateHeads and Cells must hold at least that many
    // rows.
    for (int i = 0; i < PaymentTableRows; ++i) {
        out << Trimmed(texts.RateHeads[i]);
        for (const std::string& cell : texts.Cells[i]) {
            out << '\t' << Trimmed(cell);
        }
        out << '\n';
    }
    // The note line is written only when there is a note.
    if (!texts.Note.empty()) {
        out << texts.Note << '\n';
    }
    return 0;
}

} // namespace quorvane::cli
