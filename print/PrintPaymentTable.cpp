/*
 * Lays out the payment table on one page and ends the document: two loan lines under the title, a
 * heading line with the table's amounts as whole dollars, then one line for each rate with its
 * payments. Every line is tab-separated text, so the page's tab stops place the columns. A cell
 * that is not shown still adds its tab, so the payments after it stay under their amounts.
 */
#include "print/PrintPaymentTable.h"

#include "engine/MoneyFormat.h"
#include "engine/TextFormat.h"
#include "print/ComparisonPrintout.h"
#include "resources/QuorvaStrings.h"

namespace quorvane {

PrintOutcome PrintPaymentTable(const LoanRecord& loan, const PaymentTable& table, PrintPage& page) {
    constexpr int BodyPoints = 10;
    PrintTableTitle(page, "Payment Table", BodyPoints);
    page.PrintLine(Format("\t%s\t$ %s\t%s\t%i", TableText(QuorvaText::LoanAmountLabel),
                          FormatMoney(loan.Amount).c_str(), TableText(QuorvaText::PaymentsLabel),
                          table.PaymentCount));
    page.PrintLine(Format("\t%s\t%s%%\t%s\t$ %i", TableText(QuorvaText::InterestRateLabel),
                          loan.IntrateText.c_str(), TableText(QuorvaText::IncrementAmountLabel),
                          table.AmountStep));

    StartTableLines(page, BodyPoints);
    std::string heads = Format("\t%s", TableText(QuorvaText::RatesLabel));
    for (const double amount : table.Amounts) {
        AppendFormat(heads, "\t%6.0f", amount);
    }
    page.PrintTextLine(heads);

    page.SelectFont(BodyPoints, FontWeightNormal);
    // The body's first line is set to 10 directly rather than counted from the heading lines above
    // it.
    page.LineNumber = 10;
    // Rates .125 apart need their third decimal to stay apart.
    const char* rateFormat = table.RateStep == 0.125 ? "\t%5.3f" : "\t%5.2f";
    // Exactly PaymentTableRows lines are printed, one per entry of Rates and Cells.
    for (int i = 0; i < PaymentTableRows; ++i) {
        std::string line = Format(rateFormat, table.Rates[i]);
        for (const PaymentTableCell& cell : table.Cells[i]) {
            if (cell.Shown) {
                AppendFormat(line, "\t%7.2f", cell.Payment);
            } else {
                line += '\t';
            }
        }
        page.PrintLine(line);
    }
    return page.End();
}

} // namespace quorvane
