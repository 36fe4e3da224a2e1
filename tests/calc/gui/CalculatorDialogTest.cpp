// Drives the Quorvling window offscreen the way a user does: typing into the fields, leaving
// them, pressing Enter and the buttons, closing and starting again.
#include "calc/gui/CalculatorDialog.h"
#include "calc/gui/AboutDialog.h"
#include "shell/platform/HelpViewer.h"
#include "shell/platform/SpinButton.h"
#include "tests/shell/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A calculator on screen and active, with its position kept in a folder of its own.
struct Calculator {
    // Without a position file, the dialog keeps its position in the struct's own temporary folder,
    // so tests don't share a stored position. The window is shown and activated before any typing
    // because the tests work through keyboard focus. Activation isn't immediate, so it is waited
    // for.
    explicit Calculator(const QString& positionFile = {})
        : dialog(positionFile.isEmpty() ? folder.filePath("WIN.INI") : positionFile) {
        dialog.show();
        dialog.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    }

    // Fields by id, as the tests' id arrays pair them: 402 amount, 403 rate, 404 years, 405
    // months, 407 payment.
    QLineEdit* field(int id) const { return dialog.field(id); }
    // Spins and buttons are found by an object name equal to their id. Spin 408 pairs with the
    // years and 409 with the months, and a name that matches nothing gives null.
    SpinButton* spin(int id) const { return dialog.findChild<SpinButton*>(QString::number(id)); }
    QAbstractButton* button(int id) const {
        return dialog.findChild<QAbstractButton*>(QString::number(id));
    }
    QString text(int id) const { return field(id)->text(); }

    // Replaces the field's text by typing, as a user who selected it would; a leading "+"
    // types after what the field holds instead.
    void type(int id, QString text) {
        QLineEdit* edit = field(id);
        // Mouse focus keeps QLineEdit from selecting its text the way it does for keyboard focus,
        // so the selection is chosen just below instead.
        edit->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        // The prefix checked is "+" with its blank. "+ 10.25" on a fresh rate field types after
        // the blank already there and leaves " 10.25".
        if (text.startsWith("+ ")) {
            text.remove(0, 2);
            edit->end(false);
        } else {
            edit->selectAll();
        }
        // Empty text deletes the selection, leaving the field truly empty rather than holding the
        // blank a fresh field shows.
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
    }

    // Declared before dialog so it is built first, because the dialog's initializer takes a path
    // inside it. It is also destroyed after the dialog, so the folder outlives it.
    QTemporaryDir folder;
    CalculatorDialog dialog;
};

} // namespace

class CalculatorDialogTest final : public QObject {
    Q_OBJECT
  private slots:
    void freshStartShowsBlankFieldsAndZeroTerm();
    void figureSolvesTheMissingVariable_data();
    void figureSolvesTheMissingVariable();
    void fieldsAreCheckedWhenLeft_data();
    void fieldsAreCheckedWhenLeft();
    void figureChecksTheFieldsFirst();
    void clearEmptiesTheFields();
    void tabSkipsTheSpinsAndUpDownInTheFieldStepThem();
    void positionIsKeptAcrossRuns();
    void positionThatCannotBeKeptIsReported();
    void helpAndAboutShowTheirTexts();
    void bringForwardRestoresAMinimisedWindow();
    void agreesWithTheCommandLine_data();
    void agreesWithTheCommandLine();
};

