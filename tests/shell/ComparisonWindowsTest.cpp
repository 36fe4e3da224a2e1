// The Payment Table and Mortgage Table windows in a test frame: what they paint and where,
// what their controls change, what a screen reader reads of them, and the loans they cannot
// show.
#include "engine/LoanRecord.h"
#include "engine/PaymentEngine.h"
#include "shell/gui/MortgageTableWindow.h"
#include "shell/gui/PaymentTableWindow.h"
#include "shell/platform/PictureButton.h"
#include "shell/platform/SpinButton.h"
#include "tests/shell/TestSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <cmath>
#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Each test builds its own fixture: one LoanRecord and a shown 900 by 700 TestFrame. Every window
// opened here is handed that same loan, and the spin test shows that a window's controls write
// back into f.loan.
struct Fixture {
    Fixture() {
        frame.resize(900, 700);
        frame.show();
    }

    // Wraps a new table window in a subwindow of the frame's MDI area, sizes and shows it, and
    // returns the inner window. Tests close it through parentWidget(), which is that subwindow.
    template <class Window> Window* open(QSize size) {
        auto* window = new Window(loan, frame);
        QMdiSubWindow* child = frame.mdiArea()->addSubWindow(window);
        // Closing the subwindow deletes it together with the table window. So a table opened
        // afterwards is a fresh object, and it can only show what the loan still holds.
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->resize(size);
        child->show();
        return window;
    }
    // These subwindow sizes bound window->rect(). Every layout check below requires each painted
    // text to fit inside it.
    PaymentTableWindow* payments() { return open<PaymentTableWindow>({610, 280}); }
    MortgageTableWindow* mortgages() { return open<MortgageTableWindow>({470, 280}); }

    // Declared before frame, so it is destroyed after frame and the windows in it.
    LoanRecord loan;
    TestFrame frame;
};

// Exact match, leading spaces included (" 780.48" is not "780.48"). Returns the first matching
// entry of the sheet, or null when nothing matches.
const SheetText* Find(const ComparisonWindow* window, const QString& shown) {
    for (const SheetText& text : window->sheet()) {
        if (text.Text == shown) {
            return &text;
        }
    }
    return nullptr;
}

// The amount heads, from the left.
QStringList Heads(const ComparisonWindow* window) {
    QStringList heads;
    // Column 0 of row 0 is not an amount, so the walk starts at column 1 and stops at the first
    // empty slot. With the default 100,000.00 loan and a $1000 step, the seven heads run from
    // 97,000.00 to 103,000.00: three steps below and three above.
    for (int column = 1; const SheetText* text = window->textAt(0, column); ++column) {
        heads << text->Text;
    }
    return heads;
}

QStringList RateHeads(const ComparisonWindow* window) {
    QStringList heads;
    // Walks down column 0 from row 1. With 10.25% and a .250 step the twelve rows run from 9.000%
    // (10.25 − 5 × .25) to 11.750% (9.0 + 11 × .25).
    for (int row = 1; const SheetText* text = window->textAt(row, 0); ++row) {
        heads << text->Text;
    }
    return heads;
}

// How many pixels of the window's picture inside `rect` have `colour`, give or take
// `tolerance` in each channel (text is drawn with smoothed edges).
int PixelsOf(QWidget* window, const QRect& rect, QColor colour, int tolerance = 0) {
    // The rect is in the window's own coordinates, the same ones textRect() returns.
    const QImage image = window->grab().toImage();
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Alpha is ignored. With tolerance 60, the pixel (200, 40, 40) counts as red: |200 −
            // 255| = 55, and 40 and 40 are both within 60.
            count += std::abs(pixel.red() - colour.red()) <= tolerance &&
                             std::abs(pixel.green() - colour.green()) <= tolerance &&
                             std::abs(pixel.blue() - colour.blue()) <= tolerance
                         ? 1
                         : 0;
        }
    }
    return count;
}

// Searches direct children only and returns the first one with the role. A null result is what
// proves that a refused loan exposes no table.
QAccessibleInterface* ChildWithRole(QAccessibleInterface* parent, QAccessible::Role role) {
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->role() == role) {
            return parent->child(i);
        }
    }
    return nullptr;
}

