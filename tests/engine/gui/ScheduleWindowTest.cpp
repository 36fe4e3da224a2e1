// Opens schedule windows in a frame of the test's own, offscreen: the panel against the core's
// figures, the columns against the headings, the two dialogs typed into key by key and the
// Rule-of-78 refusal. How the program's frame opens and numbers them is ScheduleWindowsTest's.
#include "engine/gui/ScheduleWindow.h"
#include "engine/AdditionalPayment.h"
#include "engine/LoanRecord.h"
#include "engine/MoneyFormat.h"
#include "engine/PaymentEngine.h"
#include "engine/RemainingBalance.h"
#include "engine/SchedulePanel.h"
#include "engine/gui/ScheduleBox.h"
#include "engine/gui/SchedulePanelView.h"
#include "resources/QuorvaStrings.h"
#include "tests/shell/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A frame of the test's own, over a loan of its own; each schedule window opens in an MDI
// window of the size the program's frame gives it.
struct Fixture {
    // Waits until the frame is active, so that later focus, key and modal-dialog checks reach it.
    // A `QVERIFY` failure here only leaves the constructor early.
    Fixture() {
        frame = std::make_unique<TestFrame>();
        frame->resize(900, 700);
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    }

    ScheduleWindow* open() {
        // The panel content is computed from `loan` as it stands when `open` is called. A
        // non-empty `Problem` means no window is made, and the caller gets `nullptr`.
        const SchedulePanelContent content = FillSchedulePanel(loan);
        if (!content.Problem.empty()) {
            return nullptr;
        }
        auto* window = new ScheduleWindow(content, *frame);
        QMdiSubWindow* child = frame->mdiArea()->addSubWindow(window);
        // With this attribute, closing the MDI child deletes the schedule window along with it,
        // which is what the closing test watches for.
        child->setAttribute(Qt::WA_DeleteOnClose);
        // Opens at `FirstSize`; `columnsLineUpUnderTheirHeadings` checks that the child is still
        // that size.
        child->setGeometry(QRect(QPoint(), ScheduleWindow::FirstSize));
        child->show();
        frame->mdiArea()->setActiveSubWindow(child);
        return window;
    }
    // What the status line shows: the text the windows asked for last.
    QString status() const {
        // With nothing asked for yet, this is an empty string. Otherwise the last status id is
        // turned into its text.
        return frame->Statuses.isEmpty()
                   ? QString()
                   : QString::fromUtf8(QuorvaStringOrEmpty(frame->Statuses.last()));
    }

    PrivateConfig config;
    LoanRecord loan;
    std::unique_ptr<TestFrame> frame;
};

// Runs `open`, which shows a modal dialog, calls `use` with that dialog once it shows, then
// presses its OK button.
void WithModalDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& use) {
    // `open` blocks inside the dialog's own event loop, so a timer started beforehand is the only
    // way to reach the dialog while it shows.
    bool used = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Polls every 10 ms until a visible modal `QDialog` turns up. `used` makes sure `use` runs
        // only once, even if the timer fires again before the dialog has closed.
        if (!dialog || !dialog->isVisible() || used) {
            return;
        }
        used = true;
        use(*dialog);
        // Clicking the button named "1" ends the dialog, which lets `open` return.
        Find<QPushButton>(dialog, "1")->click();
    });
    poll.start(10);
    open();
    // Fails if the dialog never showed during `open`.
    QVERIFY(used);
}

QString Plain(const std::string& coreText) {
    // The core ends lines with "\r\n", while the box's plain text uses "\n".
    return QString::fromStdString(coreText).replace("\r\n", "\n");
}

// The defaults give the default loan: 100,000.00 at 10.25%, 12 payments a year for 30 years,
// starting in month index 0 with the year ending at index 11 and no balloon. The rate is kept as
// text, the way the record takes it.
struct LoanCase {
    double Amount = 100000.00;
    const char* Rate = "10.25";
    int NumPay = 12;
    int Years = 30;
    int Months = 0;
    int Stmnth = 0;
    int Enmnth = 11;
    int Balloon = 0;
};

