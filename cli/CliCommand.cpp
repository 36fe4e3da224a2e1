/*
 * Builds the one table of quorva-cli commands, ten entries in the order listed. Each entry gives a
 * command's name, its usage line, its help text, the options that take a value, the flags, and the
 * Run function defined in that command's own file. The Valued and Flags sets name options without
 * the two dashes the usage lines show. Each Run gets the parsed command line with the output and
 * error streams and returns the command's exit code.
 */
#include "cli/CliCommand.h"

#include "cli/BalanceCommand.h"
#include "cli/ChartCommand.h"
#include "cli/ExportCommand.h"
#include "cli/ExtraCommand.h"
#include "cli/MortgageTableCommand.h"
#include "cli/PaymentTableCommand.h"
#include "cli/PrintCommand.h"
#include "cli/ScheduleCommand.h"
#include "cli/ShowCommand.h"
#include "cli/SolveCommand.h"

namespace quorvane::cli {

// clang-format off
const std::vector<CliCommand>& CliCommands() {
    // The table is a function-local static. It is built once, on the first call, and lives until
    // the program ends, so the returned reference can be kept. Every command but solve lists set
    // among its valued options, because solve reads no loan file, as its help says. Solve's valued
    // options are instead the five calculator fields, any of which may be left out. Schedule is
    // the only command with a flag, summary. Chart's usage shortens its set option to [--set ...]
    // while its Valued set still names set.
    static const std::vector<CliCommand> commands = {
        {"show", "show [FILE.AMT] [--set KEY=VALUE]...",
         "Print the loan's input fields and its payment, rounded up to the cent. Without FILE the\n"
         "settings file is read (all defaults when there is none yet).",
         {"set"}, {}, RunShow},
        {"schedule", "schedule [FILE.AMT] [--summary] [--set KEY=VALUE]...",
         "Print the amortization schedule exactly as the schedule window's box holds it (tabs,\n"
         "CR LF line ends, yearly subtotals and the total), followed by one newline. With\n"
         "--summary print the window's summary fields instead, one \"Label: value\" a line.",
         {"set"}, {"summary"}, RunSchedule},
        {"export", "export [FILE.AMT] OUT.WKT [--set KEY=VALUE]...",
         "Write the schedule as a spreadsheet export file (comma-separated, quoted texts, CR LF),\n"
         "replacing OUT.WKT in one step. A read-only OUT.WKT, a folder that does not exist and a\n"
         "link to nothing are refused.",
         {"set"}, {}, RunExport},
        {"print",
         "print [FILE.AMT] [--what schedule|payment-table|mortgage-table] --pdf OUT.pdf | "
         "--printer NAME [--step-amount N] [--step-rate .125|.250] [--set KEY=VALUE]...",
         "Print the amortization schedule exactly as File > Print does (or with --what the\n"
         "payment table or the mortgage table, as their windows' PRINT buttons do; the payment\n"
         "table takes the steps of payment-table), with the loan's printer settings\n"
         "(orientation, paper size, paper source, copies) and printer font: into the PDF file\n"
         "OUT.pdf (replaced in one step), or as a job on the CUPS print queue NAME, whose job\n"
         "name (NAME-number) is then printed. The first payment date (Datesw=1) is 30 days from\n"
         "today, as the desktop program starts with. Needs no graphical session.",
         {"set", "pdf", "printer", "what", "step-amount", "step-rate"}, {}, RunPrint},
        {"extra", "extra [FILE.AMT] AMOUNT [--set KEY=VALUE]...",
         "Print the new duration, the interest saved and the new payoff date when AMOUNT is\n"
         "added to every payment, as the Additional Payments dialog shows them (simple-interest\n"
         "loans only). The payments fall on the day of the month of the first payment date,\n"
         "which files do not hold: as the desktop program starts with, 30 days from today.",
         {"set"}, {}, RunExtra},
        {"balance", "balance [FILE.AMT] N [--set KEY=VALUE]...",
         "Print the balance after payment N as the Remaining Balance dialog shows it; 0 gives\n"
         "the loan amount, and a number past the last payment the balance the last one left.",
         {"set"}, {}, RunBalance},
        {"payment-table",
         "payment-table [FILE.AMT] [--step-amount N] [--step-rate .125|.250] [--set KEY=VALUE]...",
         "Print the Payment Table window's labels and figures, one row a line, tab separated:\n"
         "the payments of seven amounts N thousand apart (1 to 10, default the loan's Increment)\n"
         "around the loan's, at twelve rates .125 or .250 points apart (default .250) around its\n"
         "rate. The payments are exact, shown to the cent.",
         {"set", "step-amount", "step-rate"}, {}, RunPaymentTable},
        {"mortgage-table", "mortgage-table [FILE.AMT] [--set KEY=VALUE]...",
         "Print the Mortgage Table window's labels and figures, one row a line, tab separated:\n"
         "for terms of 10 to 35 years, the total paid (cents cut off) and the payment rounded up\n"
         "to the cent, whatever the loan's own term.",
         {"set"}, {}, RunMortgageTable},
        {"chart", "chart [FILE.AMT] [--extra AMOUNT] (--svg OUT.svg | --png OUT.png) [--set ...]",
         "Draw the balance chart of the Balance Chart window, without a display: the balance\n"
         "after each payment and each year's principal and interest, and with --extra the\n"
         "balance when AMOUNT is added to every payment. Writes a 960 x 600 SVG, whose\n"
         "description lists every figure, or PNG, replacing the file in one step. The payment\n"
         "dates take their day from the first payment date, 30 days from today, as in extra.",
         {"set", "extra", "svg", "png"}, {}, RunChart},
        {"solve", "solve [--amount A] [--rate R] [--years Y] [--months M] [--payment P]",
         "The loan calculator's Figure step, 12 payments a year: the first of payment, amount,\n"
         "rate and term (years and months) that is blank, omitted or 0 is found from the other\n"
         "three. Prints the five fields as the calculator shows them afterwards, or its message\n"
         "with exit status 1. It reads no loan file, so it takes no --set.",
         {"amount", "rate", "years", "months", "payment"}, {}, RunSolve},
    };
    // Each call returns the same vector by const reference, so every lookup shares one table and
    // none can change it or add commands.
    return commands;
}
// clang-format on

} // namespace quorvane::cli
