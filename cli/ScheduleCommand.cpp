/*
 * Prints what FillSchedulePanel makes from the loaded loan: by default the schedule text, and with
 * the --summary flag only the summary fields, one "label value" line each.
 */
#include "cli/ScheduleCommand.h"

#include "cli/CliCommand.h"
#include "cli/CommandSupport.h"
#include "engine/SchedulePanel.h"

#include <ostream>

namespace quorvane::cli {

int RunSchedule(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const auto arguments = SplitLoanArguments("schedule", line, nullptr, err);
    if (!arguments) {
        return ExitUsage;
    }
    LoanRecord loan;
    if (!LoadScheduleLoan("schedule", *arguments, line, loan, err)) {
        return ExitRefused;
    }
    const SchedulePanelContent panel = FillSchedulePanel(loan);
    if (Refused("schedule", panel.Problem, err)) {
        return ExitRefused;
    }
    // A flag is stored with an empty value, so its presence is all that is tested.
    if (line.Has("summary")) {
        for (const PanelField& field : panel.Fields) {
            out << field.Label << ' ' << field.Value << '\n';
        }
    } else {
        out << panel.Schedule.Text << '\n';
    }
    return 0;
}

} // namespace quorvane::cli
