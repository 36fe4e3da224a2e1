// The desktop programs' command line: what is a file, what is an option, and which wins.
#include "shell/DesktopCommandLine.h"
#include "shell/ProgramInfo.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorvane {
namespace {

using Action = DesktopCommandLine::Action;

// One row of the table: the words after the program name, and whether the program accepts files.
// It also holds the action, files and problem text that ParseDesktopCommandLine must give back. In
// every row Problem is empty unless the action is Refused, and Files is empty unless the action is
// Run.
struct Case {
    const char* Name;
    std::vector<std::string> Words;
    bool TakesFiles;
    Action Expected;
    std::vector<std::string> Files;
    const char* Problem;
};

class DesktopCommandLineCases : public testing::TestWithParam<Case> {};

// All three fields are compared, so a row fails when the action is right but stray files or a
// problem text are kept.
TEST_P(DesktopCommandLineCases, Reads) {
    const Case& c = GetParam();
    const DesktopCommandLine line = ParseDesktopCommandLine(c.Words, c.TakesFiles);
    EXPECT_EQ(line.Do, c.Expected);
    EXPECT_EQ(line.Files, c.Files);
    EXPECT_EQ(line.Problem, c.Problem);
}

// The rows fix the precedence: help beats unknown options and files, and version beats Qt's
// -platform. After -- every word is a file, and a lone - is a file too. A program without files
// refuses one by name.
INSTANTIATE_TEST_SUITE_P(
    Lines, DesktopCommandLineCases,
    testing::Values(
        Case{"Nothing", {}, true, Action::Run, {}, ""},
        Case{"Files", {"a.AMT", "/tmp/b.amt"}, true, Action::Run, {"a.AMT", "/tmp/b.amt"}, ""},
        Case{"HelpWinsOverAll", {"--bogus", "a.AMT", "-h"}, true, Action::Help, {}, ""},
        Case{"VersionWinsOverUnknown", {"-platform", "--version"}, true, Action::Version, {}, ""},
        Case{"UnknownOption",
             {"a.AMT", "--colour"},
             true,
             Action::Refused,
             {},
             "unknown option --colour"},
        Case{"DashesEndOptions",
             {"--", "--help", "-x.AMT"},
             true,
             Action::Run,
             {"--help", "-x.AMT"},
             ""},
        Case{"LoneDashIsAFile", {"-"}, true, Action::Run, {"-"}, ""},
        Case{"CalculatorTakesNoFile",
             {"a.AMT"},
             false,
             Action::Refused,
             {},
             "this program opens no files: a.AMT"},
        Case{"CalculatorVersion", {"--version"}, false, Action::Version, {}, ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// Both answer functions return nothing when the program should go on, and otherwise return the
// exit status: 0 after help or version, 2 after a refusal.
TEST(DesktopCommandLine, AnswersAndExitStatus) {
    const DesktopProgram program{"quorva", "[FILE.AMT]", "What it does.\n", true};
    const std::string version = std::string("quorva (Quorvane) ") + PackageVersion + "\n";
    // Before Qt starts, its options do not hide --version, and are left to it otherwise.
    std::ostringstream early;
    // The count 4 includes the program name.
    const char* withVersion[] = {"quorva", "-platform", "offscreen", "--version"};
    const char* qtOnly[] = {"quorva", "-platform", "offscreen", "a.AMT"};
    EXPECT_EQ(AnswerBeforeQt(program, 4, withVersion, early), 0);
    EXPECT_EQ(AnswerBeforeQt(program, 4, qtOnly, early), std::nullopt);
    // early still holds one version line, so the call with Qt's options and a file wrote nothing.
    EXPECT_EQ(early.str(), version);

    // out and err are shared by every answer call, so each comparison covers all writes so far:
    // the file-only line wrote nothing anywhere.
    std::ostringstream out;
    std::ostringstream err;
    const auto answer = [&](std::vector<std::string> words) {
        return AnswerCommandLine(ParseDesktopCommandLine(words, true), program, out, err);
    };
    EXPECT_EQ(answer({"a.AMT"}), std::nullopt);
    EXPECT_EQ(answer({"--help"}), 0);
    EXPECT_EQ(out.str(), "Usage: quorva [OPTION]... [FILE.AMT]\nWhat it does.\n\n"
                         "  -h, --help     print this text and end\n"
                         "      --version  print the version and end\n\n"
                         "Qt's own options (-platform NAME, -style NAME, ...) are taken too.\n");
    EXPECT_EQ(answer({"-q"}), 2);
    // An unknown option writes only to err and leaves out as the help call left it.
    EXPECT_EQ(err.str(), "quorva: unknown option -q\nTry 'quorva --help' for more information.\n");
}

} // namespace
} // namespace quorvane