// Collects the names of the window's direct StaticText children, which is how the painted labels
// and messages reach a screen reader.
QStringList StaticTexts(QWidget* window) {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(window);
    QStringList texts;
    for (int i = 0; i < shown->childCount(); ++i) {
        if (shown->child(i)->role() == QAccessible::StaticText) {
            texts << shown->child(i)->text(QAccessible::Name);
        }
    }
    return texts;
}

} // namespace

// The slots are independent: each one makes its own Fixture, so no loan or window carries over
// from one slot to the next.
class ComparisonWindowsTest final : public QObject {
    Q_OBJECT
  private slots:
    void paymentTablePaintsTheGridAtItsPlaces();
    void spinAndListChangeTheGrid();
    void mortgageTablePaintsTotalsPaymentsAndBars();
    void helpStatusAndPrintButton();
    void screenReadersReadThePaintedFigures();
    void loanChangesShowAtTheNextRefresh();
    void loansTheTablesCannotShow();
    void textsNeverRunIntoEachOther();
};

void ComparisonWindowsTest::paymentTablePaintsTheGridAtItsPlaces() {
    Fixture f;
    PaymentTableWindow* window = f.payments();
    QCOMPARE(window->objectName(), QString("PTAB"));
    QCOMPARE(Heads(window).front(), QString("97,000.00"));
    QCOMPARE(Heads(window).back(), QString("103,000.00"));
    QCOMPARE(RateHeads(window).front(), QString("9.000%"));
    QCOMPARE(RateHeads(window).back(), QString("11.750%"));

    struct Expected {
        const char* text;
        QPoint at;
        QColor colour;
    };
    const QColor red(255, 0, 0);
    const QColor head(64, 128, 128);
    // The label starts at x 5 and the value at w1 + 10, so the value begins 10 pixels after the
    // label ends. The rate value is measured from the longer "Interest Rate:" label instead.
    const int w1 = QFontMetrics(window->sheetFont()).horizontalAdvance("Loan Amount:") + 5;
    const int w2 = QFontMetrics(window->sheetFont()).horizontalAdvance("Interest Rate:") + 5;
    // Grid columns are 74 pixels apart, with heads at x 70 and figures 8 pixels further right.
    // Rows are 15 apart from y 60. For example, " 896.10" in column 3, row 5 (100,000.00 at
    // 10.250%) sits at x 300, y 135.
    const Expected expected[] = {
        {"Loan Amount:", {5, 10}, Qt::black},
        {"Payments:", {w1 + 120, 10}, Qt::black},
        {"Interest Rate:", {5, 25}, Qt::black},
        {"Increment Amount:", {w1 + 120, 25}, Qt::black},
        {"Increment Rate:", {w1 + 300, 25}, Qt::black},
        {"Rates", {5, 45}, QColor(0, 0, 255)},
        {"$ 100,000.00", {w1 + 10, 10}, red},
        {"360", {w1 + 190, 10}, red},
        {"10.25%", {w2 + 10, 25}, red},
        {"97,000.00", {70, 45}, head},
        {"103,000.00", {74 * 6 + 70, 45}, head},
        {"9.000%", {5, 60}, head},
        {"11.750%", {5, 60 + 15 * 11}, head},
        {" 780.48", {78, 60}, red},
        {" 896.10", {74 * 3 + 78, 60 + 15 * 5}, red},
        {"1,039.69", {74 * 6 + 78, 60 + 15 * 11}, red},
    };
    // Every entry must exist and sit at exactly its point, in exactly its colour.
    for (const Expected& e : expected) {
        const SheetText* text = Find(window, e.text);
        QVERIFY2(text, e.text);
        QCOMPARE(text->At, e.at);
        QCOMPARE(text->Colour, e.colour);
    }
    // The cells are painted where the sheet says, in their colour.
    QVERIFY(PixelsOf(window, window->textRect(*Find(window, " 896.10")), red, 60) > 10);
    // The head colour (64, 128, 128) is 191 away from red in the red channel, so not even a
    // smoothed edge pixel of the head counts.
    QCOMPARE(PixelsOf(window, window->textRect(*Find(window, "9.000%")), red, 60), 0);
    // The label shows the spin position times $1000: position 1 shows "$ 1000".
    QCOMPARE(window->findChild<QLabel*>("456")->text(), QString("$ 1000"));
    QCOMPARE(window->amountStep()->position(), 1);
    QCOMPARE(window->rateStep()->currentText(), QString(".250"));
    // Nothing paints past the window's client area.
    for (const SheetText& text : window->sheet()) {
        QVERIFY2(window->rect().contains(window->textRect(text)), qPrintable(text.Text));
    }
}

