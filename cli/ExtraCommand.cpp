/*
 * Answers the extra command in three stages that can each refuse with ExitRefused: filling the
 * schedule panel from the loaded loan, AdditionalPaymentRefusal on the panel's loan, and
 * ShowAdditionalPaymentEffect on the typed amount. Its three result texts are printed one per
 * line.
 */
#include "cli/ExtraCommand.h"

#include "cli/CliCommand.h"
#include "cli/CommandSupport.h"
#include "engine/AdditionalPayment.h"
#include "engine/SchedulePanel.h"

#include <ostream>

namespace quorvane::cli {

int RunExtra(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const auto arguments = SplitLoanArguments("extra", line, "the additional AMOUNT", err);
    if (!arguments) {
        return ExitUsage;
    }
    LoanRecord loan;
    if (!LoadScheduleLoan("extra", *arguments, line, loan, err)) {
        return ExitRefused;
    }
    // The payments fall on the day of the month of the first payment date.
    TakeFirstPaymentDateOfToday(loan);
    // The panel is filled only after the first payment date is set, since the payment dates and
    // the payoff date follow from it.
    const SchedulePanelContent panel = FillSchedulePanel(loan);
    if (Refused("extra", panel.Problem, err)) {
        return ExitRefused;
    }
    const PanelLoan& shown = panel.Loan;
    // The panel's loan is checked before the amount is read; the amount text goes on as typed, and
    // its own problems come back in effect.Problem.
    const std::string refusal = AdditionalPaymentRefusal(shown);
    if (!refusal.empty()) {
        err << "quorva-cli extra: " << refusal << '\n';
        return ExitRefused;
    }
    const AdditionalPaymentEffect effect = ShowAdditionalPaymentEffect(shown, arguments->Argument);
    if (Refused("extra", effect.Problem, err)) {
        return ExitRefused;
    }
    out << "New duration: " << effect.DurationText << '\n'
        << "Interest saved: " << effect.SavedText << '\n'
        << "New payoff date: " << effect.PayoffDateText << '\n';
    return 0;
}

} // namespace quorvane::cli
