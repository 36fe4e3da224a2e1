// The command line of the two desktop programs. --help and --version are answered on the
// terminal without opening a window, even without a display; the main program takes loan files
// to open, the calculator none. Qt takes its own options (-platform, -style, ...) out before
// the rest is judged here, so a program reads its command line in two steps:
//
//   if (auto status = AnswerBeforeQt(Program, argc, argv, std::cout)) return *status;
//   QApplication app(argc, argv);             // takes Qt's options out of argc and argv
//   const DesktopCommandLine line = ParseDesktopCommandLine(ArgumentWords(argc, argv), ...);
//   if (auto status = AnswerCommandLine(line, Program, std::cout, std::cerr)) return *status;
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// What --help says of a program.
struct DesktopProgram {
    const char* Name;     // "quorva"
    const char* Operands; // after the options in the usage line: "[FILE.AMT]", or ""
    const char* About;    // what the program does, lines ended by '\n'
    bool TakesFiles;
};

struct DesktopCommandLine {
    enum class Action { Run, Help, Version, Refused };
    Action Do = Action::Run;
    // The files named, in order; everything after "--" is one.
    std::vector<std::string> Files;
    // For Refused: what is wrong with the command line.
    std::string Problem;
};

// The words after the program name.
std::vector<std::string> ArgumentWords(int argc, const char* const* argv);

// Reads the words after the program name. --help (-h) and --version win wherever they stand
// before "--", so they work even beside options meant for Qt.
DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& words, bool takesFiles);

// Before Qt has started (an option unknown here may be Qt's): answers --help and --version on
// `out` and gives the exit status, 0; nothing otherwise.
std::optional<int> AnswerBeforeQt(const DesktopProgram& program, int argc, const char* const* argv,
                                  std::ostream& out);

// Once Qt has taken its options out: prints the help text or the version, or what is wrong
// with the line, and gives the exit status to end with (0, or 2 for a refused line). Nothing
// for Run.
std::optional<int> AnswerCommandLine(const DesktopCommandLine& line, const DesktopProgram& program,
                                     std::ostream& out, std::ostream& err);

// The --help text: usage, what the program does, the options.
std::string DesktopHelpText(const DesktopProgram& program);

// "quorva (Quorvane) 1.0.0": the first line of --version for each of the three programs.
std::string VersionLine(std::string_view program);

} // namespace quorvane