void Apply(LoanRecord& loan, const LoanCase& c) {
    // Writes the amount with exactly two decimals, e.g. 99999999.99 becomes "99999999.99".
    loan.AmountText = QByteArray::number(c.Amount, 'f', 2).toStdString();
    loan.IntrateText = c.Rate;
    loan.NumPay = c.NumPay;
    loan.Years = c.Years;
    loan.Months = c.Months;
    loan.Stmnth = c.Stmnth;
    loan.Enmnth = c.Enmnth;
    loan.Balloon = c.Balloon;
    // Called last, once every field it may read has been set.
    DeriveLoanFields(loan);
}

} // namespace

// Needed so that `LoanCase` can be a column for `QTest::addColumn` and `QFETCH`.
Q_DECLARE_METATYPE(LoanCase)

class ScheduleWindowTest final : public QObject {
    Q_OBJECT
  private slots:
    void panelShowsTheCoresFigures_data();
    void panelShowsTheCoresFigures();
    void columnsLineUpUnderTheirHeadings_data();
    void columnsLineUpUnderTheirHeadings();
    void panelColours();
    void boxScrollsSelectsAndCopiesButTakesNoTyping();
    void boxReadsToScreenReaders();
    void asksTheFrameForStatusHelpAndClosing();
    void largerPaymentsRecomputesOnEveryKeystroke();
    void largerPaymentsRefusesRuleOf78();
    void remainingBalanceRecomputesOnEveryKeystroke();
    void dialogsWorkOnTheLoanThePanelShows();
};

void ScheduleWindowTest::panelShowsTheCoresFigures_data() {
    QTest::addColumn<LoanCase>("loan");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    // After the last subtotal line come its own line end, an empty line and another line end, then
    // the total.
    const QString total = "\n\n\n\t\t       Total Interest Paid: $ ";
    QTest::newRow("default loan") << LoanCase{}
                                  << " January        \t  41.94\t\t 854.17\t\t99,958.06\n"
                                  << " December       \t 880.04\t\t   7.52\t\t   0.00\n\n"
                                     "\t\t       Interest paid for 2021: $  573.20" +
                                         total + "222,591.05";
    // The balloon row pays what payment 59 left and ends the schedule.
    QTest::newRow("balloon 60") << LoanCase{.Balloon = 60} << " January        \t  41.94"
                                << " December       \t 96800.19\t\t 826.84\t\t   0.00\n\n"
                                   "\t\t       Interest paid for 1996: $ 9,959.74" +
                                       total + "50,497.52";
    // The first subtotal is January 1992's interest alone, and the last covers February to
    // December 2021. The grouping changes, but the total stays 222,591.05.
    QTest::newRow("year end January")
        << LoanCase{.Enmnth = 0}
        << " January        \t  41.94\t\t 854.17\t\t99,958.06\n\n"
           "\t\t       Interest paid for 1992: $  854.17\n\n February "
        << "\t\t       Interest paid for 2021: $  486.31" + total + "222,591.05";
    // Half-monthly interest on 100,000.00 is 427.09. With 20.82 of principal, each payment is
    // 447.91.
    QTest::newRow("semi-monthly from March")
        << LoanCase{.NumPay = 24, .Stmnth = 2}
        << " March          \t  20.82\t\t 427.09\t\t99,979.18\n March          \t"
        << total + "222,509.50";
    // Quarterly rows are labelled by their place in the year, starting here at "Second".
    QTest::newRow("quarterly from May") << LoanCase{.NumPay = 4, .Stmnth = 4}
                                        << " Second         \t 129.25" << total + "223,006.84";
    // One subtotal for all the years, then the total.
    QTest::newRow("annual") << LoanCase{.NumPay = 1}
                            << " 1992           \t 579.78\t\t10250.00\t\t99,420.22\n 1993 "
                            << "\t\t       Interest paid for 2021: $ 224,893.98" + total +
                                   "224,893.98";
}