void CalculatorDialogTest::freshStartShowsBlankFieldsAndZeroTerm() {
    Calculator c;
    QCOMPARE(c.dialog.windowTitle(), QString("Quorvling"));
    // A fresh window shows a single blank in amount, rate and payment and 0 in years and months,
    // with the focus in the amount.
    for (int id : {402, 403, 407}) {
        QCOMPARE(c.text(id), QString(" "));
    }
    QCOMPARE(c.text(404), QString("0"));
    QCOMPARE(c.text(405), QString("0"));
    QTRY_COMPARE(QApplication::focusWidget(), c.field(402));
    // The spins' tops match the ranges the years and months checks enforce.
    QCOMPARE(c.spin(408)->maximum(), 40);
    QCOMPARE(c.spin(409)->maximum(), 11);

    // Red text on white.
    const QPalette colours = c.field(403)->palette();
    QCOMPARE(colours.color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(colours.color(QPalette::Base), QColor(Qt::white));

    // The buttons in one row: Cancel, Figure, Clear, Help.
    QList<int> lefts;
    // Left edges are taken in the dialog's coordinates, so buttons with different parents compare
    // alike. Sorted edges mean the buttons stand left to right in this id order.
    for (int id : {2, 300, 301, 998}) {
        QAbstractButton* button = c.button(id);
        QVERIFY(button);
        QCOMPARE(button->y(), c.button(2)->y());
        lefts << button->mapTo(&c.dialog, QPoint()).x();
    }
    QVERIFY(std::is_sorted(lefts.begin(), lefts.end()));

    // The arrows write their position into the paired field.
    QTest::mouseClick(c.spin(408), Qt::LeftButton, {}, QPoint(4, 2));
    QCOMPARE(c.text(404), QString("1"));
    QTest::mouseClick(c.spin(409), Qt::LeftButton, {}, QPoint(4, c.spin(409)->height() - 2));
    QCOMPARE(c.text(405), QString("0")); // already at the bottom
}

void CalculatorDialogTest::figureSolvesTheMissingVariable_data() {
    QTest::addColumn<QStringList>("typed"); // amount, rate, years, months, payment
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");

    const QString none;
    // Each row gives the five typed texts, the texts afterwards, the message expected or none, and
    // the field that should end with the focus. A solved value is written with a leading blank, as
    // " 896.10" shows.
    QTest::newRow("payment") << QStringList{"100000.00", "10.25", "30", "0", ""}
                             << QStringList{"100000.00", "10.25", "30", "0", " 896.10"} << none
                             << 407;
    QTest::newRow("rate typed after the blank an empty field holds")
        << QStringList{"100000.00", "+ 10.25", "30", "0", ""}
        << QStringList{"100000.00", " 10.25", "30", "0", " 896.10"} << none << 407;
    // Solving back from the rounded payment of 896.10 gives 99999.86, not the 100000.00 it came
    // from.
    QTest::newRow("amount") << QStringList{"", "10.25", "30", "0", "896.10"}
                            << QStringList{"99999.86", "10.25", "30", "0", "896.10"} << none << 402;
    QTest::newRow("rate") << QStringList{"100000.00", "", "30", "0", "896.10"}
                          << QStringList{"100000.00", "10.25", "30", "0", "896.10"} << none << 403;
    QTest::newRow("rate of a short loan is the exact one")
        << QStringList{"1000.00", "", "1", "0", "88.85"}
        << QStringList{"1000.00", "12.00", "1", "0", "88.85"} << none << 403;
    // Zero years and zero months make the term the unknown, and the term found fills both fields:
    // 30 years and 1 month.
    QTest::newRow("term one month past the payment's")
        << QStringList{"100000.00", "10.25", "0", "0", "896.10"}
        << QStringList{"100000.00", "10.25", "30", "1", "896.10"} << none << 404;
    // The 49 years go into the field even though the paired spin stops at 40.
    QTest::newRow("term beyond the spin's 40 years shown in full")
        << QStringList{"100000.00", "10.25", "0", "0", "860"}
        << QStringList{"100000.00", "10.25", "49", "0", "860"} << none << 404;
    // 80.00 over 12 payments is 960, less than the 1000 lent, so no rate can fit.
    QTest::newRow("payment below the even split has no rate")
        << QStringList{"1000.00", "", "1", "0", "80.00"}
        << QStringList{"1000.00", "", "1", "0", "80.00"}
        << "The payment is less than the amount\n divided by the number of payments !" << 407;
    // At 10.25% a year the first month's interest on 100000 is about 854.17, more than the 800
    // paid.
    QTest::newRow("payment below the interest never pays off")
        << QStringList{"100000.00", "10.25", "0", "0", "800.00"}
        << QStringList{"100000.00", "10.25", "0", "0", "800.00"}
        << "The payment does not cover the interest,\n so the loan is never paid off !" << 407;
    // With no blank or zero among the four, Figure changes nothing. A focus of 0 means the payment
    // field, where Enter was pressed.
    QTest::newRow("all four given: nothing happens")
        << QStringList{"1000", "12", "1", "0", "88.85"}
        << QStringList{"1000", "12", "1", "0", "88.85"} << none << 0;
    QTest::newRow("payment and amount both blank")
        << QStringList{"", "10", "30", "0", ""} << QStringList{"", "10", "30", "0", ""}
        << "You must enter three variables !" << 407;
}

void CalculatorDialogTest::figureSolvesTheMissingVariable() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, message);
    QFETCH(int, focus);
    Calculator c;
    const int ids[] = {402, 403, 404, 405, 407};
    for (int i = 0; i < 5; ++i) {
        c.type(ids[i], typed[i]);
    }
    // Set up before Enter is pressed, so a box that Figure opens is among those whose Texts and
    // Captions are compared.
    BoxAnswerer boxes({QMessageBox::Ok});
    QTest::keyClick(c.field(407), Qt::Key_Return); // Enter presses Figure
    // Waited for, since the box may appear after the key press returns. Exactly one box is
    // expected when there is a message.
    QTRY_COMPARE(boxes.Texts.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(boxes.Texts[0], message);
        QCOMPARE(boxes.Captions[0], QString("Error"));
    }
    QStringList after;
    for (int id : ids) {
        after << c.text(id);
    }
    QCOMPARE(after, shown);
    QTRY_COMPARE(QApplication::focusWidget(), c.field(focus ? focus : 407));
}

