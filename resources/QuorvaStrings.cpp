#include "resources/QuorvaStrings.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace quorvane {
namespace {

struct StringEntry {
    int Number;
    const char* Text;
};

// Sorted by number. Texts about outside programs (the calculator, the help window) name what
// this program really uses on a Linux desktop.
constexpr StringEntry Strings[] = {
    {5, "Error registering window class"},
    {6, "Window creation failed!"},
    {8, "Could not locate\n Library: %s!"},
    {9, "Loan Amount:"},
    {10, "Interest Rate:"},
    {11, "Payments:"},
    {12, "Rates"},
    {13, "Increment Amount:"},
    {15, "Years"},
    {16, "Monthly"},
    {17, "Total"},
    {21, "Edit data for calculation of amortization"},
    {22, " "},
    {23, "Select a file from the list of files"},
    {24, "Enter a file name to save the file"},
    {25, "Select year, frequency, balloon payment and months"},
    {27, "Information on the program and QVS"},
    {28, "Use the scroll bar to view any part of the amortization"},
    {29, "Information displayed may not be accurate for clones"},
    {30, "Comparative payments for different loans"},
    {31, "Enter a file name to export to"},
    {32, "Select Printer and Setup"},
    {33, "Desktop Calculator"},
    {35, "Hit Enter key or click ABORT to stop"},
    {36, "Comparative totals for different loan durations"},
    {37, "Affect Of Additional Payments"},
    {38, "Remaining Balance After Selected Payment"},
    {39, "\tAmortization Schedule"},
    {40, "\t\tPrincipal\tInterest\t Balance\tPayment #"},
    {41, "\tInterest Paid for %d: $ %s"},
    {42, "\tTotal Interest Paid: $ %s"},
    {43, "\tEnd of Amortization"},
    {44, "Select Help for instructions on Quorvling\u00a9"},
    {45, "Increment Rate:"},
    {46, "Point at the chart for figures; type an extra amount to see a faster payoff"},
    {800, "Interest Type Conflict?"},
    {801, "The combination of loan duration(years) and interest type suggests you may have a "
          "conflict. Review HELP in the Edit Variables Dialog to make sure you have matched the "
          "correct interest type for a mortgage or installment loan."},
    {802, "Unable to find or load a desktop calculator (looked for gnome-calculator, kcalc, "
          "galculator, mate-calc, qalculate-gtk, qalculate-qt and xcalc on the PATH)"},
    {803, "Unable to find or load Quorvling\u00a9"},
    {804, "Years must be between 0 and 35 !"},
    {805, "Months must be between 0 and 11 !"},
    {806, "Amount must be between $1,000.00 and $99,999,999.99 !"},
    {807, "Interest rate must be between 1.00% and 20.00% !"},
    {808, "2.92"},
    {809, "QUORVA.INI"},
    {810, "Quorvane"},
    {811, "Can not print amortization"},
    {812, "Can not print payment table"},
    {813, "Can not print mortgage table"},
    {814, "Data Files(*.AMT)|*.AMT|"},
    {815, "Export Files(*.WKT)|*.WKT|"},
    // A recent-files entry whose file has gone, and a command line naming several loans.
    {816, "Unable to Read\n %s\n\nThe file is no longer there; it is taken off the list of "
          "recent files."},
    {817, "Quorvane works on one loan at a time: of the %d files named, it opens only the "
          "first:\n %s"},
    // The Parameters dialog refuses a first payment date it cannot place (see its check).
    {830, "First payment date must be a date mm/dd/yy within 1000 days of today !"},
    // The rest of the loan's rules (engine/LoanRules): the Parameters dialog's fields, the term
    // Edit Variables refuses on OK, and what only a hand-edited file or --set can hold.
    {831, "Start year must be between 1900 and 2100 !"},
    {832, "Balloon payment must be between 0 and 851 !"},
    {833, "Days until first payment must be between 1 and 59 !"},
    {834, "The term must have at least one payment: Years and Months cannot both be 0 !"},
    {835, "Payments per year must be 1, 4, 12 or 24 !"},
    {836, "The first payment month must be a month from January to December !"},
    {837, "The year end must be a month from January to December !"},
    {838, "The loan amount or interest rate is too large to compute !"},
    {839, "The additional payment amount cannot be negative !"},
    {850, "The printer font \"%s\" is not installed: the printout uses \"%s\", the nearest "
          "installed face."},
    // The printer's setup chose a paper size that has no number in the loan files.
    {851, "Loan files cannot keep the paper size \"%s\": the loan keeps \"%s\"."},
    // Status texts of the menu commands: each has the number of its command.
    {1050, "Open Existing Parameter File"},
    {1100, "Save Current Parameters to an Open File"},
    {1150, "Save Current Parameters to a New File"},
    {1200, "Print an Amortization Schedule"},
    {1250, "Select Printer and Setup"},
    {1300, "Export to a Spreadsheet File"},
    {1350, "Exit Quorvane"},
    // The recent-files entries at the end of the File popup share one text.
    {1400, "Open a Recently Used Parameter File"},
    {1450, "Preview the Amortization Schedule as it will print"},
    {2050, "Open Edit Dialog"},
    {2100, "Open Parameter Dialog"},
    {3050, "Display Payment Comparison Window"},
    {3100, "Display Mortgage Comparison Window"},
    {3150, "Display Amortization Schedule Window"},
    {3200, "Display System Status Dialog"},
    {3250, "Display or Close Tool Bar"},
    {3300, "Display or Close Status Bar"},
    {3350, "Display Balance and Yearly Payments Chart Window"},
    {4050, "Run the Desktop Calculator"},
    {4100, "Run Quorvling\u00a9 Calculator"},
    {5050, "How to Use the Help Viewer"},
    {5100, "Main Help for Quorvane"},
    {5150, "About Dialog and Info"},
    {6050, "Arrange Child Windows in Tiled Fashion"},
    {6100, "Cascade Child Windows"},
    {6150, "Arrange Child Window Icons"},
    {6200, "Close All Open Child Windows"},
    {6250, "Focus on Indicated Child Window"},
};

static_assert(std::is_sorted(std::begin(Strings), std::end(Strings),
                             [](const StringEntry& a, const StringEntry& b) {
                                 return a.Number < b.Number;
                             }));

} // namespace

const char* QuorvaString(int number) {
    const auto* found = std::lower_bound(
        std::begin(Strings), std::end(Strings), number,
        [](const StringEntry& entry, int wanted) { return entry.Number < wanted; });
    if (found == std::end(Strings) || found->Number != number) {
        return nullptr;
    }
    return found->Text;
}

const char* QuorvaStringOrEmpty(int number) {
    const char* text = QuorvaString(number);
    return text ? text : "";
}

} // namespace quorvane