void ScheduleWindowTest::panelShowsTheCoresFigures() {
    QFETCH(LoanCase, loan);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    Fixture f;
    Apply(f.loan, loan);
    // Computed on a copy, so the fixture's loan reaches `open` unchanged and both calls start from
    // the same record.
    LoanRecord copy = f.loan;
    const SchedulePanelContent core = FillSchedulePanel(copy);
    QVERIFY(core.Problem.empty());

    ScheduleWindow* window = f.open();
    QVERIFY(window);
    const QString text = window->panel()->box()->toPlainText();
    // The box shows exactly the core's schedule text, apart from the line endings.
    QCOMPARE(text, Plain(core.Schedule.Text));
    QVERIFY2(text.startsWith(head), qPrintable(text.left(120)));
    QVERIFY2(text.endsWith(tail), qPrintable(text.right(120)));

    // Each summary field shows the core's value, and its label names it.
    for (const PanelField& field : core.Fields) {
        auto* value = Find<QLabel>(window, QByteArray::number(field.Id).constData());
        QVERIFY(value);
        QCOMPARE(value->text(), QString::fromStdString(field.Value));
        const auto labels = window->findChildren<QLabel*>();
        const auto buddy = std::find_if(labels.begin(), labels.end(),
                                        [value](QLabel* l) { return l->buddy() == value; });
        QVERIFY(buddy != labels.end());
        QCOMPARE((*buddy)->text(), QString::fromUtf8(field.Label));
    }
    QCOMPARE(window->objectName(), QString("AMTAB"));
    QCOMPARE(window->panel()->objectName(), QString("STARTTAB"));
    // These child widgets must exist under these object names.
    for (const char* id : {"401", "320", "321", "325", "105", "106"}) {
        QVERIFY2(Find<QWidget>(window, id), id);
    }
}

void ScheduleWindowTest::columnsLineUpUnderTheirHeadings_data() {
    QTest::addColumn<LoanCase>("loan");
    QTest::newRow("default loan") << LoanCase{};
    // The longest term with the largest amount and rate the loan dialogs take.
    QTest::newRow("longest and largest")
        << LoanCase{.Amount = 99999999.99, .Rate = "20.00", .NumPay = 24, .Years = 35, .Months = 11};
    // An annual loan whose balloon falls due at once: the widest principal and interest.
    QTest::newRow("largest balloon")
        << LoanCase{.Amount = 99999999.99, .Rate = "20.00", .NumPay = 1, .Years = 2, .Balloon = 1};
}

void ScheduleWindowTest::columnsLineUpUnderTheirHeadings() {
    QFETCH(LoanCase, loan);
    Fixture f;
    Apply(f.loan, loan);
    ScheduleWindow* window = f.open();
    QVERIFY(window);
    ScheduleBox* box = window->panel()->box();

    // Every payment row ends its principal, interest and balance on the column's end, as the
    // box draws it.
    int rows = 0;
    for (int line = 0; line < box->lineCount(); ++line) {
        // Only payment rows split into 6 tab fields. Subtotal, total and blank lines are skipped.
        if (box->lineText(line).split('\t').size() != 6) {
            continue;
        }
        ++rows;
        // Fields 1, 3 and 5 are the principal, interest and balance. `c` picks the matching
        // `ScheduleBox::Column`, and the two positions must agree within half a pixel.
        const int fields[] = {1, 3, 5};
        for (int c = 0; c < 3; ++c) {
            const qreal x = box->fieldRect(line, fields[c]).right();
            QVERIFY2(
                qAbs(x - box->columnEndInText(static_cast<ScheduleBox::Column>(c))) < 0.5,
                qPrintable(
                    QString("%1 column %2 ends at %3").arg(box->lineText(line)).arg(c).arg(x)));
        }
    }
    // Makes sure the loop above actually checked some rows.
    QVERIFY(rows > 0);

    // The headings end where the columns end, and nothing overlaps the next column.
    QTest::qWait(0);
    // The headings are measured after `qWait(0)` has let pending layout run. Both ends are mapped
    // into the window's coordinates, so one pixel of rounding is allowed.
    for (int c = 0; c < 3; ++c) {
        QLabel* heading = window->panel()->heading(c);
        const QPoint end = heading->mapTo(window, QPoint(heading->width(), 0));
        const QPoint column =
            box->mapTo(window, QPoint(box->columnEnd(static_cast<ScheduleBox::Column>(c)), 0));
        QVERIFY2(qAbs(end.x() - column.x()) <= 1, qPrintable(heading->text()));
    }
    // The interest column ends to the right of the principal column, so the two never share a
    // place.
    QVERIFY(box->columnEndInText(ScheduleBox::Interest) >
            box->columnEndInText(ScheduleBox::Principal));

    // In the window's first size every label shows whole and no line needs a sideways scroll:
    // the loan check refuses any larger figure.
    QCOMPARE(window->parentWidget()->size(), ScheduleWindow::FirstSize);
    // Every label is at least as wide as its minimum size hint, so none of its text is cut off.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->text()));
    }
    // A horizontal range of zero means no line is wider than the box.
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
}

