#include "shell/gui/MortgageTableWindow.h"

#include "engine/MortgageTable.h"
#include "resources/QuorvaStrings.h"

#include <QPainter>

namespace quorvane {
namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);

} // namespace

MortgageTableWindow::MortgageTableWindow(LoanRecord& loan, FrameHost& frame, QWidget* parent)
    : ComparisonWindow(loan, frame, "MGTAB", StatusText, HelpTopic, QPoint(410, 10), parent) {
    refresh();
}

Sheet MortgageTableWindow::buildSheet() const {
    const MortgageTable table = ComputeMortgageTable(m_loan);
    Sheet sheet;
    if (!table.Loan.Problem.empty()) {
        addMessage(sheet, table.Loan.Problem, QPoint(5, 45));
        return sheet;
    }
    const int w1 = labelEnd(Label(QuorvaText::LoanAmountLabel));
    const int w2 = labelEnd(Label(QuorvaText::InterestRateLabel));
    AddLabel(sheet, QuorvaText::LoanAmountLabel, {5, 10});
    AddLabel(sheet, QuorvaText::InterestRateLabel, {5, 25});
    sheet.append({Text(table.Loan.AmountText), {w1 + 10, 10}, Red});
    sheet.append({Text(table.Loan.RateText), {w2 + 10, 25}, Red});

    // The table has the terms for its columns: "Years" heads the row labels, then the totals
    // and the payments. The payments are labelled "Monthly" whatever the loan's payments a year.
    AddLabel(sheet, QuorvaText::YearsLabel, {5, 210}, 0, 0);
    AddLabel(sheet, QuorvaText::TotalLabel, {5, 80}, 1, 0);
    AddLabel(sheet, QuorvaText::MonthlyLabel, {5, 230}, 2, 0);
    for (int k = 1; k <= MortgageTermCount; ++k) {
        const MortgageTerm& term = table.Terms[k - 1];
        sheet.append({Text(term.YearsText), {63 * k + 15, 210}, Qt::black, 0, k});
        sheet.append({Text(term.TotalText), {63 * k, 80}, Red, 1, k});
        sheet.append({Text(term.PaymentText), {63 * k, 230}, Blue, 2, k});
    }
    return sheet;
}

void MortgageTableWindow::paintDecoration(QPainter& painter) const {
    const QBrush brushes[] = {
        QBrush(Red),
        QBrush(Green),
        QBrush(Blue),
        QBrush(Red, Qt::DiagCrossPattern),
        QBrush(Green, Qt::BDiagPattern),
        QBrush(Blue, Qt::FDiagPattern),
    };
    for (std::size_t k = 0; k < std::size(Bars); ++k) {
        painter.setBrush(brushes[k]);
        // The outline runs along the left and top edges and one pixel inside the right and
        // bottom ones, so the bar covers BarWidth pixels and ends on the base line.
        painter.drawRect(Bars[k].Left, Bars[k].Top, BarWidth - 1, BarBase - Bars[k].Top - 1);
    }
}

} // namespace quorvane