void CalculatorDialogTest::fieldsAreCheckedWhenLeft_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("spin"); // the paired spin's position afterwards, -1 for none

    const QString years = "Years must be between 0 and 40 !";
    const QString months = "Months must be between 0 and 11 !";
    const QString amount = "Amount must be between $.00\n and $99,999,999.99 !";
    const QString rate = "Interest rate must be between 0.00% and 20.00% !";
    QTest::newRow("years 40") << 404 << "40" << QString() << 40;
    QTest::newRow("years 41") << 404 << "41" << years << 40;
    // 65576 is held at 32767 instead of wrapping to 40, so it is refused, while the spin still
    // ends at its top of 40.
    QTest::newRow("years that would wrap round to 40") << 404 << "65576" << years << 40;
    // Letters read as 0, which is in range, so nothing is refused and the spin goes to 0.
    QTest::newRow("years in letters read 0") << 404 << "ten" << QString() << 0;
    QTest::newRow("years negative") << 404 << "-1" << years << 0;
    // A refused value is still handed to the spin, which ends at the top of its own range, 11.
    QTest::newRow("months 12, still passed to the spin") << 405 << "12" << months << 11;
    QTest::newRow("amount 0 marks the missing figure") << 402 << "0" << QString() << -1;
    QTest::newRow("amount at its top") << 402 << "99999999.99" << QString() << -1;
    QTest::newRow("amount above") << 402 << "100000000" << amount << -1;
    QTest::newRow("amount negative") << 402 << "-1" << amount << -1;
    QTest::newRow("amount too large for a double") << 402 << "9e999" << amount << -1;
    QTest::newRow("amount too small to matter reads 0") << 402 << "1e-999" << QString() << -1;
    QTest::newRow("rate 0 marks the missing figure") << 403 << "0" << QString() << -1;
    // Only "20.00" is read, which sits at the top and passes.
    QTest::newRow("rate read as five characters") << 403 << "20.009" << QString() << -1;
    QTest::newRow("rate too large for a double") << 403 << "1e400" << rate << -1;
    QTest::newRow("rate above") << 403 << "20.01" << rate << -1;
}

void CalculatorDialogTest::fieldsAreCheckedWhenLeft() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, spin);

    Calculator c;
    c.type(id, typed);
    BoxAnswerer boxes({QMessageBox::Ok});
    // Tab leaves the field, which is when its value is checked.
    QTest::keyClick(c.field(id), Qt::Key_Tab);
    if (message.isEmpty()) {
        // A box that never comes can't be waited for, so a short fixed wait gives it time to
        // appear before its absence is checked.
        QTest::qWait(50);
        QVERIFY(boxes.Texts.isEmpty());
        QVERIFY(QApplication::focusWidget() != c.field(id));
    } else {
        QTRY_COMPARE(boxes.Texts, QStringList{message});
        // A refused field takes the focus back.
        QTRY_COMPARE(QApplication::focusWidget(), c.field(id));
    }
    QCOMPARE(c.text(id), typed); // a refused value stays for the user to correct
    if (spin >= 0) {
        QCOMPARE(c.spin(id == 404 ? 408 : 409)->position(), spin);
    }
}

