// Runs the real quorva-cli binary with a private configuration folder and collects what it
// prints, for end-to-end tests of its commands.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace quorvane::test {

struct CliResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs quorva-cli with `arguments` in `folder` (also its XDG_CONFIG_HOME).
CliResult RunCli(const std::string& folder, const std::vector<std::string>& arguments);

// Starts quorva-cli as RunCli does and returns its process id without waiting for it.
pid_t StartCli(const std::string& folder, const std::vector<std::string>& arguments);

// The date of payment `number` of a loan whose first payment is in `month` (1 to 12) of `year`,
// as quorva-cli dates it: on the day of the first payment date, 30 days from today.
std::string CliPaymentDate(int year, int month, int number);

// A fresh, empty folder for one test.
std::string FreshFolder(const std::string& name);

} // namespace quorvane::test