void ScheduleWindowTest::panelColours() {
    Fixture f;
    ScheduleWindow* window = f.open();
    QWidget* box = Find<QWidget>(window, "401");
    // The box is checked through its Text and Base roles, and the labels through their foreground
    // and Window roles. All must be blue on white.
    for (QWidget* control : {box, static_cast<QWidget*>(Find<QLabel>(window, "420")),
                             static_cast<QWidget*>(window->panel()->heading(0))}) {
        control->ensurePolished();
        const QPalette::ColorRole text =
            control == box ? QPalette::Text : control->foregroundRole();
        const QPalette::ColorRole back = control == box ? QPalette::Base : QPalette::Window;
        QCOMPARE(control->palette().color(text), QColor(0, 0, 255));
        QCOMPARE(control->palette().color(back), QColor(255, 255, 255));
    }
}

void ScheduleWindowTest::boxScrollsSelectsAndCopiesButTakesNoTyping() {
    Fixture f;
    // The longest and largest loan, so that the schedule has far more lines than one page.
    Apply(
        f.loan,
        LoanCase{.Amount = 99999999.99, .Rate = "20.00", .NumPay = 24, .Years = 35, .Months = 11});
    ScheduleWindow* window = f.open();
    QVERIFY(window);
    ScheduleBox* box = window->panel()->box();
    const QString text = Plain(FillSchedulePanel(f.loan).Schedule.Text);
    // One more line than there are newlines, because the last line has no newline after it.
    QCOMPARE(box->lineCount(), static_cast<int>(text.count('\n')) + 1);
    // No line is current until the keyboard or a click picks one.
    QCOMPARE(box->currentLine(), -1);
    // The window opens with the schedule taking the keys.
    QTRY_VERIFY(box->hasFocus());

    // Nothing typed changes the schedule.
    QTest::keyClicks(box, "12x");
    // None of the typing, editing keys or paste below may change the text or make a selection.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) {
        QTest::keyClick(box, key);
    }
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), text);
    QCOMPARE(box->selectionStart(), -1);

    // The keyboard picks the top line first, then moves from it and scrolls with it.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentLine(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentLine(), 1);
    // The selection covers just the current line.
    QCOMPARE(box->selectionStart(), 1);
    QCOMPARE(box->selectionEnd(), 1);
    QTest::keyClick(box, Qt::Key_End);
    QCOMPARE(box->currentLine(), box->lineCount() - 1);
    // End scrolls so that the last page is in view, which means the top line is at the scroll
    // bar's maximum.
    QCOMPARE(box->topLine(), box->verticalScrollBar()->maximum());
    QVERIFY(box->topLine() > 0);
    QTest::keyClick(box, Qt::Key_PageUp, Qt::ShiftModifier);
    QCOMPARE(box->selectionEnd(), box->lineCount() - 1);
    // Shift+PageUp extends the selection upward by one page step from the last line.
    QCOMPARE(box->selectionStart(), box->lineCount() - 1 - box->verticalScrollBar()->pageStep());
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(box->topLine(), 0);

    // The wheel scrolls whole lines.
    QWheelEvent wheel(QPointF(20, 20), box->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
    // A delta of -120 is one wheel notch downward, which scrolls down by the application's
    // wheel-scroll line count.
    QCOMPARE(box->topLine(), QApplication::wheelScrollLines());

    // A click selects the line under it, Shift and a click extend the selection, and Ctrl+C
    // copies the lines as they read, tab-separated.
    const QPoint second = box->lineRect(box->topLine() + 1).center().toPoint();
    const QPoint fourth = box->lineRect(box->topLine() + 3).center().toPoint();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    QCOMPARE(box->selectionStart(), box->topLine() + 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ShiftModifier, fourth);
    QCOMPARE(box->selectionEnd(), box->topLine() + 3);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = text.split('\n');
    QCOMPARE(QApplication::clipboard()->text(), lines.mid(box->topLine() + 1, 3).join('\n') + '\n');
    QVERIFY(QApplication::clipboard()->text().contains('\t'));

    // Ctrl+A takes every line.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // Select-all copies every line, including the last one with its newline added.
    QCOMPARE(QApplication::clipboard()->text(), text + '\n');
}