void ComparisonWindowsTest::spinAndListChangeTheGrid() {
    Fixture f;
    PaymentTableWindow* window = f.payments();
    SpinButton* spin = window->amountStep();
    spin->setFocus();
    // Four steps up take the position from 1 to 5. That gives a $5000 step and heads from
    // 85,000.00 to 115,000.00.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(spin, Qt::Key_Up);
    }
    QCOMPARE(window->findChild<QLabel*>("456")->text(), QString("$ 5000"));
    QCOMPARE(f.loan.Increment, 5);
    QVERIFY(f.loan.Modified);
    QCOMPARE(Heads(window), QStringList({"85,000.00", "90,000.00", "95,000.00", "100,000.00",
                                         "105,000.00", "110,000.00", "115,000.00"}));
    // The spin stops at 10.
    for (int i = 0; i < 8; ++i) {
        // Eight more steps would reach 13, but the position holds at 10. The first head becomes
        // 100,000 − 3 × 10,000 = 70,000.00.
        QTest::keyClick(spin, Qt::Key_Up);
    }
    QCOMPARE(f.loan.Increment, 10);
    QCOMPARE(Heads(window).front(), QString("70,000.00"));

    // The rate step is the program's, not the loan's: choosing it changes nothing to save.
    f.loan.Modified = false;
    QComboBox* list = window->rateStep();
    list->setFocus();
    // Up selects the previous entry, so ".125" is listed before ".250". The rows then start at
    // 10.25 − 5 × .125 = 9.625%.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentText(), QString(".125"));
    QCOMPARE(f.loan.RateIncrement, 0.125);
    QVERIFY(!f.loan.Modified);
    QCOMPARE(RateHeads(window).front(), QString("9.625%"));
    QCOMPARE(RateHeads(window)[1], QString("9.750%"));
    QCOMPARE(RateHeads(window).back(), QString("11.000%"));

    // A table opened later shows the step its rows are drawn with.
    window->parentWidget()->close();
    PaymentTableWindow* later = f.payments();
    QCOMPARE(later->rateStep()->currentText(), QString(".125"));
    QCOMPARE(RateHeads(later).front(), QString("9.625%"));
    QCOMPARE(later->amountStep()->position(), 10);
    QCOMPARE(later->findChild<QLabel*>("456")->text(), QString("$ 10000"));
}

