/*
 * Lists the loan as loaded, with its --set changes, and then its payment. The fields are printed
 * before CheckLoan runs, so even a refused loan's values are shown.
 */
#include "cli/ShowCommand.h"

#include "cli/CliCommand.h"
#include "cli/LoanSource.h"
#include "engine/MoneyFormat.h"
#include "engine/ParameterFile.h"
#include "engine/PaymentEngine.h"
#include "engine/ProfileLocation.h"

#include <ostream>

namespace quorvane::cli {

int RunShow(const CommandLine& line, std::ostream& out, std::ostream& err) {
    // Unlike the other commands, show calls LoadLoan directly with takesFile set, so its only
    // allowed positional word is the file.
    if (line.Positional().size() > 1) {
        err << "quorva-cli show: give at most one file\n";
        return ExitUsage;
    }
    LoanRecord loan;
    const std::string error = LoadLoan(line, true, loan);
    if (!error.empty()) {
        err << "quorva-cli show: " << error << '\n';
        return ExitRefused;
    }
    out << "File: " << ResolveProfilePath(loan.CurrentFileName) << '\n';
    for (const ParameterKey& key : ParameterKeys) {
        out << key.Name << ": "
            << (key.Text != nullptr ? loan.*key.Text : std::to_string(loan.*key.Number)) << '\n';
    }
    const std::string problem = CheckLoan(loan);
    if (!problem.empty()) {
        err << "quorva-cli show: " << problem << '\n';
        return ExitRefused;
    }
    // The schedule is computed only for a loan CheckLoan accepted, and it fills loan.Payment,
    // which is printed next.
    ComputeLoanSchedule(loan);
    out << "Payment: $ " << FormatMoney(loan.Payment) << '\n';
    return 0;
}

} // namespace quorvane::cli
