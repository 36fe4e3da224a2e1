// quorva-cli: the loan figures, texts and files of Quorvane from the command line.
#include "cli/CliCommand.h"
#include "shell/DesktopCommandLine.h"

#include <clocale>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

using quorvane::cli::CliCommand;
using quorvane::cli::CliCommands;

namespace {

// Each command's Usage line is followed by its Help text, every line of which is indented by six
// blanks.
void PrintHelp(std::ostream& out) {
    out << "Usage: quorva-cli COMMAND [ARGUMENTS]\n"
           "\n"
           "The loan comes from a parameter file (*.AMT) or, without one, from the settings\n"
           "file QUORVA.INI in the configuration folder. Every command accepts\n"
           "--set KEY=VALUE (repeatable) to change a field first, exactly as if the file held\n"
           "that value; keys are those of a parameter file, in any case (Amount, Intrate,\n"
           "Years, Months, NumPay, Pday, \"Paper Size\", ...).\n"
           "\n"
           "Commands:\n";
    for (const CliCommand& command : CliCommands()) {
        out << "  " << command.Usage << '\n';
        std::string help = command.Help;
        std::size_t start = 0;
        // For Help "a\nb" the first pass prints "a" and moves start to 2, and the next finds no
        // newline, prints "b" and moves start to the end; a trailing newline leaves no empty line,
        // and an empty Help prints nothing.
        while (start < help.size()) {
            const auto end = help.find('\n', start);
            out << "      " << help.substr(start, end - start) << '\n';
            start = end == std::string::npos ? help.size() : end + 1;
        }
    }
    out << "  help, --help\n      Print this text.\n"
           "  --version\n      Print the version.\n"
           "\nExit status: 0 done, 1 the loan or a value was refused, 2 wrong command line.\n";
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    // With no command given, the help goes to the error stream with the usage exit status.
    if (argc < 2) {
        PrintHelp(std::cerr);
        return quorvane::cli::ExitUsage;
    }
    const std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        PrintHelp(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << quorvane::VersionLine("quorva-cli") << '\n';
        return 0;
    }
    for (const CliCommand& command : CliCommands()) {
        if (name != command.Name) {
            continue;
        }
        // The words leave out the program name and the command name.
        const std::vector<std::string> words(argv + 2, argv + argc);
        // A "--help" anywhere wins before parsing, so even an otherwise wrong command line prints
        // the command's help, and so does a "--help" meant as an option's value.
        for (const std::string& word : words) {
            if (word == "--help") {
                std::cout << "Usage: quorva-cli " << command.Usage << "\n\n"
                          << command.Help << '\n';
                return 0;
            }
        }
        quorvane::cli::CommandLine line;
        // A parse error prints the reason and the command's usage, and returns the
        // wrong-command-line status.
        const std::string error = line.Parse(words, command.Valued, command.Flags);
        if (!error.empty()) {
            std::cerr << "quorva-cli " << name << ": " << error << "\nUsage: quorva-cli "
                      << command.Usage << '\n';
            return quorvane::cli::ExitUsage;
        }
        // The command's own status is returned as the process's exit status.
        return command.Run(line, std::cout, std::cerr);
    }
    // Reached only when no command's name matches.
    std::cerr << "quorva-cli: unknown command \"" << name << "\" (see quorva-cli --help)\n";
    return quorvane::cli::ExitUsage;
}