// Years go across and run 10, 15, … 35: six columns 63 pixels apart, so "35" sits at 78 + 5 × 63 =
// 393. The figures start 15 pixels left of their year.
void ComparisonWindowsTest::mortgageTablePaintsTotalsPaymentsAndBars() {
    Fixture f;
    f.loan.NumPay = 24;
    MortgageTableWindow* window = f.mortgages();
    QCOMPARE(window->objectName(), QString("MGTAB"));
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    struct Expected {
        const char* text;
        QPoint at;
        QColor colour;
    };
    const Expected expected[] = {
        {"Total", {5, 80}, Qt::black},    {"Years", {5, 210}, Qt::black},
        {"Monthly", {5, 230}, Qt::black}, {"160,053", {63, 80}, red},
        {"369,045", {378, 80}, red},      {" 666.89", {63, 230}, blue},
        {" 439.34", {378, 230}, blue},    {"10", {78, 210}, Qt::black},
        {"35", {393, 210}, Qt::black},    {"$ 100,000.00", {}, red},
    };
    for (const Expected& e : expected) {
        const SheetText* text = Find(window, e.text);
        QVERIFY2(text, e.text);
        // A default QPoint is null, so the place of "$ 100,000.00" is left unchecked. An expected
        // text placed at (0, 0) would be skipped the same way.
        if (!e.at.isNull()) {
            QCOMPARE(text->At, e.at);
        }
        QCOMPARE(text->Colour, e.colour);
    }
    for (const SheetText& text : window->sheet()) {
        QVERIFY2(window->rect().contains(window->textRect(text)), qPrintable(text.Text));
    }

    // Six bars on one base line: solid red, green and blue, then hatches in those colours,
    // with the window's background between the lines.
    const QColor colours[] = {red, QColor(0, 255, 0), blue, red, QColor(0, 255, 0), blue};
    const QColor background = window->palette().color(QPalette::Base);
    // The inside rect drops the one-pixel outline at the left, right and top, and stops two rows
    // above BarBase. The first three bars must fill it exactly. Hatches must cover between a tenth
    // and two thirds of it, with the Base colour showing through over more than a quarter.
    for (int k = 0; k < 6; ++k) {
        const auto bar = MortgageTableWindow::Bars[k];
        const QRect inside(bar.Left + 1, bar.Top + 1, MortgageTableWindow::BarWidth - 2,
                           MortgageTableWindow::BarBase - bar.Top - 2);
        const int area = inside.width() * inside.height();
        const int coloured = PixelsOf(window, inside, colours[k]);
        if (k < 3) {
            QCOMPARE(coloured, area);
        } else {
            QVERIFY2(coloured > area / 10 && coloured < area * 2 / 3,
                     qPrintable(QString::number(k)));
            QVERIFY(PixelsOf(window, inside, background) > area / 4);
        }
        // Nothing of the bar below the base line.
        QCOMPARE(PixelsOf(window, QRect(bar.Left, MortgageTableWindow::BarBase, 40, 1), colours[k]),
                 0);
    }
}

// Opening each window, and closing one, records a status number in the frame. The numbers are
// compared as they stand.
void ComparisonWindowsTest::helpStatusAndPrintButton() {
    Fixture f;
    PaymentTableWindow* payments = f.payments();
    QCOMPARE(f.frame.Statuses.last(), 30);
    MortgageTableWindow* mortgages = f.mortgages();
    QCOMPARE(f.frame.Statuses.last(), 36);

    // F1 anywhere in the window opens its topic: on a control, or on the window itself.
    for (QWidget* focus :
         {static_cast<QWidget*>(payments->amountStep()),
          static_cast<QWidget*>(payments->rateStep()), static_cast<QWidget*>(mortgages)}) {
        f.frame.Topics.clear();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        // QTRY_COMPARE keeps polling, so the topic may be recorded after the key click returns.
        // The mortgage window asks for a different topic than the payment window's controls.
        QTRY_COMPARE(f.frame.Topics, QList<int>{focus == mortgages ? 21000 : 19000});
    }

    // PRINT is there, disabled until something can print; then it runs what it is given.
    for (ComparisonWindow* window :
         {static_cast<ComparisonWindow*>(payments), static_cast<ComparisonWindow*>(mortgages)}) {
        PictureButton* print = window->printButton();
        QCOMPARE(print->objectName(), QString("307"));
        QVERIFY(!print->isEnabled());
        int printed = 0;
        // Installing a handler is what enables PRINT. The lambda counts clicks, so one click must
        // run it exactly once.
        window->setPrintHandler([&printed] { ++printed; });
        QVERIFY(print->isEnabled());
        print->click();
        QCOMPARE(printed, 1);
    }
    QCOMPARE(payments->printButton()->pos(), QPoint(540, 10));
    QCOMPARE(mortgages->printButton()->pos(), QPoint(410, 10));

    f.frame.Statuses.clear();
    // Statuses was cleared just before, so the single entry is the one recorded by the close.
    payments->parentWidget()->close();
    QCOMPARE(f.frame.Statuses, QList<int>{22});
}