void ScheduleWindowTest::boxReadsToScreenReaders() {
    Fixture f;
    ScheduleWindow* window = f.open();
    ScheduleBox* box = window->panel()->box();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    // Reported as editable text that is read-only, and it offers no editing interface.
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().multiLine);
    QVERIFY(!accessible->editableTextInterface());
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);

    const QString all = box->toPlainText();
    QCOMPARE(text->characterCount(), static_cast<int>(all.size()));
    QCOMPARE(text->text(0, text->characterCount()), all);
    QCOMPARE(accessible->text(QAccessible::Value), all);
    // `text(start, end)` excludes `end`, so offsets 1 to 8 give seven characters.
    QCOMPARE(text->text(1, 8), all.mid(1, 7));
    // The subtotal of the first year, read as a line.
    const int at = static_cast<int>(all.indexOf("Interest paid for 1992"));
    int start = 0;
    int end = 0;
    // At a line boundary, the offset inside the subtotal returns the whole subtotal line with its
    // newline.
    QCOMPARE(text->textAtOffset(at, QAccessible::LineBoundary, &start, &end),
             "\t\t       Interest paid for 1992: $ 10,225.74\n");
    QCOMPARE(all.mid(start, end - start), "\t\t       Interest paid for 1992: $ 10,225.74\n");

    // Selecting through the text selects the lines it touches.
    text->setSelection(0, at, at + 3);
    QCOMPARE(box->selectionStart(), 13);
    QCOMPARE(box->selectionEnd(), 13);
    text->selection(0, &start, &end);
    // The text selection widens to start at the beginning of the touched line.
    QCOMPARE(start, static_cast<int>(all.lastIndexOf('\n', at)) + 1);
    QCOMPARE(box->selectedText(), all.mid(start, end - start));
    QVERIFY(text->characterRect(at).isValid());
}

void ScheduleWindowTest::asksTheFrameForStatusHelpAndClosing() {
    Fixture f;
    ScheduleWindow* window = f.open();
    // The status id the window asks for when it opens.
    QCOMPARE(f.frame->Statuses.last(), 28);
    Find<QWidget>(window, "401")->setFocus();
    // F1 in the box asks the frame for a help topic.
    QTest::keyClick(Find<QWidget>(window, "401"), Qt::Key_F1);
    QTRY_COMPARE(f.frame->Topics, QList<int>{17000});
    QWidget* child = window->parentWidget();
    child->close();
    // The frame is told about the closing MDI child, not the schedule window inside it, and then
    // gets another status.
    QCOMPARE(f.frame->ClosedSchedules, QList<const QWidget*>{child});
    QCOMPARE(f.frame->Statuses.last(), 22);
}

