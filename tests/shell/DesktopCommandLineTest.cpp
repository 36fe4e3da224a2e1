// The desktop programs' command line: what is a file, what is an option, and which wins.
#include "shell/DesktopCommandLine.h"
#include "shell/ProgramInfo.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorvane {
namespace {

using Action = DesktopCommandLine::Action;

struct Case {
    const char* Name;
    std::vector<std::string> Words;
    bool TakesFiles;
    Action Expected;
    std::vector<std::string> Files;
    const char* Problem;
};

class DesktopCommandLineCases : public testing::TestWithParam<Case> {};

TEST_P(DesktopCommandLineCases, Reads) {
    const Case& c = GetParam();
    const DesktopCommandLine line = ParseDesktopCommandLine(c.Words, c.TakesFiles);
    EXPECT_EQ(line.Do, c.Expected);
    EXPECT_EQ(line.Files, c.Files);
    EXPECT_EQ(line.Problem, c.Problem);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DesktopCommandLineCases,
    testing::Values(
        Case{"Nothing", {}, true, Action::Run, {}, ""},
        Case{"Files", {"a.AMT", "/tmp/b.amt"}, true, Action::Run, {"a.AMT", "/tmp/b.amt"}, ""},
        Case{"HelpWinsOverAll", {"--bogus", "a.AMT", "-h"}, true, Action::Help, {}, ""},
        Case{"VersionWinsOverUnknown", {"-platform", "--version"}, true, Action::Version, {}, ""},
        Case{"UnknownOption", {"a.AMT", "--colour"}, true, Action::Refused, {},
             "unknown option --colour"},
        Case{"DashesEndOptions", {"--", "--help", "-x.AMT"}, true, Action::Run,
             {"--help", "-x.AMT"}, ""},
        Case{"LoneDashIsAFile", {"-"}, true, Action::Run, {"-"}, ""},
        Case{"CalculatorTakesNoFile", {"a.AMT"}, false, Action::Refused, {},
             "this program opens no files: a.AMT"},
        Case{"CalculatorVersion", {"--version"}, false, Action::Version, {}, ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

TEST(DesktopCommandLine, AnswersAndExitStatus) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(AnswerCommandLine(ParseDesktopCommandLine({}, true), "quorva", "help\n", out, err),
              std::nullopt);
    EXPECT_EQ(AnswerCommandLine(ParseDesktopCommandLine({"--help"}, true), "quorva", "help\n",
                                out, err),
              0);
    EXPECT_EQ(AnswerCommandLine(ParseDesktopCommandLine({"--version"}, true), "quorva", "help\n",
                                out, err),
              0);
    EXPECT_EQ(out.str(), std::string("help\nquorva (Quorvane) ") + PackageVersion + "\n");
    EXPECT_EQ(AnswerCommandLine(ParseDesktopCommandLine({"-q"}, true), "quorva", "help\n", out,
                                err),
              2);
    EXPECT_EQ(err.str(), "quorva: unknown option -q\nTry 'quorva --help' for more information.\n");
}

} // namespace
} // namespace quorvane
