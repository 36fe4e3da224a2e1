#include "cli/CommandSupport.h"

#include "cli/LoanSource.h"
#include "engine/DayNumber.h"
#include "input/LoanEntry.h"

#include <ostream>

namespace quorvane::cli {

std::optional<LoanArguments> SplitLoanArguments(const char* command, const CommandLine& line,
                                                const char* argument, std::ostream& err) {
    const auto& words = line.Positional();
    const std::size_t wanted = argument != nullptr ? 1 : 0;
    if (words.size() < wanted || words.size() > wanted + 1) {
        err << "quorva-cli " << command << ": ";
        if (argument != nullptr) {
            err << "give " << argument << ", after the loan file if there is one\n";
        } else {
            err << "give at most one file\n";
        }
        return std::nullopt;
    }
    LoanArguments arguments;
    if (words.size() > wanted) {
        arguments.File = words.front();
    }
    if (argument != nullptr) {
        arguments.Argument = words.back();
    }
    return arguments;
}

bool LoadScheduleLoan(const char* command, const LoanArguments& arguments, const CommandLine& line,
                      LoanRecord& loan, std::ostream& err) {
    return !Refused(command, LoadLoan(arguments.File, line.Values("set"), loan), err);
}

void TakeFirstPaymentDateOfToday(LoanRecord& loan) {
    loan.Today = TodayDayNumber();
    SetFirstPaymentOffset(loan, 30);
}

bool Refused(const char* command, const std::string& problem, std::ostream& err) {
    if (problem.empty()) {
        return false;
    }
    err << "quorva-cli " << command << ": " << problem << '\n';
    return true;
}

} // namespace quorvane::cli
