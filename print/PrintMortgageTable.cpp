#include "print/PrintMortgageTable.h"

#include "engine/MoneyFormat.h"
#include "engine/TextFormat.h"
#include "print/ComparisonPrintout.h"
#include "resources/QuorvaStrings.h"

namespace quorvane {
namespace {

// The bars from the shortest term to the longest: three shades of grey, then three hatches.
constexpr Brush BarBrushes[] = {
    LightGrayBrush,
    GrayBrush,
    DarkGrayBrush,
    HatchBrush(Hatch::DiagonalCross),
    HatchBrush(Hatch::BackwardDiagonal),
    HatchBrush(Hatch::ForwardDiagonal),
};

// Bar n (1 to 6) stands under the value column n, from 0.1 to 0.6 inch into it, on the base
// line 8 lines below `line`, n + 1 lines tall.
void DrawBars(PrintPage& page, int line) {
    const int dpi = page.Device().DotsPerInchX();
    const int height = page.LineHeight();
    for (int n = 1; n <= MortgageTermCount; ++n) {
        const int column = page.TabPosition(10 * n);
        page.Device().Rectangle(column + dpi / 10, (line + 7 - n) * height, column + (6 * dpi) / 10,
                                (line + 8) * height, BarBrushes[n - 1]);
    }
}

} // namespace

PrintOutcome PrintMortgageTable(const LoanRecord& loan, const MortgageTable& table,
                                PrintPage& page) {
    constexpr int BodyPoints = 12;
    PrintTableTitle(page, "Mortgage Table", BodyPoints);
    page.PrintLine(Format("\t%s\t$ %s", TableText(QuorvaText::LoanAmountLabel),
                          FormatMoney(loan.Amount).c_str()));
    page.PrintLine(
        Format("\t%s\t%s%%", TableText(QuorvaText::InterestRateLabel), loan.IntrateText.c_str()));

    StartTableLines(page, BodyPoints);
    // The payments are labelled "Monthly" whatever the payments a year.
    std::string totals = Format("\t%s", TableText(QuorvaText::TotalLabel));
    std::string payments = Format("\t%s", TableText(QuorvaText::MonthlyLabel));
    std::string years = Format("\t%s", TableText(QuorvaText::YearsLabel));
    for (const MortgageTerm& term : table.Terms) {
        AppendFormat(totals, "\t$%s", term.TotalText.c_str());
        AppendFormat(payments, "\t$%s", term.PaymentText.c_str());
        // Five blanks put the years under their bars.
        AppendFormat(years, "\t     %s", term.YearsText.c_str());
    }
    page.PrintTextLine(totals);
    page.LineNumber = 9;
    DrawBars(page, page.LineNumber);

    page.LineNumber = 18;
    page.SelectFont(BodyPoints, FontWeightNormal);
    page.PrintTextLine(years);
    page.LineNumber = 20;
    page.PrintTextLine(payments);
    return page.End();
}

} // namespace quorvane
