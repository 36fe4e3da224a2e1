// The loan check and the schedule with every view of it (the schedule window's panel and text,
// the spreadsheet export), for loans as a parameter file can hold them: the input is the file's
// bytes, read as File > Open reads them.
#include "engine/MoneyFormat.h"
#include "engine/ParameterFile.h"
#include "engine/PaymentEngine.h"
#include "engine/ScheduleLines.h"
#include "engine/SchedulePanel.h"
#include "engine/ScheduleText.h"
#include "engine/TextFormat.h"
#include "input/ExportWriter.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    FUZZ_REQUIRE(std::fabs(interest - lines.TotalInterest) <= 1e-6 * (1 + std::fabs(interest)),
                 where);
    for (const ListedPayment& payment : lines.Payments) {
        FUZZ_REQUIRE(lines.NumPay == 1 || *payment.Label != '\0',
                     where + Format(", payment %d has no label", payment.Number));
    }
}

// The schedule runs all its payments and keeps what rounding leaves after the last one. How much
// that can be follows from the arithmetic: measured against the exact annuity, whose balance
// ends at 0, every payment's balance differs by the previous difference grown by a period's
// interest, plus the cent fraction its interest was rounded up by, less the one the payment was
// rounded up by; each of those lies within a cent. A first period longer or shorter than 30 days
// adds a difference of its own in the first row: its interest (1 + k) r A against the
// annuity's r A (1 + k r) on the principal with the odd days' interest, k r r A less. So
//     last balance = -k r r A (1 + r)^(n-1) + (within a cent) x (1 + r)^(n-j), added for j = 1..n
// and the second term is within a cent times the annuity's accumulation factor ((1 + r)^n - 1) / r
// (n at no interest). The Rule-of-78 moves interest between payments but keeps its total, so
// its last balance is the same.
void CheckLastBalance(const LoanRecord& computed, const std::string& where) {
    const double a = computed.Principal;
    const double r = computed.PeriodicRate;
    const double k = computed.OddDaysFactor;
    const int n = computed.PaymentCount;
    const double growth = std::pow(1 + r, n - 1);
    const double accumulation = r == 0.0 ? n : std::expm1(n * std::log1p(r)) / r;
    const double expected = -k * r * r * a * growth;
    // The cent bound, and room for the doubles' own rounding over up to 851 steps.
    const double bound = 0.01 * accumulation * (1 + 1e-9) + 1e-9 * (a + std::fabs(expected)) * n;
    const double last = computed.Schedule[static_cast<std::size_t>(n)].Balance;
    FUZZ_REQUIRE(
        std::isfinite(last) && std::fabs(last - expected) <= bound,
        where + Format(", the last balance %.17g is not %.2f within %.2f", last, expected, bound));
}

// Which of a listed payment's figures the schedule's arithmetic can make negative; no other
// shows a minus sign.
struct MayBeNegative {
    bool Principal = false;
    bool Interest = false;
};

// - The principal of a payment that does not cover its interest: the first after a period longer
//   than 30 days, or any of a Rule-of-78 loan, whose shares put most of the interest first.
// - A payment after the balance went below zero (rounding overpaid it before the term ended):
//   its row shows the negative balance before it, and interest charged on it is negative.
// - The Rule-of-78's last payment, whose interest is what the rounded-up shares left of the
//   total; over a long term they hand out more than the total.
MayBeNegative NegativeFiguresOf(const LoanRecord& computed, const ListedPayment& payment) {
    const int j = payment.Number;
    const double before = computed.Schedule[static_cast<std::size_t>(j) - 1].Balance;
    const bool rule78 = computed.IsRuleOf78();
    MayBeNegative may;
    if (payment.Form == RowForm::Ordinary) {
        may.Principal = rule78 || (j == 1 && computed.OddDaysFactor > 0);
    } else {
        may.Principal = before <= 0.0;
    }
    may.Interest = rule78 ? j == computed.PaymentCount : before <= 0.0;
    return may;
}

void CheckFigures(const LoanRecord& computed, const ScheduleLines& lines,
                  const std::string& where) {
    for (const ListedPayment& payment : lines.Payments) {
        const MayBeNegative may = NegativeFiguresOf(computed, payment);
        const auto row = [&] {
            return where + Format(", payment %d: %.17g %.17g %.17g", payment.Number,
                                  payment.Principal, payment.Interest, payment.Balance);
        };
        FUZZ_REQUIRE(may.Principal || !std::signbit(payment.Principal), row());
        FUZZ_REQUIRE(may.Interest || !std::signbit(payment.Interest), row());
        FUZZ_REQUIRE(!std::signbit(payment.Balance), row());
    }
}

// Whether any interest the listing adds up can be negative, so a subtotal or the total can be.
bool AnyInterestMayBeNegative(const LoanRecord& computed, std::span<const ListedPayment> payments) {
    return std::any_of(payments.begin(), payments.end(), [&](const ListedPayment& payment) {
        return NegativeFiguresOf(computed, payment).Interest;
    });
}

