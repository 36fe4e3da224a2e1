/*
 * Formats a computed schedule as quoted comma-separated export text and writes it to a file.
 * WriteExportText builds the whole text from a loan and its ScheduleLines: header lines, each
 * reporting year's rows and subtotal, the total and an end line. ExportText and ExportSchedule
 * each compute the lines first and format them only when there is no Problem.
 */
#include "input/ExportWriter.h"

#include "engine/TextFormat.h"

namespace quorvane {

namespace {

// Doubles each double quote and adds no outer quotes, which the caller's format supplies: a"b
// becomes a""b.
std::string Quoted(const std::string& text) {
    std::string quoted;
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted;
}

void AppendRow(std::string& text, const ListedPayment& payment, int numPay) {
    // With one payment a year the row is named by its year; otherwise it uses the payment's own
    // label, written as it is.
    if (numPay == 1) {
        AppendFormat(text, "\"%d\"", payment.Year);
    } else {
        text += '"';
        text += payment.Label;
        text += '"';
    }
    // Only an ordinary row's principal takes six characters.
    text += ',';
    AppendFixed2(text, payment.Principal, payment.Form == RowForm::Ordinary ? 6 : 7);
    text += ',';
    AppendFixed2(text, payment.Interest, 7);
    text += ',';
    AppendFixed2(text, payment.Balance, 7);
    text += "\r\n";
}

void AppendEmptyText(std::string& text) {
    text += "\"\"\r\n";
}

} // namespace

std::string WriteExportText(const LoanRecord& loan, const ScheduleLines& lines) {
    std::string text;
    text += "\" \",\"[ AMORTIZATION SCHEDULE ]\"\r\n";
    if (loan.Descsw == SwitchYes) {
        AppendFormat(text, "\" \",\"%s\"\r\n", Quoted(loan.Description).c_str());
    }
    text += "\" \"\r\n";
    AppendFormat(text, "\"Mortgage\",%9.2f,\"Payments\",%3.2d\r\n", loan.Amount,
                 lines.PaymentCount);
    AppendFormat(text, "\"Interest\",%5.2f,\"Amount\",%7.2f\r\n", loan.Intrate, lines.Payment);
    AppendEmptyText(text);
    text += "\" \",\"PRINCIPAL\",\"INTEREST\",\"BALANCE\"\r\n";

    // A subtotal names the year in which its reporting year ends. The first reporting year's
    // subtotal is always followed by an empty text, a later one only when more rows follow.
    for (std::size_t i = 0; i < lines.Years.size(); ++i) {
        const ReportingYear& year = lines.Years[i];
        for (const ListedPayment& payment : lines.PaymentsOf(year)) {
            AppendRow(text, payment, lines.NumPay);
        }
        AppendFormat(text, "\"Interest Paid for %d\",,%6.2f\r\n", year.Year, year.Interest);
        // With three reporting years, empty texts follow the first and second subtotals, and the
        // total comes straight after the third.
        if (i == 0 || i + 1 < lines.Years.size()) {
            AppendEmptyText(text);
        }
    }
    AppendFormat(text, "\"Total Interest Paid\",,%7.2f\r\n", lines.TotalInterest);
    text += "\"End of Amortization\"\r\n";
    return text;
}

std::string ExportText(const LoanRecord& loan) {
    const ScheduleLines lines = ScheduleLinesFor(loan);
    return lines.Problem.empty() ? WriteExportText(loan, lines) : std::string();
}

std::string ExportSchedule(const LoanRecord& loan, const std::string& path,
                           ReadOnlyFiles readOnly) {
    const ScheduleLines lines = ScheduleLinesFor(loan);
    if (!lines.Problem.empty()) {
        return lines.Problem;
    }
    // The text is built only after the Problem check, and a file that is not written turns into
    // UnableToWrite's message.
    const FileWrite written = ReplaceFile(path, WriteExportText(loan, lines), readOnly);
    return written.Written ? std::string() : UnableToWrite(path, written.Problem);
}

} // namespace quorvane