void CalculatorDialogTest::figureChecksTheFieldsFirst() {
    // Enter leaves the focus in the refused field; Figure must not use its value.
    Calculator c;
    c.type(402, "100000.00");
    c.type(403, "10.25");
    c.type(404, "41");
    BoxAnswerer boxes({QMessageBox::Ok});
    // Enter in the years field presses Figure. The years check refuses 41, and the payment stays
    // blank.
    QTest::keyClick(c.field(404), Qt::Key_Return);
    QTRY_COMPARE(boxes.Texts, QStringList{"Years must be between 0 and 40 !"});
    // The wait gives a second box time to arrive; the count must still be one.
    QTest::qWait(50);
    QCOMPARE(boxes.Texts.size(), 1);
    QCOMPARE(c.text(407), QString(" "));
    QTRY_COMPARE(QApplication::focusWidget(), c.field(404));

    // A click on Figure leaves the focus in the field, so the value is reported once, by
    // Figure's own check.
    QTest::mouseClick(c.button(300), Qt::LeftButton);
    QTRY_COMPARE(boxes.Texts.size(), 2);
    // Waiting again shows that the click brought exactly one new box, not a second one from
    // leaving the field.
    QTest::qWait(50);
    QCOMPARE(boxes.Texts.size(), 2);
    QCOMPARE(boxes.Texts[1], QString("Years must be between 0 and 40 !"));
    QCOMPARE(QApplication::focusWidget(), c.field(404));
    QCOMPARE(c.text(407), QString(" "));
}

void CalculatorDialogTest::clearEmptiesTheFields() {
    Calculator c;
    c.type(402, "1000");
    c.type(403, "9");
    c.type(404, "3");
    c.type(405, "4");
    c.type(407, "50");
    // Clear restores the fresh-window texts, zeroes both spins and returns the focus to the
    // amount.
    QTest::mouseClick(c.button(301), Qt::LeftButton);
    for (int id : {402, 403, 407}) {
        QCOMPARE(c.text(id), QString(" "));
    }
    QCOMPARE(c.text(404), QString("0"));
    QCOMPARE(c.text(405), QString("0"));
    QCOMPARE(c.spin(408)->position(), 0);
    QCOMPARE(c.spin(409)->position(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), c.field(402));
}

// Each value is one stop of the Tab order, where the focus shows; its spin is worked from it.
void CalculatorDialogTest::tabSkipsTheSpinsAndUpDownInTheFieldStepThem() {
    Calculator c;
    c.field(404)->setFocus();
    QTRY_VERIFY(c.field(404)->hasFocus());
    QTest::keyClick(c.field(404), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), c.field(405));
    QTest::keyClick(c.field(405), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), c.field(407));
    // Keys go straight to the years field although the focus is now in the payment. Each Up steps
    // the paired spin and writes its position into the field.
    QTest::keyClick(c.field(404), Qt::Key_Up);
    QTest::keyClick(c.field(404), Qt::Key_Up);
    QCOMPARE(c.text(404), QString("2"));
    QTest::keyClick(c.field(405), Qt::Key_Down); // held at 0
    QCOMPARE(c.text(405), QString("0"));
    QCOMPARE(c.spin(408)->position(), 2);
}

