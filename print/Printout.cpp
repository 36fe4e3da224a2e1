/*
 * Turns a printout kind and a loan into a PreparedPrintout. The figures are computed at once, and
 * a Problem the computation reports is returned instead of a Run. Otherwise Run is a lambda
 * holding shared pointers to a copy of the loan and to the figures. It builds a PrintPage on the
 * given device with the loan's font and the printout's tab count, then calls the print function.
 */
#include "print/Printout.h"

#include "engine/ScheduleLines.h"
#include "print/ComparisonPrintout.h"
#include "print/PrintMortgageTable.h"
#include "print/PrintPaymentTable.h"
#include "print/PrintSchedule.h"

#include <memory>

namespace quorvane {

PreparedPrintout PrepareSchedulePrintout(const LoanRecord& loan) {
    auto lines = std::make_shared<const ScheduleLines>(ScheduleLinesFor(loan));
    if (!lines->Problem.empty()) {
        return {lines->Problem, {}};
    }
    auto copy = std::make_shared<const LoanRecord>(loan);
    // Shared pointers let the Run function be copied without copying the schedule or the loan.
    return {{}, [copy, lines](PageDevice& device, const bool& userAbort) {
                PrintPage page(device, userAbort, copy->Font, ScheduleTabCount);
                return PrintSchedule(*copy, *lines, page);
            }};
}

namespace {

// A table printout over its figures, computed now and kept with a copy of the loan.
template <class Table, class Print>
PreparedPrintout PrepareTablePrintout(const LoanRecord& loan, Table table, Print print) {
    // Table printouts read their Problem from the table's Loan member.
    if (!table.Loan.Problem.empty()) {
        return {table.Loan.Problem, {}};
    }
    auto copy = std::make_shared<const LoanRecord>(loan);
    auto figures = std::make_shared<const Table>(std::move(table));
    return {{}, [copy, figures, print](PageDevice& device, const bool& userAbort) {
                PrintPage page(device, userAbort, copy->Font, TableTabCount);
                return print(*copy, *figures, page);
            }};
}

} // namespace

PreparedPrintout PreparePaymentTablePrintout(const LoanRecord& loan) {
    return PrepareTablePrintout(loan, ComputePaymentTable(loan), &PrintPaymentTable);
}

PreparedPrintout PrepareMortgageTablePrintout(const LoanRecord& loan) {
    return PrepareTablePrintout(loan, ComputeMortgageTable(loan), &PrintMortgageTable);
}

PreparedPrintout PreparePrintout(PrintoutKind kind, const LoanRecord& loan) {
    switch (kind) {
    case PrintoutKind::PaymentTable:
        return PreparePaymentTablePrintout(loan);
    case PrintoutKind::MortgageTable:
        return PrepareMortgageTablePrintout(loan);
    case PrintoutKind::AmortizationSchedule:
        break;
    }
    // The schedule case, and any value outside the enum, fall through to the schedule.
    return PrepareSchedulePrintout(loan);
}

} // namespace quorvane