// Checks the three figures of a payment row, given as the fields after its label; `where` makes
// the failure's detail (only on failure: it can be long).
template <typename Where>
void CheckRowFigures(const std::vector<std::string>& figures, const MayBeNegative& may,
                     const Where& where) {
    FUZZ_REQUIRE(figures.size() == 3, where());
    const bool allowed[] = {may.Principal, may.Interest, false};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string_view figure = figures[i];
        FUZZ_REQUIRE(figure.find("inf") == std::string_view::npos &&
                         figure.find("nan") == std::string_view::npos &&
                         (allowed[i] || figure.find('-') == std::string_view::npos),
                     where() + Format(", figure %zu ", i) + Quoted(figure));
    }
}

// The parts of `line` between `separator`s, the empty ones left out.
std::vector<std::string> Fields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(separator, start), line.size());
        if (end > start) {
            fields.emplace_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return fields;
}

void CheckScheduleText(const ScheduleTextLines& text, const LoanRecord& computed,
                       const ScheduleLines& lines, const std::string& where) {
    std::size_t row = 0;
    std::size_t year = 0;
    for (std::size_t i = 0; i < text.LineCount(); ++i) {
        const std::string_view line = text.Line(i);
        const auto at = [&] { return where + Format(", schedule line %zu ", i) + Quoted(line); };
        // Payment rows start with their label; subtotal and total lines with tabs.
        if (!line.empty() && line.front() == ' ' && row < lines.Payments.size()) {
            const ListedPayment& payment = lines.Payments[row++];
            std::vector<std::string> fields = Fields(line, '\t');
            FUZZ_REQUIRE(fields.size() == 4 && !ShowsBadFigure(fields.front()), at());
            fields.erase(fields.begin());
            CheckRowFigures(fields, NegativeFiguresOf(computed, payment), at);
            continue;
        }
        bool may = false;
        if (line.find("Interest paid for") != std::string_view::npos && year < lines.Years.size()) {
            may = AnyInterestMayBeNegative(computed, lines.PaymentsOf(lines.Years[year++]));
        } else if (line.find("Total Interest Paid") != std::string_view::npos) {
            may = AnyInterestMayBeNegative(computed, lines.Payments);
        }
        std::string shown(line);
        if (const std::size_t minus = shown.find('-'); may && minus != std::string::npos) {
            shown.erase(minus, 1);
        }
        FUZZ_REQUIRE(!ShowsBadFigure(shown), at());
    }
    FUZZ_REQUIRE(row == lines.Payments.size() && year == lines.Years.size(),
                 where + ", schedule " + Quoted(text.Text));
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The export's figures are the bytes outside its quoted texts: digits, points, separating
// commas and blanks, and a minus sign only where the figure can be negative.
void CheckExport(const std::string& text, const LoanRecord& computed, const ScheduleLines& lines,
                 const std::string& where) {
    const std::string heading = "\" \",\"PRINCIPAL\",\"INTEREST\",\"BALANCE\"";
    bool rows = false;
    std::size_t row = 0;
    std::size_t year = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        const auto at = [&] {
            return where + ", export line " + Quoted(line) + " of " + Quoted(text);
        };
        bool may = false;
        if (StartsWith(line, "\"Interest Paid for ") && year < lines.Years.size()) {
            may = AnyInterestMayBeNegative(computed, lines.PaymentsOf(lines.Years[year++]));
        } else if (StartsWith(line, "\"Total Interest Paid\"")) {
            may = AnyInterestMayBeNegative(computed, lines.Payments);
        } else if (rows && line != "\"\"" && !StartsWith(line, "\"End of Amortization\"") &&
                   row < lines.Payments.size()) {
            const ListedPayment& payment = lines.Payments[row++];
            const std::size_t label = line.find("\",");
            FUZZ_REQUIRE(line.front() == '"' && label != std::string::npos, at());
            CheckRowFigures(Fields(std::string_view(line).substr(label + 2), ','),
                            NegativeFiguresOf(computed, payment), at);
            continue;
        }
        rows = rows || line == heading;
        bool quoted = false;
        for (const char c : line) {
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && !((c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ' ||
                                    (may && c == '-'))) {
                fuzz::Fail("the export's figures are plain numbers", at());
            }
        }
    }
    FUZZ_REQUIRE(row == lines.Payments.size() && year == lines.Years.size(),
                 where + ", export " + Quoted(text));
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
    LoanRecord computed = loan;
    ComputeLoanSchedule(computed);
    FUZZ_REQUIRE(computed.PaymentCount == lines.PaymentCount, where);
    CheckLastBalance(computed, where);
    CheckFigures(computed, lines, where);

    const ScheduleTextLines text = WriteScheduleText(lines);
    CheckScheduleText(text, computed, lines, where);
    FUZZ_REQUIRE(text.Text == ScheduleText(loan), where);

    CheckExport(WriteExportText(loan, lines), computed, lines, where);

    const SchedulePanelContent panel = FillSchedulePanel(loan);
    FUZZ_REQUIRE(panel.Problem.empty() && panel.Schedule.Text == text.Text, where);
    for (const PanelField& field : panel.Fields) {
        // The rate is shown as the loan's own text; every other field is a figure or a month.
        FUZZ_REQUIRE(field.Id == 421 || !ShowsBadFigure(field.Value),
                     where + Format(", panel field %d shows %s", field.Id, field.Value.c_str()));
    }
    return 0;
}
