// The Mortgage Table window ("MGTAB"): the totals and payments of the loan's amount and rate
// over six fixed terms (MortgageTable in the core), with a bar chart between them whose bars
// only grow from term to term: it does not follow the figures.
#pragma once

#include "resources/QuorvaStrings.h"
#include "shell/gui/ComparisonWindow.h"

namespace quorvane {

class MortgageTableWindow final : public ComparisonWindow {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 21000;
    static constexpr int StatusText = QuorvaText::StatusMortgageTable;

    // One bar of the chart: its left edge and top, standing on BarBase, BarWidth wide.
    struct Bar {
        int Left;
        int Top;
    };
    static constexpr int BarBase = 200;
    static constexpr int BarWidth = 40;
    static constexpr Bar Bars[] = {{63, 155},  {126, 145}, {189, 135},
                                   {252, 120}, {315, 110}, {378, 100}};

    MortgageTableWindow(LoanRecord& loan, FrameHost& frame, QWidget* parent = nullptr);

  protected:
    Sheet buildSheet() const override;
    void paintDecoration(QPainter& painter) const override;
};

} // namespace quorvane