void CalculatorDialogTest::positionIsKeptAcrossRuns() {
    QTemporaryDir folder;
    const QString file = folder.filePath("WIN.INI");
    {
        // Another program's section is kept as it is.
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[windows]\r\ndevice=PDF,cups,lp\r\n");
    }
    QPoint centred;
    {
        Calculator first(file);
        // Where a window with no stored position opens, kept to compare with the fourth run.
        centred = first.dialog.pos();
        first.dialog.move(123, 45);
        QTest::mouseClick(first.button(2), Qt::LeftButton); // Cancel closes
        QVERIFY(!first.dialog.isVisible());
    }
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // By the end of the block the position is stored. The new section follows a blank line, with
    // CRLF line ends, and the other section is kept byte for byte.
    QCOMPARE(ini.readAll(), QByteArray("[windows]\r\ndevice=PDF,cups,lp\r\n\r\n"
                                       "[Quorvling]\r\nX=123\r\nY=45\r\n"));
    {
        Calculator second(file);
        QCOMPARE(second.dialog.pos(), QPoint(123, 45));
        second.dialog.move(200, 300);
        QTest::keyClick(second.field(402), Qt::Key_Escape); // so does Escape
    }
    {
        Calculator third(file);
        QCOMPARE(third.dialog.pos(), QPoint(200, 300));
        // The fourth window opens where the first did, so this far-off point is not used as a
        // starting position.
        third.dialog.move(-5000, 9000); // a screen that has gone since
        third.dialog.close();
    }
    Calculator fourth(file);
    QCOMPARE(fourth.dialog.pos(), centred);
}

void CalculatorDialogTest::positionThatCannotBeKeptIsReported() {
    QTemporaryDir folder;
    // A folder in the file's place makes saving the position fail.
    QVERIFY(QDir(folder.path()).mkdir("WIN.INI")); // a folder where the file should be
    Calculator c(folder.filePath("WIN.INI"));
    BoxAnswerer boxes({QMessageBox::Ok});
    // Closing reports the failure in exactly one box and still closes the window.
    c.dialog.close();
    QCOMPARE(boxes.Texts.size(), 1);
    QVERIFY2(boxes.Texts[0].startsWith("Quorvling could not keep its window position"),
             qPrintable(boxes.Texts[0]));
    QVERIFY(!c.dialog.isVisible());
}

void CalculatorDialogTest::helpAndAboutShowTheirTexts() {
    Calculator c;
    // The Help button opens the help viewer on an existing page whose text names the program.
    QTest::mouseClick(c.button(998), Qt::LeftButton);
    HelpViewer* help = c.dialog.helpViewer();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->shownTopic(), 22000);
    QVERIFY(!help->shownPageMissing());
    QVERIFY(help->shownText().contains("Quorvling"));

    QString version, compiled, caption;
    // The checks right after the click expect the labels already read, so the About box must be
    // closed from within the click. The timer, set before it, finds the box as the active modal
    // widget, reads labels 400 and 401 by object name and accepts it.
    QTimer::singleShot(50, [&] {
        auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        QVERIFY(about);
        caption = about->windowTitle();
        version = about->findChild<QLabel*>("400")->text();
        compiled = about->findChild<QLabel*>("401")->text();
        about->accept();
    });
    QTest::mouseClick(c.dialog.findChild<QToolButton*>("About"), Qt::LeftButton);
    QCOMPARE(caption, QString("About Quorvling"));
    QCOMPARE(version, QString("Version 1.01"));
    QCOMPARE(compiled, QString("Compiled: Sep 17 1993 "));

    // The help window goes when the calculator does.
    c.dialog.close();
    QVERIFY(!help->isVisible());
}

void CalculatorDialogTest::bringForwardRestoresAMinimisedWindow() {
    Calculator c;
    // Minimizing is asynchronous, so it is waited for before bringForward is called.
    c.dialog.showMinimized();
    QTRY_VERIFY(c.dialog.isMinimized());
    c.dialog.bringForward();
    QTRY_VERIFY(!c.dialog.isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), &c.dialog);
}

