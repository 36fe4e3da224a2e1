#include "cli/SolveCommand.h"

#include "calc/CalculatorSolver.h"
#include "cli/CliCommand.h"

#include <ostream>

namespace quorvane::cli {

namespace {

// The last value given for `option`, or what the dialog's field holds when nothing was typed.
std::string FieldText(const CommandLine& line, const char* option, const char* untouched) {
    const std::vector<std::string> values = line.Values(option);
    return values.empty() ? untouched : values.back();
}

} // namespace

int RunSolve(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (!line.Positional().empty()) {
        err << "quorva-cli solve: the values are given as options, such as --amount 1000\n";
        return ExitUsage;
    }
    // The dialog starts with a blank in the three money fields and 0 in the term's two.
    const CalculatorFields typed = {
        FieldText(line, "amount", " "),  FieldText(line, "rate", " "),
        FieldText(line, "years", "0"),   FieldText(line, "months", "0"),
        FieldText(line, "payment", " "),
    };
    const FigureResult result = Figure(typed);
    if (result.MessageNumber != 0) {
        err << "quorva-cli solve: " << result.Message << '\n';
        return ExitRefused;
    }
    const CalculatorFields& shown = result.Shown;
    out << "Amount: " << shown.Amount << '\n'
        << "Interest Rate: " << shown.Rate << '\n'
        << "Number of Years: " << shown.Years << '\n'
        << "Months: " << shown.Months << '\n'
        << "Payment: " << shown.Payment << '\n';
    return 0;
}

} // namespace quorvane::cli
