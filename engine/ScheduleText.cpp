/*
 * Writes ScheduleLines as the text of the panel's box, recording where each line starts and how
 * wide each column's fields came out. WriteScheduleText drives one TextWriter in the order the box
 * shows things: each reporting year's rows, then its subtotal, and the total last. The writer
 * appends directly into the result's Text and LineStarts, and widens Columns as each field is
 * written. Line can then cut any line out of the text without searching.
 */
#include "engine/ScheduleText.h"

#include "engine/MoneyFormat.h"
#include "engine/TextFormat.h"

#include <algorithm>
#include <cstring>

namespace quorvane {

namespace {

// Characters of a payment row, a little over what most rows take, to size the text once.
constexpr std::size_t RowRoom = 56;

class TextWriter final {
  public:
    // LineStarts begins with 0, and each EndLine adds the start of the next line. The final start
    // is therefore the total's line, which has no line end.
    TextWriter(ScheduleTextLines& out, std::size_t lineCount) : m_out(out), m_text(out.Text) {
        m_text.reserve(lineCount * RowRoom);
        m_out.LineStarts.reserve(lineCount);
        m_out.LineStarts.push_back(0);
    }

    // Annual loans show the year left-aligned and other loans the period label right-aligned. Both
    // are 16 characters wide: a blank, nine characters, then six blanks.
    void Row(const ListedPayment& payment, int numPay) {
        std::size_t start = m_text.size();
        if (numPay == 1) {
            AppendFormat(m_text, " %-9d      ", payment.Year);
        } else {
            AppendLabel(payment.Label);
        }
        const int label = Written(start);
        // The first row sets the label width, and later rows can only lower it, so the column
        // keeps its narrowest label.
        m_out.Columns.Label = m_rows++ == 0 ? label : std::min(m_out.Columns.Label, label);

        m_text += '\t';
        start = m_text.size();
        // The balloon's principal is right-aligned in nine characters, the others in seven.
        AppendFixed2(m_text, payment.Principal, payment.Form == RowForm::Balloon ? 9 : 7);
        Widen(m_out.Columns.Principal, start);

        m_text.append("\t\t");
        start = m_text.size();
        AppendFixed2(m_text, payment.Interest, 7);
        Widen(m_out.Columns.Interest, start);

        m_text.append("\t\t");
        start = m_text.size();
        // Closing and balloon rows leave nothing owed, so their balance is written as 0.00 in
        // seven characters.
        if (payment.Form == RowForm::Ordinary) {
            AppendMoney(m_text, payment.Balance);
        } else {
            AppendFixed2(m_text, 0.0, 7);
        }
        Widen(m_out.Columns.Balance, start);
        EndLine();
    }

    // Writes three lines: an empty line, the subtotal note, and another empty line. The preceding
    // row has already ended its own line.
    void YearSubtotal(int year, double interest) {
        EndLine();
        Note("       Interest paid for %d: $ ", year, interest);
        EndLine();
        EndLine();
    }

    // Writes an empty line and then the total, with no line end after it, so the text ends on the
    // total.
    void Total(double interest) {
        EndLine();
        m_text.append("\t\t");
        const std::size_t start = m_text.size();
        m_text.append("       Total Interest Paid: $ ");
        AppendMoney(m_text, interest);
        Widen(m_out.Columns.Note, start);
    }

  private:
    // " %9s      ": the label right-aligned in nine characters between a blank and six.
    void AppendLabel(const char* label) {
        const std::size_t length = std::strlen(label);
        m_text += ' ';
        if (length < 9) {
            m_text.append(9 - length, ' ');
        }
        m_text.append(label, length);
        m_text.append(6, ' ');
    }

    void Note(const char* format, int year, double interest) {
        m_text.append("\t\t");
        const std::size_t start = m_text.size();
        AppendFormat(m_text, format, year);
        AppendMoney(m_text, interest);
        Widen(m_out.Columns.Note, start);
    }

    void EndLine() {
        m_text.append("\r\n");
        m_out.LineStarts.push_back(m_text.size());
    }

    int Written(std::size_t start) const { return static_cast<int>(m_text.size() - start); }

    // Keeps in `width` the widest field of its column so far.
    void Widen(int& width, std::size_t start) const { width = std::max(width, Written(start)); }

    ScheduleTextLines& m_out;
    std::string& m_text;
    int m_rows = 0;
};

} // namespace

std::string_view ScheduleTextLines::Line(std::size_t i) const {
    const std::size_t start = LineStarts[i];
    const std::size_t end = i + 1 < LineStarts.size() ? LineStarts[i + 1] - 2 : Text.size();
    return std::string_view(Text).substr(start, end - start);
}

ScheduleTextLines WriteScheduleText(const ScheduleLines& lines) {
    ScheduleTextLines out;
    // Each subtotal takes three lines, the total two.
    TextWriter writer(out, lines.Payments.size() + 3 * lines.Years.size() + 2);
    for (const ReportingYear& year : lines.Years) {
        for (const ListedPayment& payment : lines.PaymentsOf(year)) {
            writer.Row(payment, lines.NumPay);
        }
        // The window's subtotal names the calendar year of the row it follows.
        writer.YearSubtotal(year.LastPaymentYear, year.Interest);
    }
    writer.Total(lines.TotalInterest);
    return out;
}

// Builds the lines afresh for each call and returns an empty text when the loan cannot be
// scheduled.
std::string ScheduleText(const LoanRecord& loan) {
    const ScheduleLines lines = ScheduleLinesFor(loan);
    if (!lines.Problem.empty()) {
        return {};
    }
    return WriteScheduleText(lines).Text;
}

} // namespace quorvane