void ScheduleWindowTest::largerPaymentsRecomputesOnEveryKeystroke() {
    Fixture f;
    ScheduleWindow* window = f.open();
    // The figures are compared against the loan the panel shows, computed by the same core call
    // the dialog uses.
    const PanelLoan loan = window->panel()->loan();
    WithModalDialog(
        [&] { Find<QPushButton>(window, "320")->click(); },
        [&](QDialog& dialog) {
            QCOMPARE(dialog.objectName(), QString("ADDPAY"));
            QCOMPARE(dialog.windowTitle(), QString("Additional Payments"));
            QCOMPARE(f.status(), QString("Affect Of Additional Payments"));
            const QPoint centre =
                f.frame->centralWidget()->mapToGlobal(f.frame->centralWidget()->rect().center());
            // Within the few pixels of a window frame whose size is unknown before it shows.
            QVERIFY((dialog.frameGeometry().center() - centre).manhattanLength() <= 6);

            auto* field = Find<QLineEdit>(&dialog, "459");
            auto* duration = Find<QLabel>(&dialog, "457");
            auto* saved = Find<QLabel>(&dialog, "458");
            auto* payoff = Find<QLabel>(&dialog, "456");
            // An empty field is no extra payment at all.
            QCOMPARE(duration->text(), QString("360"));
            QCOMPARE(saved->text(), QString("$    0.00"));
            // Digit by digit, each keystroke brings both answers up to date.
            QString typed;
            // After each key, the answers are checked against the core's result for the prefix
            // typed so far: "1", then "10", then "100".
            for (const QChar key : QString("100")) {
                QTest::keyClick(field, key.toLatin1());
                typed += key;
                const AdditionalPaymentEffect expected =
                    ShowAdditionalPaymentEffect(loan, typed.toStdString());
                QCOMPARE(duration->text(), QString::fromStdString(expected.DurationText));
                QCOMPARE(saved->text(), QString::fromStdString(expected.SavedText));
                QCOMPARE(payoff->text(), QString::fromStdString(expected.PayoffDateText));
            }
            QCOMPARE(duration->text(), QString("230"));
            QCOMPARE(saved->text(), QString("$ 94,396.47"));
            // Below the two answers, in their style: the date of payment 230.
            QCOMPARE(payoff->text(), QString::fromStdString(DateText(PaymentDate(loan.Calendar, 230))));
            QCOMPARE(payoff->font(), saved->font());
            QVERIFY(payoff->geometry().top() > saved->geometry().bottom());

            const struct {
                const char* typed;
                const char* duration;
                const char* saved;
            } cases[] = {
                {"0", "360", "$    0.00"},
                {"100000", " 01", "$ 221,736.88"},
                {"", "360", "$    0.00"},
            };
            // Select-all and Backspace empty the field before each case is typed. The empty case
            // brings back the defaults.
            for (const auto& c : cases) {
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Backspace);
                QTest::keyClicks(field, c.typed);
                QCOMPARE(duration->text(), QString(c.duration));
                QCOMPARE(saved->text(), QString(c.saved));
            }
            // A negative amount gets the core's message in place of the answers.
            auto* problem = Find<QLabel>(&dialog, "Problem");
            QVERIFY(problem);
            QCOMPARE(problem->text(), QString());
            const QSize size = dialog.size();
            // The field is empty after the last case, so the text becomes "-900".
            QTest::keyClicks(field, "-900");
            QCOMPARE(duration->text(), QString());
            QCOMPARE(saved->text(), QString());
            QCOMPARE(problem->text(),
                     QString("The additional payment amount cannot be negative !"));
            // The message takes the answers' place without resizing the dialog.
            QCOMPARE(dialog.size(), size);
            field->clear();
            QCOMPARE(problem->text(), QString());
            QCOMPARE(duration->text(), QString("360"));
            // Only nine characters count, and the field takes no more.
            field->clear();
            // With a nine-character limit, the tenth key is dropped.
            QTest::keyClicks(field, "1234567890");
            QCOMPARE(field->text(), QString("123456789"));
        });
}

