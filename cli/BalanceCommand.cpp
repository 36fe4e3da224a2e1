/*
 * Runs the balance command. It splits the line into an optional loan file and the payment number
 * N, loads the loan and fills the schedule panel from it, then prints the balance after payment N.
 * A bad line returns ExitUsage; a refused loan or panel returns ExitRefused.
 */
#include "cli/BalanceCommand.h"

#include "cli/CliCommand.h"
#include "cli/CommandSupport.h"
#include "engine/RemainingBalance.h"
#include "engine/SchedulePanel.h"

#include <ostream>

namespace quorvane::cli {

int RunBalance(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const auto arguments = SplitLoanArguments("balance", line, "the payment number N", err);
    if (!arguments) {
        return ExitUsage;
    }
    LoanRecord loan;
    if (!LoadScheduleLoan("balance", *arguments, line, loan, err)) {
        return ExitRefused;
    }
    const SchedulePanelContent panel = FillSchedulePanel(loan);
    if (Refused("balance", panel.Problem, err)) {
        return ExitRefused;
    }
    const PanelLoan& shown = panel.Loan;
    // The balance is figured from the panel's loan, not the loaded record, and only its text is
    // printed.
    out << "Balance: " << RemainingBalanceAfter(shown, arguments->Argument).Text << '\n';
    return 0;
}

} // namespace quorvane::cli
