/*
 * Writes the amortization schedule through a ScheduleWriter that holds references to the loan, its
 * computed lines and the page. PrintSchedule calls FirstPage once. For each reporting year it then
 * prints that year's payment rows and its interest line. Only between years does it check whether
 * the page is full and start a continuation page. After the last year it adds the closing lines.
 * Every path ends the document with page.End, including a stop when a page cannot be ejected.
 */
#include "print/PrintSchedule.h"

#include "engine/MoneyFormat.h"
#include "engine/TextFormat.h"
#include "resources/QuorvaStrings.h"

namespace quorvane {
namespace {

constexpr int TitlePoints = 14;
constexpr int BodyPoints = 10;

const char* Text(int number) {
    return QuorvaStringOrEmpty(number);
}

class ScheduleWriter final {
  public:
    ScheduleWriter(const LoanRecord& loan, const ScheduleLines& lines, PrintPage& page)
        : m_loan(loan), m_lines(lines), m_page(page) {}

    void FirstPage() {
        Title();
        if (m_loan.Descsw == SwitchYes) {
            const std::string line = "\t" + m_loan.Description;
            m_page.CentreFirstTab(line);
            m_page.PrintLine(line);
        }
        if (m_loan.Bfsw == SwitchYes) {
            m_page.SkipLine();
            // Prepared-for block: the labels sit at 5 and 50 and the names at 20 and 55; the
            // address and city lines skip the label stops, so each stands under its name.
            m_page.SetTabs({5, 20, 50, 55, 0});
            m_page.PrintLine(
                Format("\tPrepared for:\t%s\tby:\t%s", m_loan.Fname.c_str(), m_loan.Bname.c_str()));
            m_page.PrintLine(Format("\t\t%s\t\t%s", m_loan.Fadd.c_str(), m_loan.Badd.c_str()));
            m_page.PrintLine(Format("\t\t%s\t\t%s", m_loan.Fcity.c_str(), m_loan.Bcity.c_str()));
        }
        m_page.SkipLine();
        m_page.SetTabs({5, 45, 50, 55, 0});
        const std::string amount = FormatMoney(m_loan.Amount);
        // With Datesw non-zero the amount line also shows when payments begin.
        if (m_loan.Datesw != 0) {
            m_page.PrintLine(Format("\tLoan Amount: $%s\tPayments: %3.2d    Beginning: %s",
                                    amount.c_str(), m_lines.PaymentCount,
                                    m_loan.FirstPaymentDateText.c_str()));
        } else {
            m_page.PrintLine(Format("\tLoan Amount: $%s\tPayments: %3.2d", amount.c_str(),
                                    m_lines.PaymentCount));
        }
        m_page.PrintLine(Format("\tInterest Rate: %5.3f%%\tPayment Amount: $%s", m_loan.Intrate,
                                FormatMoney(m_lines.Payment).c_str()));
        if (m_loan.Balloon != 0) {
            m_page.PrintLine(Format("\tBalloon Payment: %3.2d", m_loan.Balloon));
        }
        m_page.SkipLine();
        ColumnHeading();
    }

    // False when the printout has to stop: the page could not be ejected, or the user aborted.
    bool ContinuationPage() {
        m_page.LineNumber = 1;
        if (!m_page.EjectPage()) {
            return false;
        }
        Title();
        m_page.LineNumber = 4;
        ColumnHeading();
        return true;
    }

    void Row(const ListedPayment& payment) {
        // With NumPay 1 each reporting year has one row, labelled by its four-digit year;
        // otherwise each row carries the payment's own label.
        std::string line =
            m_lines.NumPay == 1 ? Format("\t%4.4d", payment.Year) : Format("\t%s", payment.Label);
        AppendFormat(line, "\t % 7.2f\t % 7.2f", payment.Principal, payment.Interest);
        // Only ordinary rows show the balance, through AppendMoney; any other form prints 0.00 in
        // that column.
        if (payment.Form == RowForm::Ordinary) {
            line += "\t ";
            AppendMoney(line, payment.Balance);
        } else {
            AppendFormat(line, "\t % 7.2f", 0.0);
        }
        AppendFormat(line, "\t  %3.2d", payment.Number);
        m_page.PrintLine(line);
    }

    void YearInterest(const ReportingYear& year) {
        m_page.SkipLine();
        m_page.PrintLine(Format(Text(QuorvaText::ScheduleYearInterest), year.Year,
                                FormatMoney(year.Interest).c_str()));
        m_page.SkipLine();
    }

    void Closing() {
        m_page.PrintLine(Format(Text(QuorvaText::ScheduleTotalInterest),
                                FormatMoney(m_lines.TotalInterest).c_str()));
        m_page.PrintLine(Text(QuorvaText::ScheduleEnd));
    }

    // Room is left for a whole reporting year (its rows and the lines around its subtotal).
    bool PageIsFull() const {
        // With 60 lines per page and NumPay 12, a page counts as full once LineNumber passes 44
        // (60 - 12 - 4).
        return m_page.LineNumber > m_page.LinesPerPage() - m_lines.NumPay - 4;
    }

  private:
    void Title() {
        m_page.SelectFont(TitlePoints, FontWeightBold);
        m_page.LineNumber = 1;
        const char* title = Text(QuorvaText::ScheduleTitle);
        m_page.CentreFirstTab(title);
        m_page.PrintTextLine(title);
        m_page.SelectFont(BodyPoints, FontWeightNormal);
        m_page.LineNumber = 3;
    }

    void ColumnHeading() {
        m_page.SetTabs({5, 20, 35, 50, 65});
        m_page.PrintTextLine(Text(QuorvaText::ScheduleHeading));
        // The heading takes two lines of the count before the first row.
        m_page.LineNumber += 2;
    }

    const LoanRecord& m_loan;
    const ScheduleLines& m_lines;
    PrintPage& m_page;
};

} // namespace

PrintOutcome PrintSchedule(const LoanRecord& loan, const ScheduleLines& lines, PrintPage& page) {
    ScheduleWriter writer(loan, lines, page);
    writer.FirstPage();
    for (std::size_t i = 0; i < lines.Years.size(); ++i) {
        const ReportingYear& year = lines.Years[i];
        for (const ListedPayment& payment : lines.PaymentsOf(year)) {
            writer.Row(payment);
        }
        writer.YearInterest(year);
        // No break follows the last year, so Closing prints right after its subtotal; a failed
        // continuation page ends the document without the closing lines.
        const bool last = i + 1 == lines.Years.size();
        if (!last && writer.PageIsFull() && !writer.ContinuationPage()) {
            return page.End();
        }
    }
    writer.Closing();
    return page.End();
}

} // namespace quorvane
