#include "input/ExportWriter.h"

#include "engine/PaymentEngine.h"
#include "engine/ScheduleLayout.h"
#include "engine/TextFormat.h"

namespace quorvane {

namespace {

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

class ExportLines final {
  public:
    explicit ExportLines(const LoanRecord& loan) : m_loan(loan) {}

    void Row(int k, int period, int year) {
        if (m_loan.NumPay == 1) {
            m_text += Format("\"%d\"", year);
        } else {
            m_text += Format("\"%s\"", PeriodLabel(m_loan.NumPay, period).c_str());
        }
        const ScheduleRow& row = m_loan.Schedule[static_cast<std::size_t>(k)];
        const double before = m_loan.Schedule[static_cast<std::size_t>(k) - 1].Balance;
        if (RowFormOf(m_loan, k) == RowForm::Ordinary) {
            m_text += Format(",%6.2f", m_loan.Payment - row.Interest);
            m_text += Format(",%7.2f", row.Interest);
            m_text += Format(",%7.2f\r\n", row.Balance);
        } else {
            m_text += Format(",%7.2f", before);
            m_text += Format(",%7.2f", row.Interest);
            m_text += Format(",%7.2f\r\n", 0.0);
        }
    }
    void Subtotal(int year, double interest) {
        m_text += Format("\"Interest Paid for %d\",,%6.2f\r\n", year, interest);
    }
    void EmptyText() { m_text += "\"\"\r\n"; }
    void End(double total) {
        m_text += Format("\"Total Interest Paid\",,%7.2f\r\n", total);
        m_text += "\"End of Amortization\"\r\n";
    }
    std::string& Text() { return m_text; }

  private:
    const LoanRecord& m_loan;
    std::string m_text;
};

} // namespace

std::string ExportText(LoanRecord& loan) {
    if (!CheckScheduleLoan(loan).empty()) {
        return {};
    }
    ComputeLoanSchedule(loan);
    ExportLines lines(loan);
    std::string& text = lines.Text();
    text += "\" \",\"[ AMORTIZATION SCHEDULE ]\"\r\n";
    if (loan.Descsw == SwitchYes) {
        text += Format("\" \",\"%s\"\r\n", Quoted(loan.Description).c_str());
    }
    text += "\" \"\r\n";
    text += Format("\"Mortgage\",%9.2f,\"Payments\",%3.2d\r\n", loan.Amount, loan.PaymentCount);
    text += Format("\"Interest\",%5.2f,\"Amount\",%7.2f\r\n", loan.Intrate, loan.Payment);
    lines.EmptyText();
    text += "\" \",\"PRINCIPAL\",\"INTEREST\",\"BALANCE\"\r\n";

    // A subtotal carries the calendar year in which its reporting year ends, also when the
    // loan ends part-way through that reporting year.
    const ReportingPeriods periods = ReportingPeriodsFor(loan);
    const int last = LastListedPayment(loan);
    int year = loan.Year;
    double yearInterest = 0.0;
    double total = 0.0;
    int p = periods.First;
    int k = 1;
    for (;; ++k, ++p) {
        if (p == loan.NumPay) {
            p = 0;
            ++year;
        }
        lines.Row(k, p, year);
        yearInterest += loan.Schedule[static_cast<std::size_t>(k)].Interest;
        total += loan.Schedule[static_cast<std::size_t>(k)].Interest;
        if (k == last || p == periods.YearEnd) {
            break;
        }
    }
    lines.Subtotal(year, yearInterest);
    lines.EmptyText();
    if (k == last) {
        lines.End(total);
        return text;
    }

    yearInterest = 0.0;
    ++year;
    p = periods.YearEnd == loan.NumPay - 1 ? 0 : periods.YearEnd + 1;
    for (++k; k <= last; ++k) {
        lines.Row(k, p, year);
        yearInterest += loan.Schedule[static_cast<std::size_t>(k)].Interest;
        total += loan.Schedule[static_cast<std::size_t>(k)].Interest;
        if (k == last) {
            lines.Subtotal(year, yearInterest);
            lines.End(total);
            break;
        }
        if (p == periods.YearEnd) {
            lines.Subtotal(year, yearInterest);
            lines.EmptyText();
            yearInterest = 0.0;
            ++year;
        }
        p = p == loan.NumPay - 1 ? 0 : p + 1;
    }
    return text;
}

std::string ExportSchedule(LoanRecord& loan, const std::string& path, ReadOnlyFiles readOnly) {
    const std::string problem = CheckScheduleLoan(loan);
    if (!problem.empty()) {
        return problem;
    }
    const FileWrite written = ReplaceFile(path, ExportText(loan), readOnly);
    return written.Written ? std::string() : UnableToWrite(path, written.Problem);
}

} // namespace quorvane
