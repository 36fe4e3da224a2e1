// The loan check and the schedule with every view of it (the schedule window's panel and text,
// the spreadsheet export), for loans as a parameter file can hold them: the input is the file's
// bytes, read as File > Open reads them.
#include "engine/MoneyFormat.h"
#include "engine/ParameterFile.h"
#include "engine/ScheduleLines.h"
#include "engine/SchedulePanel.h"
#include "engine/ScheduleText.h"
#include "engine/TextFormat.h"
#include "input/ExportWriter.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace quorvane;
using quorvane::fuzz::Quoted;
using quorvane::fuzz::ShowsBadFigure;

namespace {

std::string Describe(const LoanRecord& loan) {
    return Format("loan Amount=%s Intrate=%s Year=%d Balloon=%d NumPay=%d Stmnth=%d Enmnth=%d "
                  "Years=%d Months=%d Intsw=%d Pday=%d",
                  Quoted(loan.AmountText).c_str(), Quoted(loan.IntrateText).c_str(), loan.Year,
                  loan.Balloon, loan.NumPay, loan.Stmnth, loan.Enmnth, loan.Years, loan.Months,
                  loan.Intsw, loan.Pday);
}

void CheckRefused(const LoanRecord& loan, const ScheduleLines& lines, const std::string& where) {
    // A refused loan gets its message in every view, and no figures.
    FUZZ_REQUIRE(lines.Payments.empty() && lines.Years.empty(), where);
    FUZZ_REQUIRE(ScheduleText(loan).empty(), where);
    FUZZ_REQUIRE(ExportText(loan).empty(), where);
    FUZZ_REQUIRE(FillSchedulePanel(loan).Problem == lines.Problem, where);
}

void CheckLines(const ScheduleLines& lines, const std::string& where) {
    FUZZ_REQUIRE(!lines.Payments.empty() && !lines.Years.empty(), where);
    // The reporting years list every payment once, in order, each year at least one.
    std::size_t next = 0;
    double interest = 0.0;
    for (const ReportingYear& year : lines.Years) {
        FUZZ_REQUIRE(year.First == next && year.Count >= 1, where);
        next += year.Count;
        interest += year.Interest;
    }
    FUZZ_REQUIRE(next == lines.Payments.size(), where);
    FUZZ_REQUIRE(std::fabs(interest - lines.TotalInterest) <= 1e-6 * (1 + lines.TotalInterest),
                 where);
    for (const ListedPayment& payment : lines.Payments) {
        FUZZ_REQUIRE(lines.NumPay == 1 || *payment.Label != '\0',
                     where + Format(", payment %d has no label", payment.Number));
    }
    // After the last payment nothing is owed.
    const ListedPayment& last = lines.Payments.back();
    const std::string owed = last.Form == RowForm::Ordinary ? FormatMoney(last.Balance) : "0.00";
    FUZZ_REQUIRE(owed == "   0.00" || owed == "0.00",
                 where + Format(", payment %d leaves %s", last.Number, owed.c_str()));
}

// A payment that does not cover its interest (after a first period longer than 30 days, or
// early in a long Rule-of-78 loan, which puts most of the interest first) leaves a larger
// balance: its principal is negative, and the views show it so.
bool GrowsTheBalance(const ScheduleLines& lines, const ListedPayment& payment) {
    return payment.Form == RowForm::Ordinary && payment.Interest > lines.Payment;
}

// `line` without the field from `start` to the next `separator`.
std::string Without(std::string line, std::size_t start, char separator) {
    return line.erase(start, line.find(separator, start) - start);
}

void CheckScheduleText(const ScheduleTextLines& text, const ScheduleLines& lines,
                       const std::string& where) {
    std::size_t row = 0;
    for (std::size_t i = 0; i < text.LineCount(); ++i) {
        std::string line(text.Line(i));
        // Payment rows start with their label; subtotal and total lines with tabs.
        if (!line.empty() && line.front() == ' ' && row < lines.Payments.size() &&
            GrowsTheBalance(lines, lines.Payments[row++])) {
            line = Without(line, line.find('\t') + 1, '\t');
        }
        FUZZ_REQUIRE(!ShowsBadFigure(line), where + Format(", schedule line %zu ", i) +
                                                Quoted(text.Line(i)));
    }
    FUZZ_REQUIRE(row == lines.Payments.size(), where + ", schedule " + Quoted(text.Text));
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The export's figures are the bytes outside its quoted texts: digits, points, separating
// commas and blanks only.
void CheckExport(const std::string& text, const ScheduleLines& lines, const std::string& where) {
    const std::string heading = "\" \",\"PRINCIPAL\",\"INTEREST\",\"BALANCE\"";
    bool rows = false;
    std::size_t row = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 2;
        const bool payment = rows && !StartsWith(line, "\"Interest Paid for ") &&
                             !StartsWith(line, "\"Total Interest Paid\"") &&
                             !StartsWith(line, "\"End of Amortization\"") && line != "\"\"";
        rows = rows || line == heading;
        if (payment && row < lines.Payments.size() &&
            GrowsTheBalance(lines, lines.Payments[row++])) {
            line = Without(line, line.find("\",") + 2, ',');
        }
        bool quoted = false;
        for (const char c : line) {
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && !((c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ')) {
                fuzz::Fail("the export's figures are plain numbers",
                           where + ", export line " + Quoted(line) + " of " + Quoted(text));
            }
        }
    }
    FUZZ_REQUIRE(row == lines.Payments.size(), where + ", export " + Quoted(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProfileFile file;
    file.SetText(fuzz::AsText(data, size));
    LoanRecord loan;
    ReadParameters(file, loan);
    const std::string where = Describe(loan);

    const ScheduleLines lines = ScheduleLinesFor(loan);
    if (!lines.Problem.empty()) {
        CheckRefused(loan, lines, where + ", refused: " + lines.Problem);
        return 0;
    }
    CheckLines(lines, where);

    const ScheduleTextLines text = WriteScheduleText(lines);
    CheckScheduleText(text, lines, where);
    FUZZ_REQUIRE(text.Text == ScheduleText(loan), where);

    CheckExport(WriteExportText(loan, lines), lines, where);

    const SchedulePanelContent panel = FillSchedulePanel(loan);
    FUZZ_REQUIRE(panel.Problem.empty() && panel.Schedule.Text == text.Text, where);
    for (const PanelField& field : panel.Fields) {
        // The rate is shown as the loan's own text; every other field is a figure or a month.
        FUZZ_REQUIRE(field.Id == 421 || !ShowsBadFigure(field.Value),
                     where + Format(", panel field %d shows %s", field.Id, field.Value.c_str()));
    }
    return 0;
}
