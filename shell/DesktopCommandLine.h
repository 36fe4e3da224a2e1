// The command line of the two desktop programs. --help and --version are answered on the
// terminal without opening a window; the main program takes loan files to open, the calculator
// none. Qt takes its own options (-platform, -style, ...) out before the rest is read here.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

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
DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& words,
                                           bool takesFiles);

// Prints what the command line asks for (the help text, the version) or what is wrong with it,
// and gives the exit status to end with: 0, or 2 for a refused line. Nothing for Run. Before
// Qt has taken its own options out, an option unknown here may be Qt's, so the programs answer
// only Help and Version then, and the whole line once Qt has started.
std::optional<int> AnswerCommandLine(const DesktopCommandLine& line, std::string_view program,
                                     std::string_view help, std::ostream& out,
                                     std::ostream& err);

// "quorva (Quorvane) 1.0.0": the first line of --version for each of the three programs.
std::string VersionLine(std::string_view program);

} // namespace quorvane