void ScheduleWindowTest::largerPaymentsRefusesRuleOf78() {
    Fixture f;
    f.loan.Intsw = SwitchNo;
    ScheduleWindow* window = f.open();
    // Answers the message box with OK. The click must show only that box, not the Additional
    // Payments dialog.
    BoxAnswerer answerer({QMessageBox::Ok});
    Find<QPushButton>(window, "320")->click();
    QCOMPARE(answerer.Texts, QStringList{"Use for simple interest loans only."});
    QCOMPARE(answerer.Captions, QStringList{"Additional Payment"});
    QVERIFY(!window->findChild<QDialog*>("ADDPAY"));

    // Remaining Balance serves a Rule-of-78 loan with its own balances.
    const PanelLoan loan = window->panel()->loan();
    WithModalDialog([&] { Find<QPushButton>(window, "321")->click(); },
                    [&](QDialog& dialog) {
                        QTest::keyClicks(Find<QLineEdit>(&dialog, "460"), "12");
                        QCOMPARE(Find<QLabel>(&dialog, "461")->text(),
                                 QString::fromStdString(RemainingBalanceAfter(loan, "12").Text));
                        // The figure must differ from one computed for a default `LoanRecord`.
                        // That shows the dialog uses the panel loan's own setting.
                        QVERIFY(RemainingBalanceAfter(loan, "12").Text !=
                                RemainingBalanceAfter(PanelLoanOf(LoanRecord{}), "12").Text);
                    });
}

void ScheduleWindowTest::remainingBalanceRecomputesOnEveryKeystroke() {
    Fixture f;
    ScheduleWindow* window = f.open();
    LoanRecord computed = f.loan;
    ComputeLoanSchedule(computed);
    // `Schedule[360]` is the row after the last payment. Past the end, the dialog must keep
    // showing its balance.
    const QString lastBalance =
        "$ " + QString::fromStdString(FormatMoney(computed.Schedule[360].Balance));

    WithModalDialog([&] { Find<QPushButton>(window, "321")->click(); },
                    [&](QDialog& dialog) {
                        QCOMPARE(dialog.objectName(), QString("REMBAL"));
                        QCOMPARE(dialog.windowTitle(), QString("Remaining Balance"));
                        QCOMPARE(f.status(), QString("Remaining Balance After Selected Payment"));
                        auto* field = Find<QLineEdit>(&dialog, "460");
                        auto* balance = Find<QLabel>(&dialog, "461");
                        QCOMPARE(field->objectName(), QString("460"));

                        // "0" is before any payment, so the full amount shows.
                        QTest::keyClick(field, '0');
                        QCOMPARE(balance->text(), QString("$ 100,000.00"));
                        field->clear();
                        QTest::keyClick(field, '3');
                        // Three payments take 41.94 + 42.30 + 42.66 = 126.90 off, leaving
                        // 99,873.10.
                        QCOMPARE(balance->text(), QString("$ 99,873.10"));
                        // The field now reads "36".
                        QTest::keyClick(field, '6');
                        QCOMPARE(balance->text(), "$ " + QString::fromStdString(FormatMoney(
                                                             computed.Schedule[36].Balance)));
                        // "360" is the last payment.
                        QTest::keyClick(field, '0');
                        QCOMPARE(balance->text(), lastBalance);
                        // Past the last payment the loan stays where the last payment left it.
                        QTest::keyClick(field, '9');
                        QCOMPARE(balance->text(), lastBalance);
                    });
}

void ScheduleWindowTest::dialogsWorkOnTheLoanThePanelShows() {
    Fixture f;
    ScheduleWindow* window = f.open();
    // The loan changes after the window opened; the window and its dialogs keep the old one.
    Apply(f.loan, LoanCase{.Amount = 50000.00, .Rate = "8.00", .Years = 15});
    WithModalDialog([&] { Find<QPushButton>(window, "321")->click(); },
                    [&](QDialog& dialog) {
                        QTest::keyClick(Find<QLineEdit>(&dialog, "460"), '0');
                        // Still the old loan's 100,000.00, not the new loan's 50,000.00.
                        QCOMPARE(Find<QLabel>(&dialog, "461")->text(), QString("$ 100,000.00"));
                    });
    WithModalDialog([&] { Find<QPushButton>(window, "320")->click(); },
                    [&](QDialog& dialog) {
                        QTest::keyClicks(Find<QLineEdit>(&dialog, "459"), "100");
                        // Still the old loan's 230 payments with 100 extra.
                        QCOMPARE(Find<QLabel>(&dialog, "457")->text(), QString("230"));
                    });
}

QTEST_MAIN(ScheduleWindowTest)
#include "ScheduleWindowTest.moc"
