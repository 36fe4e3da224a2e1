/*
 * Turns the words after the program name into one action, either run with files, help, version or
 * refused with a problem, and answers that action on streams with an exit code. AnswerBeforeQt
 * parses argv with the same parser but gives back no answer for a refused line, so main can go on
 * to start Qt.
 */
#include "shell/DesktopCommandLine.h"

#include "shell/ProgramInfo.h"

#include <ostream>

namespace quorvane {

// Starts at 1 to leave out argv[0], the program's own name.
std::vector<std::string> ArgumentWords(int argc, const char* const* argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        words.emplace_back(argv[i]);
    }
    return words;
}

DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& words, bool takesFiles) {
    DesktopCommandLine line;
    std::string problem;
    bool optionsEnded = false;
    for (const std::string& word : words) {
        // A lone "-" is not an option and counts as a file; after "--" every word, even "--help",
        // is a file.
        const bool isOption = !optionsEnded && word.size() > 1 && word[0] == '-';
        if (isOption && word == "--") {
            optionsEnded = true;
        } else if (isOption && (word == "--help" || word == "-h")) {
            // Help or version returns at once, even after an earlier bad word: "--bogus --help"
            // gives Help.
            return {DesktopCommandLine::Action::Help, {}, {}};
        } else if (isOption && word == "--version") {
            return {DesktopCommandLine::Action::Version, {}, {}};
        } else if (isOption) {
            // Only the first problem is kept, and later words are still scanned for help or
            // version.
            if (problem.empty()) {
                problem = "unknown option " + word;
            }
        } else if (!takesFiles) {
            if (problem.empty()) {
                problem = "this program opens no files: " + word;
            }
        } else {
            line.Files.push_back(word);
        }
    }
    // A refused line carries no files, even those named before the problem.
    if (!problem.empty()) {
        line.Do = DesktopCommandLine::Action::Refused;
        line.Problem = problem;
        line.Files.clear();
    }
    return line;
}

std::optional<int> AnswerBeforeQt(const DesktopProgram& program, int argc, const char* const* argv,
                                  std::ostream& out) {
    const DesktopCommandLine line =
        ParseDesktopCommandLine(ArgumentWords(argc, argv), program.TakesFiles);
    // Treated like Run, so Qt's own options such as -platform, which this parser counts as
    // unknown, do not end the program before Qt sees them.
    if (line.Do == DesktopCommandLine::Action::Refused) {
        return std::nullopt;
    }
    return AnswerCommandLine(line, program, out, out);
}

std::optional<int> AnswerCommandLine(const DesktopCommandLine& line, const DesktopProgram& program,
                                     std::ostream& out, std::ostream& err) {
    switch (line.Do) {
    case DesktopCommandLine::Action::Run:
        return std::nullopt;
    case DesktopCommandLine::Action::Help:
        out << DesktopHelpText(program);
        return 0;
    case DesktopCommandLine::Action::Version:
        out << VersionLine(program.Name) << '\n';
        return 0;
    case DesktopCommandLine::Action::Refused:
        err << program.Name << ": " << line.Problem << "\nTry '" << program.Name
            << " --help' for more information.\n";
        // Exit code 2 marks a usage error, apart from 0 for help and version.
        return 2;
    }
    return std::nullopt;
}

std::string DesktopHelpText(const DesktopProgram& program) {
    std::string text = std::string("Usage: ") + program.Name + " [OPTION]...";
    // An Operands text whose first character is the terminator adds nothing to the usage line.
    if (program.Operands[0] != '\0') {
        text += std::string(" ") + program.Operands;
    }
    return text + "\n" + program.About +
           "\n"
           "  -h, --help     print this text and end\n"
           "      --version  print the version and end\n"
           "\n"
           "Qt's own options (-platform NAME, -style NAME, ...) are taken too.\n";
}

std::string VersionLine(std::string_view program) {
    // Gives "name (package) version", e.g. the program name, then PackageName in brackets, then
    // PackageVersion.
    return std::string(program) + " (" + PackageName + ") " + PackageVersion;
}

} // namespace quorvane