void CalculatorDialogTest::agreesWithTheCommandLine_data() {
    // amount, rate, years, months, payment; a null text is left as a fresh window has it
    QTest::addColumn<QStringList>("typed");
    // The field typed last, where Enter presses Figure: a field refused when it is left would
    // take the focus back before the others were typed.
    QTest::addColumn<int>("enterIn");
    QTest::addColumn<QStringList>("shown"); // the five fields afterwards
    QTest::addColumn<QString>("message");   // or the message that refuses them

    const QString none;
    const QString amount = "Amount must be between $.00\n and $99,999,999.99 !";
    const QString rate = "Interest rate must be between 0.00% and 20.00% !";
    const QString payment = "Payment must be between $.00\n and $99,999,999.99 !";
    QTest::newRow("payment unknown")
        << QStringList{"100000.00", "10.25", "30", "0", ""} << 407
        << QStringList{"100000.00", "10.25", "30", "0", " 896.10"} << none;
    QTest::newRow("amount unknown")
        << QStringList{"", "10.25", "30", "0", "896.10"} << 407
        << QStringList{"99999.86", "10.25", "30", "0", "896.10"} << none;
    QTest::newRow("rate unknown") << QStringList{"100000.00", "", "30", "0", "896.10"} << 407
                                  << QStringList{"100000.00", "10.25", "30", "0", "896.10"} << none;
    QTest::newRow("term unknown") << QStringList{"100000.00", "10.25", "0", "0", "896.10"} << 407
                                  << QStringList{"100000.00", "10.25", "30", "1", "896.10"} << none;
    // Null texts are neither typed nor passed on the command line, so months keep their 0 and
    // payment its blank. Enter goes in the years field, typed last.
    QTest::newRow("untouched fields are the unknown")
        << QStringList{"100000.00", "10.25", "30", none, none} << 404
        << QStringList{"100000.00", "10.25", "30", "0", " 896.10"} << none;
    QTest::newRow("rate typed after a blank")
        << QStringList{"100000", " 10.25", "30", "0", ""} << 407
        << QStringList{"100000", " 10.25", "30", "0", " 896.10"} << none;
    // Values are trimmed for reading, but the fields keep the text as typed. A payment of blanks
    // only counts as unknown.
    QTest::newRow("blanks around the values")
        << QStringList{" 100000 ", "10.25 ", " 30", "0", "  "} << 407
        << QStringList{" 100000 ", "10.25 ", " 30", "0", " 896.10"} << none;
    QTest::newRow("amount too large for a double")
        << QStringList{"1e999", "10", "30", "0", "500"} << 402 << QStringList{} << amount;
    QTest::newRow("rate too large for a double")
        << QStringList{"100000", "1e999", "30", "0", ""} << 403 << QStringList{} << rate;
    // Only the first 12 characters, 100000.00000, are read, so the result equals that for 100000.
    QTest::newRow("amount longer than the field reads")
        << QStringList{"100000.0000001", "10.25", "30", "0", ""} << 407
        << QStringList{"100000.0000001", "10.25", "30", "0", " 896.10"} << none;
    QTest::newRow("rate longer than the field reads")
        << QStringList{"100000", "10.2599", "30", "0", ""} << 407
        << QStringList{"100000", "10.2599", "30", "0", " 896.10"} << none;
    // 896.10999 is read as 896.1099, which solves to 100000.96 rather than the 99999.86 that
    // 896.10 gives.
    QTest::newRow("payment longer than the field reads")
        << QStringList{"", "10.25", "30", "0", "896.10999"} << 407
        << QStringList{"100000.96", "10.25", "30", "0", "896.10999"} << none;
    // The first 12 characters, 123456789012, are already above the amount's top.
    QTest::newRow("amount too long and out of range")
        << QStringList{"123456789012345", "10", "30", "0", ""} << 402 << QStringList{} << amount;
    QTest::newRow("negative amount")
        << QStringList{"-5000", "10", "30", "0", ""} << 402 << QStringList{} << amount;
    QTest::newRow("negative rate")
        << QStringList{"100000", "-1", "30", "0", ""} << 403 << QStringList{} << rate;
    QTest::newRow("negative years")
        << QStringList{"100000.00", "10.25", "-1", "0", "896.10"} << 404 << QStringList{}
        << "Years must be between 0 and 40 !";
    QTest::newRow("negative months")
        << QStringList{"100000.00", "10.25", "1", "-2", "896.10"} << 405 << QStringList{}
        << "Months must be between 0 and 11 !";
    QTest::newRow("negative payment, amount unknown")
        << QStringList{"", "10.25", "30", "0", "-100"} << 407 << QStringList{} << payment;
    QTest::newRow("negative payment, rate unknown")
        << QStringList{"1000.00", "", "1", "0", "-5"} << 407 << QStringList{} << payment;
    QTest::newRow("payment too large for a double")
        << QStringList{"1000", "10", "1", "0", "1e999"} << 407 << QStringList{} << payment;
    // (1 + r)^n is 1 in double at such rates: the payment is the even split, 1000 / 12.
    QTest::newRow("tiny rate")
        << QStringList{"1000", "1e-12", "1", "0", ""} << 407
        << QStringList{"1000", "1e-12", "1", "0", "  83.33"} << none;
    QTest::newRow("tinier rate")
        << QStringList{"1000", "1e-20", "1", "0", ""} << 407
        << QStringList{"1000", "1e-20", "1", "0", "  83.33"} << none;
    // At this rate the amount is the even sum, 83.33 × 12 = 999.96.
    QTest::newRow("amount at a tiny rate")
        << QStringList{"", "1e-12", "1", "0", "83.33"} << 407
        << QStringList{" 999.96", "1e-12", "1", "0", "83.33"} << none;
    QTest::newRow("years beyond the field's 40")
        << QStringList{"1000", "10", "41", "0", ""} << 404 << QStringList{}
        << "Years must be between 0 and 40 !";
    QTest::newRow("two unknown") << QStringList{"", "10", "30", "0", ""} << 407 << QStringList{}
                                 << "You must enter three variables !";
}

