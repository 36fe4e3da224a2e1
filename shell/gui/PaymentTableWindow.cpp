/*
 * Shows the payment grid of the shared loan and lets the user change its two steps. The spin
 * writes the loan's Increment and the rate list writes its RateIncrement; both then call
 * refresh(). followLoan moves both controls back to whatever the loan now holds. buildSheet
 * computes the table from m_loan and lays out its texts: the loan lines and labels as free texts,
 * the amount heads in sheet row 0, the rate heads in column 0, and each payment at row i+1, column
 * j+1.
 */
#include "shell/gui/PaymentTableWindow.h"

#include "engine/PaymentTable.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/SpinButton.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>

#include <algorithm>

namespace quorvane {
namespace {

const QColor HeadColour(64, 128, 128);

} // namespace

// The label, spin and list are created in the initializer list, so all three exist before the body
// places them and before followLoan can reach them.
PaymentTableWindow::PaymentTableWindow(LoanRecord& loan, FrameHost& frame, QWidget* parent)
    : ComparisonWindow(loan, frame, "PTAB", StatusText, HelpTopic, QPoint(540, 10), parent),
      m_stepText(new QLabel(this)), m_spin(new SpinButton(this)), m_rates(new QComboBox(this)) {
    setWindowIcon(QIcon(QStringLiteral(":/pictures/ptab.svg")));
    m_stepText->setObjectName("456");
    m_stepText->setFont(sheetFont());
    m_stepText->setGeometry(290, 25, 40, 15);

    m_spin->setObjectName("455");
    m_spin->setAccessibleName(Label(QuorvaText::IncrementAmountLabel));
    m_spin->setGeometry(335, 22, 14, 20);
    m_spin->setRange(SmallestAmountStep, LargestAmountStep);
    connect(m_spin, &SpinButton::positionChanged, this, &PaymentTableWindow::amountStepMoved);

    m_rates->setObjectName("469");
    m_rates->setAccessibleName(Label(QuorvaText::IncrementRateLabel));
    m_rates->setFont(sheetFont());
    m_rates->addItems({QStringLiteral(".125"), QStringLiteral(".250")});
    // The list shows the step the rows are drawn with, which a table opened earlier may have
    // changed.
    // At least as wide as its longest choice with the arrow beside it.
    m_rates->setGeometry(QRect(QPoint(455, 22), m_rates->sizeHint().expandedTo(QSize(45, 0))));
    connect(m_rates, &QComboBox::textActivated, this, [this](const QString& text) {
        // The chosen text is turned back into a number. A step that is not positive leaves
        // RateIncrement as it was, but the grid is still redrawn.
        const double step = RateStepOf(text.toStdString());
        if (step > 0) {
            m_loan.RateIncrement = step;
        }
        refresh();
    });
    refresh();
}

void PaymentTableWindow::followLoan() {
    m_spin->setPosition(m_loan.Increment);
    showAmountStep(m_spin->position());
    // The list's current entry is selected by the loan's step turned into text, so the list
    // follows a step set elsewhere.
    m_rates->setCurrentText(Text(RateStepText(m_loan.RateIncrement)));
}

void PaymentTableWindow::showAmountStep(int position) {
    // The spin counts thousands of dollars: position 5 shows "$ 5000".
    m_stepText->setText(QStringLiteral("$ %1").arg(position * 1000));
}

void PaymentTableWindow::amountStepMoved(int position) {
    showAmountStep(position);
    // Position 0 is shown but never stored. Moving back to the stored value changes nothing, so
    // Modified is set only by a real change.
    if (position != 0 && position != m_loan.Increment) {
        m_loan.Increment = position;
        m_loan.Modified = true;
    }
    refresh();
}

Sheet PaymentTableWindow::buildSheet() const {
    const PaymentTableTexts texts = PaymentTableTextsOf(ComputePaymentTable(m_loan));
    Sheet sheet;
    // When the table has a problem, only its message is drawn, with no labels and no grid.
    if (!texts.Problem.empty()) {
        addMessage(sheet, texts.Problem, QPoint(5, 45));
        return sheet;
    }
    // The labels move with the width that addLoanLines returns. With w1 = 100, "Payments" sits at
    // x 220 and its value at x 290.
    const int w1 = addLoanLines(sheet, texts.Amount, texts.Rate);
    AddLabel(sheet, QuorvaText::PaymentsLabel, {w1 + 120, 10});
    AddLabel(sheet, QuorvaText::IncrementAmountLabel, {w1 + 120, 25});
    AddLabel(sheet, QuorvaText::IncrementRateLabel, {w1 + 300, 25});
    sheet.append({Text(texts.Payments), {w1 + 190, 10}, SheetRed});

    // The table: "Rates" heads the column of rates.
    sheet.append({Label(QuorvaText::RatesLabel), {5, 45}, SheetBlue, 0, 0});
    for (int j = 0; j < PaymentTableColumns; ++j) {
        // Heads take sheet row 0 and columns 1 and up, and the payment cells fill the rows below
        // them. For j = 2, the head starts at x 218 and its cells at x 226.
        SheetText head{Text(texts.AmountHeads[j]), {74 * j + 70, 45}, HeadColour, 0, j + 1};
        // Amounts past a hundred million are wider than their column: they are narrowed to
        // end a few pixels before the next one.
        head.MaxWidth = 74 - 4;
        sheet.append(head);
    }
    for (int i = 0; i < PaymentTableRows; ++i) {
        const int y = 60 + 15 * i;
        // Row i is drawn at y = 60 + 15·i, so i = 3 lands at y 105; its rate head takes column 0.
        sheet.append({Text(texts.RateHeads[i]), {5, y}, HeadColour, i + 1, 0});
        for (int j = 0; j < PaymentTableColumns; ++j) {
            sheet.append({Text(texts.Cells[i][j]), {74 * j + 78, y}, SheetRed, i + 1, j + 1});
        }
    }
    if (!texts.Note.empty()) {
        // The note goes one line below the last row of the table.
        sheet.append({Text(texts.Note), {5, 60 + 15 * PaymentTableRows}, Qt::black});
    }
    return sheet;
}

} // namespace quorvane
