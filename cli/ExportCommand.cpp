/*
 * Writes the export file: splits "[FILE] OUT.WKT", loads the loan and passes it with the output
 * name to ExportSchedule, whose failure text becomes a message and ExitRefused; nothing goes to
 * the output stream.
 */
#include "cli/ExportCommand.h"

#include "cli/CliCommand.h"
#include "cli/CommandSupport.h"
#include "input/ExportWriter.h"

#include <ostream>

namespace quorvane::cli {

int RunExport(const CommandLine& line, std::ostream&, std::ostream& err) {
    const auto arguments = SplitLoanArguments("export", line, "the export file OUT.WKT", err);
    if (!arguments) {
        return ExitUsage;
    }
    LoanRecord loan;
    if (!LoadScheduleLoan("export", *arguments, line, loan, err)) {
        return ExitRefused;
    }
    // An empty text from ExportSchedule means the file was written.
    const std::string failure = ExportSchedule(loan, arguments->Argument);
    if (!failure.empty()) {
        err << "quorva-cli export: " << failure << '\n';
        return ExitRefused;
    }
    return 0;
}

} // namespace quorvane::cli
