// What the loan commands of quorva-cli share: taking the loan file and the one trailing
// argument from the command line, loading the loan and refusing one that cannot be scheduled,
// with the message printed the same way by every command.
#pragma once

#include "cli/CommandLine.h"
#include "engine/LoanRecord.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace quorvane::cli {

struct LoanArguments {
    std::string File;     // empty: the settings file
    std::string Argument; // the trailing argument, when the command takes one
};

// Splits "[FILE] ARGUMENT" (or "[FILE]" when `argument` is nullptr, naming what the trailing
// argument is for the usage message). Prints what is wrong and returns nothing on a bad count.
std::optional<LoanArguments> SplitLoanArguments(const char* command, const CommandLine& line,
                                                const char* argument, std::ostream& err);

// Loads the loan; prints the reason and returns false when it cannot be loaded. Whether it can
// be scheduled is said by the command's own computation, through Refused.
bool LoadScheduleLoan(const char* command, const LoanArguments& arguments, const CommandLine& line,
                      LoanRecord& loan, std::ostream& err);

// Files do not store the first payment date: the commands that show it, or the payment dates
// that follow from it, take the one the desktop program starts with, 30 days from today.
void TakeFirstPaymentDateOfToday(LoanRecord& loan);

// Prints `problem` (why the loan cannot be scheduled) as every command does, and says whether
// there was one.
bool Refused(const char* command, const std::string& problem, std::ostream& err);

// The payment table's steps as its window sets them: "--step-amount N" (1 to 10 thousand, the
// spin's range) into the loan's Increment, "--step-rate .125|.250" (the list's choices) into
// RateIncrement. Prints what is wrong and returns false for a value the window does not offer.
bool ApplyTableSteps(const char* command, const CommandLine& line, LoanRecord& loan,
                     std::ostream& err);

// String-table text `number` followed by one blank and `value`: a label and its value, as a
// line of the tables' text.
std::string LabelLine(int number, const std::string& value);

// `text` without the blanks around it.
std::string Trimmed(const std::string& text);

} // namespace quorvane::cli
