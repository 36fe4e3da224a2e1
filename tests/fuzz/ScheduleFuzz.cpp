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

// A first period longer than 30 days can charge more interest than the payment covers: the
// first payment's principal is then negative and the balance grows, which the schedule shows
// with a minus sign. `text` without that one figure, where it starts at `start` and runs to the
// next `separator`.
std::string WithoutFirstPrincipal(std::string text, const LoanRecord& loan, std::size_t start,
                                  char separator) {
    if (loan.Pday > 30 && start < text.size()) {
        text.erase(start, text.find(separator, start) - start);
    }
    return text;
}

void CheckScheduleText(const std::string& text, const LoanRecord& loan, const std::string& where) {
    const std::string figures = WithoutFirstPrincipal(text, loan, text.find('\t') + 1, '\t');
    FUZZ_REQUIRE(!ShowsBadFigure(figures), where + ", schedule " + Quoted(text));
}

// The export's figures are the bytes outside its quoted texts: digits, points, separating
// commas and blanks only.
void CheckExport(const std::string& text, const LoanRecord& loan, const std::string& where) {
    const std::string heading = "\"PRINCIPAL\",\"INTEREST\",\"BALANCE\"\r\n";
    const std::size_t rows = text.find(heading);
    FUZZ_REQUIRE(rows != std::string::npos, where + ", export " + Quoted(text));
    const std::size_t label = rows + heading.size();
    const std::string figures =
        WithoutFirstPrincipal(text, loan, text.find("\",", label + 1) + 2, ',');
    bool quoted = false;
    for (const char c : figures) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && !((c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ' ||
                                c == '\r' || c == '\n')) {
            fuzz::Fail("the export's figures are plain numbers",
                       where + ", export " + Quoted(text));
        }
    }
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
    CheckScheduleText(text.Text, loan, where);
    FUZZ_REQUIRE(text.Text == ScheduleText(loan), where);

    CheckExport(WriteExportText(loan, lines), loan, where);

    const SchedulePanelContent panel = FillSchedulePanel(loan);
    FUZZ_REQUIRE(panel.Problem.empty() && panel.Schedule.Text == text.Text, where);
    for (const PanelField& field : panel.Fields) {
        // The rate is shown as the loan's own text; every other field is a figure or a month.
        FUZZ_REQUIRE(field.Id == 421 || !ShowsBadFigure(field.Value),
                     where + Format(", panel field %d shows %s", field.Id, field.Value.c_str()));
    }
    return 0;
}
