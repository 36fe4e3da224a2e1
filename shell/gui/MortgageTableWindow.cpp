#include "shell/gui/MortgageTableWindow.h"

#include "engine/MortgageTable.h"
#include "resources/QuorvaStrings.h"

#include <QPainter>

namespace quorvane {
namespace {

const QColor Green(0, 255, 0);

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
    addLoanLines(sheet, table.Loan.AmountText, table.Loan.RateText);

    // The table has the terms for its columns: "Years" heads the row labels, then the totals
    // and the payments. The payments are labelled "Monthly" whatever the loan's payments a year.
    AddLabel(sheet, QuorvaText::YearsLabel, {5, 210}, 0, 0);
    AddLabel(sheet, QuorvaText::TotalLabel, {5, 80}, 1, 0);
    AddLabel(sheet, QuorvaText::MonthlyLabel, {5, 230}, 2, 0);
    for (int k = 1; k <= MortgageTermCount; ++k) {
        const MortgageTerm& term = table.Terms[k - 1];
        sheet.append({Text(term.YearsText), {63 * k + 15, 210}, Qt::black, 0, k});
        sheet.append({Text(term.TotalText), {63 * k, 80}, SheetRed, 1, k});
        sheet.append({Text(term.PaymentText), {63 * k, 230}, SheetBlue, 2, k});
    }
    return sheet;
}

void MortgageTableWindow::paintDecoration(QPainter& painter) const {
    const QBrush brushes[] = {
        QBrush(SheetRed),
        QBrush(Green),
        QBrush(SheetBlue),
        QBrush(SheetRed, Qt::DiagCrossPattern),
        QBrush(Green, Qt::BDiagPattern),
        QBrush(SheetBlue, Qt::FDiagPattern),
    };
    for (std::size_t k = 0; k < std::size(Bars); ++k) {
        painter.setBrush(brushes[k]);
        // The outline runs along the left and top edges and one pixel inside the right and
        // bottom ones, so the bar covers BarWidth pixels and ends on the base line.
        painter.drawRect(Bars[k].Left, Bars[k].Top, BarWidth - 1, BarBase - Bars[k].Top - 1);
    }
}

} // namespace quorvane
