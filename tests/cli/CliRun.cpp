/*
 * Runs the real quorva-cli binary in a child process for the command tests. StartCli forks, moves
 * the child into the test's folder, sends its stdout and stderr to the files .stdout and .stderr
 * there, and execs the binary. RunCli waits for that child and reads both files back, while tests
 * that must kill a write partway through call StartCli directly. CliPaymentDate rebuilds the
 * payment dates the command prints, and FreshFolder gives each test an empty folder under gtest's
 * temporary directory.
 */
#include "CliRun.h"
#include "tests/support/TestFiles.h"
#include "engine/DayNumber.h"
#include "engine/PaymentCalendar.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane::test {

pid_t StartCli(const std::string& folder, const std::vector<std::string>& arguments) {
    const std::string out = folder + "/.stdout";
    const std::string err = folder + "/.stderr";
    const pid_t child = ::fork();
    // Only the child takes this branch. chdir comes first so relative file names in the arguments
    // resolve inside the folder. Exit code 127 reports a setup failure before exec.
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0 || !std::freopen(out.c_str(), "w", stdout) ||
            !std::freopen(err.c_str(), "w", stderr)) {
            ::_exit(127);
        }
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        // A command that hangs is a fault of its own; end it rather than the whole test run.
        ::alarm(60);
        // argv[0] is the binary's own path, and execv needs the array to end with a null pointer.
        // The const_cast only matches execv's signature.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(QUORVA_CLI));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(QUORVA_CLI, argv.data());
        ::_exit(127);
    }
    return child;
}

CliResult RunCli(const std::string& folder, const std::vector<std::string>& arguments) {
    const pid_t child = StartCli(folder, arguments);
    int status = 0;
    ::waitpid(child, &status, 0);
    CliResult result;
    // A child ended by a signal, such as the alarm or a test's SIGKILL, reports -1 instead of an
    // exit code.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadBytes(folder + "/.stdout");
    result.Err = ReadBytes(folder + "/.stderr");
    return result;
}

std::string CliPaymentDate(int year, int month, int number) {
    PaymentCalendar calendar;
    calendar.Year = year;
    // The calendar counts months from 0, so January comes in as 1 and is stored as 0. The day is
    // taken from the date 30 days after today, so the dates change with the day the tests run.
    calendar.Month = month - 1;
    calendar.Day = MonthAndDayOf(AddDays(TodayDayNumber(), 30)).Day;
    return DateText(PaymentDate(calendar, number));
}

std::string FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("cli-" + name);
    // Removing the folder first clears files left by an earlier run of the same test.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

} // namespace quorvane::test