void ComparisonWindowsTest::screenReadersReadThePaintedFigures() {
    Fixture f;
    PaymentTableWindow* payments = f.payments();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(payments);
    QVERIFY(StaticTexts(payments).contains("Loan Amount:"));
    QVERIFY(StaticTexts(payments).contains("$ 100,000.00"));
    QVERIFY(StaticTexts(payments).contains("Increment Rate:"));
    QAccessibleInterface* table = ChildWithRole(window, QAccessible::Table);
    QVERIFY(table);
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid);
    // The grid counts only figures: 12 rates by 7 amounts. Its children add the head row and head
    // column, giving 13 × 8. Cell (5, 3) is therefore child (5 + 1) × 8 + (3 + 1) = 52, and child
    // 0 is the "Rates" corner.
    QCOMPARE(grid->rowCount(), 12);
    QCOMPARE(grid->columnCount(), 7);
    QCOMPARE(grid->columnDescription(0), QString("97,000.00"));
    QCOMPARE(grid->rowDescription(11), QString("11.750%"));
    QAccessibleInterface* cell = grid->cellAt(5, 3);
    // The read name drops the leading space that the painted " 896.10" carries.
    QCOMPARE(cell->text(QAccessible::Name), QString("896.10"));
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->parent(), table);
    QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
             QString("100,000.00"));
    QCOMPARE(cell->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name),
             QString("10.250%"));
    QCOMPARE(table->child(0)->text(QAccessible::Name), QString("Rates"));
    QCOMPARE(table->childCount(), 13 * 8);
    QCOMPARE(table->indexOfChild(cell), 6 * 8 + 4);
    // Where the figure is on the screen.
    QCOMPARE(cell->rect().topLeft(), payments->mapToGlobal(QPoint(74 * 3 + 78, 60 + 15 * 5)));
    // The controls have the labels beside them for names.
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(payments->amountStep());
    QCOMPARE(spin->text(QAccessible::Name), QString("Increment Amount:"));

    // What changes on the screen changes for the reader.
    QTest::keyClick(payments->amountStep(), Qt::Key_Up);
    // One step up gives position 2, so the first column becomes 100,000 − 3 × 2000. The middle
    // column is still 100,000.00, so cell (5, 3) keeps its figure.
    QCOMPARE(grid->columnDescription(0), QString("94,000.00"));
    QCOMPARE(grid->cellAt(5, 3)->text(QAccessible::Name), QString("896.10"));

    MortgageTableWindow* mortgages = f.mortgages();
    QAccessibleInterface* terms =
        ChildWithRole(QAccessible::queryAccessibleInterface(mortgages), QAccessible::Table);
    QVERIFY(terms);
    // The mortgage table reads as two rows (Total, Monthly) by six year columns. Column 4 is 30
    // years, and child 0 is the "Years" corner.
    QCOMPARE(terms->tableInterface()->rowCount(), 2);
    QCOMPARE(terms->tableInterface()->columnCount(), 6);
    QCOMPARE(terms->tableInterface()->columnDescription(4), QString("30"));
    QCOMPARE(terms->tableInterface()->rowDescription(0), QString("Total"));
    QCOMPARE(terms->tableInterface()->rowDescription(1), QString("Monthly"));
    QCOMPARE(terms->tableInterface()->cellAt(0, 4)->text(QAccessible::Name), QString("322,599"));
    QCOMPARE(terms->tableInterface()->cellAt(1, 4)->text(QAccessible::Name), QString("896.11"));
    QCOMPARE(terms->child(0)->text(QAccessible::Name), QString("Years"));
}

void ComparisonWindowsTest::loanChangesShowAtTheNextRefresh() {
    Fixture f;
    PaymentTableWindow* payments = f.payments();
    MortgageTableWindow* mortgages = f.mortgages();
    f.loan.Amount = 50000.0;
    f.loan.AmountText = "50000.00";
    // Changing the loan repaints nothing by itself. The new amount only shows after refresh():
    // 50,000 − 3 × 1000 = 47,000.00.
    payments->refresh();
    mortgages->refresh();
    QCOMPARE(Heads(payments).front(), QString("47,000.00"));
    QVERIFY(Find(mortgages, "$ 50,000.00"));
    // A shorter loan keeps the mortgage table open: its terms are its own.
    f.loan.Years = 5;
    mortgages->refresh();
    QVERIFY(Find(mortgages, "$ 50,000.00"));
}