void CalculatorDialogTest::agreesWithTheCommandLine() {
    QFETCH(QStringList, typed);
    QFETCH(int, enterIn);
    QFETCH(QStringList, shown);
    QFETCH(QString, message);
    const int ids[] = {402, 403, 404, 405, 407};
    const char* const options[] = {"amount", "rate", "years", "months", "payment"};
    const char* const labels[] = {
        "Amount: ", "Interest Rate: ", "Number of Years: ", "Months: ", "Payment: "};
    // A refused row's shown list is empty; only the message is compared.
    const QStringList expected = message.isEmpty() ? shown : QStringList{message};

    Calculator c;
    // Two passes type every field but enterIn first and enterIn last, so Enter is pressed in the
    // field typed last.
    for (bool last : {false, true}) {
        for (int i = 0; i < 5; ++i) {
            if (!typed[i].isNull() && (ids[i] == enterIn) == last) {
                c.type(ids[i], typed[i]);
            }
        }
    }
    BoxAnswerer boxes({QMessageBox::Ok});
    QTest::keyClick(c.field(enterIn), Qt::Key_Return);
    // If any box appeared, its texts stand for the window's result; otherwise the five fields'
    // texts do.
    QStringList window = boxes.Texts;
    if (window.isEmpty()) {
        for (int id : ids) {
            window << c.text(id);
        }
    }
    QCOMPARE(window, expected);

    // The same inputs go to the command-line program as --option=text arguments to solve. Null
    // texts are left out, just as they were not typed.
    QStringList arguments{"solve"};
    for (int i = 0; i < 5; ++i) {
        if (!typed[i].isNull()) {
            arguments << QString("--") + options[i] + "=" + typed[i];
        }
    }
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Anything the program keeps under XDG_CONFIG_HOME lands in the calculator's temporary folder
    // instead of the user's.
    environment.insert("XDG_CONFIG_HOME", c.folder.path());
    cli.setProcessEnvironment(environment);
    // QUORVA_CLI holds the path of the program to run, which gets thirty seconds to finish.
    cli.start(QUORVA_CLI, arguments);
    QVERIFY(cli.waitForFinished(30000));
    QStringList command;
    if (cli.exitCode() == 0) {
        // On success, each of the first five lines of standard output must start with its label,
        // and the rest of the line is taken as that field's text.
        const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
        for (int i = 0; i < 5; ++i) {
            QVERIFY2(lines.value(i).startsWith(labels[i]), qPrintable(lines.value(i)));
            command << lines[i].mid(int(qstrlen(labels[i])));
        }
    } else {
        // Any other exit must be 1, with a single line on standard error.
        QCOMPARE(cli.exitCode(), 1);
        QString error = QString::fromUtf8(cli.readAllStandardError());
        QVERIFY2(error.startsWith("quorva-cli solve: ") && error.endsWith('\n'), qPrintable(error));
        // 18 is the length of the prefix checked above, and chopped(1) drops the newline. That
        // leaves the message as the window's box shows it.
        command << error.mid(18).chopped(1);
    }
    // The window and the command line must give the same five texts or the same message.
    QCOMPARE(command, window);
}

QTEST_MAIN(CalculatorDialogTest)
#include "CalculatorDialogTest.moc"
