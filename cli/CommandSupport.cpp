/*
 * Helpers the loan commands call in one order: SplitLoanArguments takes the optional file and
 * trailing argument from the positional words, and LoadScheduleLoan loads the loan through
 * LoadLoan with every --set value. Refused then prints a command's problem in the shared
 * "quorva-cli COMMAND: ..." form. ApplyTableSteps, LabelLine and Trimmed shape the table commands'
 * input and output.
 */
#include "cli/CommandSupport.h"

#include "cli/LoanSource.h"
#include "engine/DayNumber.h"
#include "engine/PaymentTable.h"
#include "input/LoanEntry.h"
#include "resources/QuorvaStrings.h"

#include <cstdlib>
#include <ostream>

namespace quorvane::cli {

std::optional<LoanArguments> SplitLoanArguments(const char* command, const CommandLine& line,
                                                const char* argument, std::ostream& err) {
    const auto& words = line.Positional();
    // With a trailing argument one or two words are allowed, without one zero or one; for wanted
    // 1, ["a.AMT", "500"] gives File "a.AMT" and Argument "500", while ["500"] leaves File empty.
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
        // The first word is a file only when there is a word beyond the wanted count, so a single
        // word goes to Argument when the command wants one.
        arguments.File = words.front();
    }
    if (argument != nullptr) {
        arguments.Argument = words.back();
    }
    return arguments;
}

bool LoadScheduleLoan(const char* command, const LoanArguments& arguments, const CommandLine& line,
                      LoanRecord& loan, std::ostream& err) {
    // LoadLoan returns an empty text on success, which Refused turns into false and this into
    // true.
    return !Refused(command, LoadLoan(arguments.File, line.Values("set"), loan), err);
}

void TakeFirstPaymentDateOfToday(LoanRecord& loan) {
    // Today is set before the offset of 30 days, the first payment date the header describes.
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

bool ApplyTableSteps(const char* command, const CommandLine& line, LoanRecord& loan,
                     std::ostream& err) {
    // Each repeated value is checked in turn and the last one wins; the first bad one returns
    // false, leaving any earlier good value in the loan.
    for (const std::string& value : line.Values("step-amount")) {
        char* end = nullptr;
        const long step = std::strtol(value.c_str(), &end, 10);
        // The check on end rejects trailing text such as "5k", and the empty check rejects "",
        // where strtol reads nothing yet end still points at the terminating '\0'.
        if (value.empty() || *end != '\0' || step < SmallestAmountStep ||
            step > LargestAmountStep) {
            err << "quorva-cli " << command << ": --step-amount must be a whole number from "
                << SmallestAmountStep << " to " << LargestAmountStep << " (thousands)\n";
            return false;
        }
        loan.Increment = static_cast<int>(step);
    }
    for (const std::string& value : line.Values("step-rate")) {
        char* end = nullptr;
        const double step = std::strtod(value.c_str(), &end);
        // Comparing doubles exactly works here because .125 and .25 are exact in binary, so ".25",
        // "0.250" and ".250" all match.
        if (value.empty() || *end != '\0' || (step != 0.125 && step != 0.25)) {
            err << "quorva-cli " << command << ": --step-rate must be .125 or .250\n";
            return false;
        }
        loan.RateIncrement = step;
    }
    return true;
}

std::string LabelLine(int number, const std::string& value) {
    // The blank is written even when the string table gives no text for `number`.
    return std::string(QuorvaStringOrEmpty(number)) + ' ' + value;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    // For "  ab " first is 2 and the last non-blank is 3, so the length is 2 and the result "ab";
    // only spaces are dropped, not tabs.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace quorvane::cli