void ComparisonWindowsTest::loansTheTablesCannotShow() {
    struct Case {
        const char* name;
        void (*change)(LoanRecord&);
    };
    // Refused by the loan check (only a hand-edited file gets them past the dialogs), or, the
    // last, accepted with rows and columns below zero.
    const Case cases[] = {
        {"no payments", [](LoanRecord& l) { l.Years = 0; }},
        {"huge amount", [](LoanRecord& l) { l.Amount = 1e300; }},
        {"amount not a number", [](LoanRecord& l) { l.Amount = NAN; }},
        {"payments a year", [](LoanRecord& l) { l.NumPay = 5; }},
        {"below zero",
         [](LoanRecord& l) {
             l.Intrate = 1.0;
             l.IntrateText = "1";
             l.Amount = 2000.0;
             l.AmountText = "2000";
         }},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.change(f.loan);
        // An empty message means the check accepts the loan. The windows are then expected to draw
        // the grid, not the message.
        const QString problem = QString::fromStdString(CheckLoan(f.loan));
        for (ComparisonWindow* window : {static_cast<ComparisonWindow*>(f.payments()),
                                         static_cast<ComparisonWindow*>(f.mortgages())}) {
            // grab() paints the window, so any painting these loans trigger has run before the
            // sheet is examined.
            window->grab();
            for (const SheetText& text : window->sheet()) {
                // A 1e300 or NaN amount must never reach the screen as "inf" or "nan" text.
                QVERIFY2(!text.Text.contains("inf") && !text.Text.contains("nan"), c.name);
                QVERIFY2(window->rect().contains(window->textRect(text)), c.name);
            }
            if (!problem.isEmpty()) {
                // A refused loan paints only the check's message. It exposes no table, and a
                // screen reader gets the message as static text.
                QCOMPARE(window->sheet().size(), 1);
                QCOMPARE(window->sheet().front().Text, problem);
                QVERIFY(!ChildWithRole(QAccessible::queryAccessibleInterface(window),
                                       QAccessible::Table));
                QVERIFY(StaticTexts(window).contains(problem));
            } else if (qobject_cast<PaymentTableWindow*>(window)) {
                // At 1% with a .250 step, row 1 is 1.0 − 5 × .25 = −0.250%. Column 4 is the middle
                // amount, 2000, so even a positive amount at a negative rate leaves its cell
                // blank.
                QCOMPARE(window->textAt(1, 4)->Text, QString());
                QCOMPARE(window->textAt(1, 0)->Text, QString("-0.250%"));
                QVERIFY(Find(window, "Amounts and rates below zero have no payment."));
            }
        }
    }
}

// Checks every pair of texts, plus every text against each direct child control, in both windows.
void ComparisonWindowsTest::textsNeverRunIntoEachOther() {
    // The default loan, and the largest and longest the dialogs accept with the widest steps.
    for (const bool largest : {false, true}) {
        Fixture f;
        if (largest) {
            // With the step at $10000, the widest head is 99,999,999.99 + 3 × 10,000 =
            // 100,029,999.99.
            f.loan.Amount = 99999999.99;
            f.loan.AmountText = "99999999.99";
            f.loan.Intrate = 20.0;
            f.loan.IntrateText = "20.00";
            f.loan.NumPay = 24;
            f.loan.Years = 35;
            f.loan.Months = 11;
            f.loan.Increment = 10;
        }
        for (ComparisonWindow* window : {static_cast<ComparisonWindow*>(f.payments()),
                                         static_cast<ComparisonWindow*>(f.mortgages())}) {
            const Sheet& sheet = window->sheet();
            for (qsizetype a = 0; a < sheet.size(); ++a) {
                const QRect rect = window->textRect(sheet[a]);
                QVERIFY2(window->rect().contains(rect), qPrintable(sheet[a].Text));
                for (qsizetype b = a + 1; b < sheet.size(); ++b) {
                    QVERIFY2(!rect.intersects(window->textRect(sheet[b])),
                             qPrintable(sheet[a].Text + " / " + sheet[b].Text));
                }
                for (QWidget* control :
                     window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    QVERIFY2(!rect.intersects(control->geometry()), qPrintable(sheet[a].Text));
                }
            }
        }
    }
}

// Builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(ComparisonWindowsTest)
#include "ComparisonWindowsTest.moc"
