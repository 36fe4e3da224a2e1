// Parameters driven through its widgets offscreen: the spins and their ranges, the payments a
// year and month lists, the first payment date moved by its spin and re-read on leaving, and
// what OK and Cancel leave in the loan.
#include "input/gui/ParametersDialog.h"
#include "engine/LoanRecord.h"
#include "input/LoanEntry.h"
#include "shell/platform/SpinButton.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

constexpr DayNumber December20 = 26354; // 20 December 2026

struct Fixture {
    // adjust runs after Today and the offset are set but before the dialog is built, so a test can
    // change any field the dialog reads when it opens.
    explicit Fixture(void (*adjust)(LoanRecord&) = nullptr) {
        loan.Today = December20;
        SetFirstPaymentOffset(loan, 30); // 01/19/27
        if (adjust) {
            adjust(loan);
        }
        // The frame is shown first so the dialog has a visible parent.
        frame.resize(700, 500);
        frame.show();
        dialog = std::make_unique<ParametersDialog>(loan, frame);
        dialog->show();
        dialog->activateWindow();
        // Focus and key tests need the dialog to be the active window, so this waits until it is.
        QTRY_COMPARE(QApplication::activeWindow(), dialog.get());
    }

    // Controls are found by object name, and the type defaults to QLineEdit. A missing id stops
    // the whole run rather than returning null.
    template <typename T = QLineEdit> T* control(const char* id) const {
        T* found = dialog->findChild<T*>(id);
        if (!found) {
            qFatal("no control %s", id);
        }
        return found;
    }

    // The click lands at the horizontal centre, 2 pixels from the top for up or 3 from the bottom
    // for down.
    void clickSpin(const char* id, bool up) {
        auto* spin = control<SpinButton>(id);
        QTest::mouseClick(spin, Qt::LeftButton, {},
                          QPoint(spin->width() / 2, up ? 2 : spin->height() - 3));
    }

    void ok() { QTest::mouseClick(dialog->okButton(), Qt::LeftButton); }

    LoanRecord loan;
    TestFrame frame;
    std::unique_ptr<ParametersDialog> dialog;
    // These are references into the frame's own lists, so they show every status and help topic
    // the dialog reports.
    QList<int>& statuses = frame.Statuses;
    QList<int>& topics = frame.Topics;
};

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

} // namespace

class ParametersDialogTest final : public QObject {
    Q_OBJECT
  private slots:
    void spinsHaveTheirRangesAndFillTheirFields_data();
    void spinsHaveTheirRangesAndFillTheirFields();
    void numPaySelection_data();
    void numPaySelection();
    void monthLists();
    void dateSpinCrossesTheYearEndAndWritesAtOnce();
    void dateIsReReadOnLeaving();
    void okWritesInOrder();
    void typedValuesOutsideTheirRulesAreRefused_data();
    void typedValuesOutsideTheirRulesAreRefused();
    void cancelKeepsOnlyTheDate();
    void helpButtonAsksForItsTopic();
};

void ParametersDialogTest::spinsHaveTheirRangesAndFillTheirFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("shown");
    // Each row gives the field's id, its spin's id, the spin's range and the text the field first
    // shows.
    QTest::newRow("start year") << "440"
                                << "449" << 1900 << 2100 << "1992";
    QTest::newRow("balloon, any payment of the longest term") << "441"
                                                              << "450" << 0 << 851 << "0";
    QTest::newRow("days") << "464"
                          << "463" << 1 << 59 << "30";
}

void ParametersDialogTest::spinsHaveTheirRangesAndFillTheirFields() {
    QFETCH(QString, field);
    QFETCH(QString, spin);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, shown);
    Fixture f;
    const QByteArray fieldId = field.toLatin1();
    const QByteArray spinId = spin.toLatin1();
    auto* button = f.control<SpinButton>(spinId.constData());
    QCOMPARE(button->minimum(), low);
    QCOMPARE(button->maximum(), high);
    QCOMPARE(f.control(fieldId.constData())->text(), shown);
    f.clickSpin(spinId.constData(), true);
    // One click up raises the field by one, for example from 1992 to 1993.
    QCOMPARE(f.control(fieldId.constData())->text(), QString::number(shown.toInt() + 1));
    // Setting the position moves only the spin, so the field keeps its text. A click up at the
    // maximum then changes nothing.
    button->setPosition(high);
    f.clickSpin(spinId.constData(), true); // held at the top
    QCOMPARE(f.control(fieldId.constData())->text(), QString::number(shown.toInt() + 1));
    // A click down from the maximum writes the spin's new position, for example 2099 for the start
    // year, not one less than the old text.
    f.clickSpin(spinId.constData(), false);
    QCOMPARE(f.control(fieldId.constData())->text(), QString::number(high - 1));
}

void ParametersDialogTest::numPaySelection_data() {
    QTest::addColumn<int>("numPay");
    QTest::addColumn<QString>("selected"); // empty: none
    // The list items are padded to two characters, so 1 must select " 1" and not the item that
    // merely starts with 1.
    QTest::newRow("1 is \" 1\", not \"12\"") << 1 << " 1";
    QTest::newRow("4") << 4 << " 4";
    QTest::newRow("12") << 12 << "12";
    QTest::newRow("24") << 24 << "24";
    QTest::newRow("6 from a file") << 6 << "";
    QTest::newRow("2 is not \"24\"") << 2 << "";
}

void ParametersDialogTest::numPaySelection() {
    QFETCH(int, numPay);
    QFETCH(QString, selected);
    // The lambda below has to convert to a plain function pointer, which allows no captures, so
    // the row's value is passed through a static instead.
    static int value;
    value = numPay;
    Fixture f([](LoanRecord& loan) { loan.NumPay = value; });
    auto* list = f.control<QComboBox>("442");
    QCOMPARE(Items(list), (QStringList{" 1", " 4", "12", "24"}));
    QCOMPARE(list->currentText(), selected);
    BoxAnswerer boxes({QMessageBox::Ok});
    f.ok();
    QCOMPARE(f.loan.NumPay, numPay);
    // Values that appear in the list close the dialog on OK.
    if (!selected.isEmpty()) {
        QVERIFY(!f.dialog->isVisible());
        return;
    }
    // A value the list cannot show is kept, not turned into 0, and OK refuses it until a
    // choice is made.
    QTRY_COMPARE(boxes.Texts, QStringList{"Payments per year must be 1, 4, 12 or 24 !"});
    QVERIFY(f.dialog->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QVERIFY(!f.loan.Modified);
    // Index 2 is "12", so the second OK is accepted.
    list->setCurrentIndex(2);
    f.ok();
    QTRY_VERIFY(!f.dialog->isVisible());
    QCOMPARE(f.loan.NumPay, 12);
}

void ParametersDialogTest::monthLists() {
    {
        Fixture f;
        auto* start = f.control<QComboBox>("443");
        auto* end = f.control<QComboBox>("444");
        QStringList names;
        // The month names are padded to equal width, as the "January  " and "December " texts
        // show.
        for (const char* name : MonthNames) {
            names << name;
        }
        QCOMPARE(Items(start), names);
        QCOMPARE(Items(end), names);
        QCOMPARE(start->currentText(), QString("January  "));
        QCOMPARE(end->currentText(), QString("December "));
        start->setCurrentText("March    ");
        end->setCurrentText("February ");
        f.control<QComboBox>("442")->setCurrentText(" 4");
        f.ok();
        // The months are stored as list indexes counting from zero, so March gives 2 and February
        // gives 1.
        QCOMPARE(f.loan.Stmnth, 2);
        QCOMPARE(f.loan.Enmnth, 1);
        QCOMPARE(f.loan.NumPay, 4);
    }
    // Months from a file outside the table select nothing and stay as they were.
    Fixture g([](LoanRecord& loan) {
        loan.Stmnth = 15;
        loan.Enmnth = -1;
    });
    QCOMPARE(g.control<QComboBox>("443")->currentIndex(), -1);
    QCOMPARE(g.control<QComboBox>("444")->currentIndex(), -1);
    // OK names the first of them and sends the focus to its list.
    BoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Ok});
    g.ok();
    QTRY_COMPARE(boxes.Texts,
                 QStringList{"The first payment month must be a month from January to December !"});
    QTRY_COMPARE(QApplication::focusWidget(), g.control<QComboBox>("443"));
    // Once the start month is valid, the second OK complains about the year end instead.
    g.control<QComboBox>("443")->setCurrentIndex(3);
    g.ok();
    QTRY_COMPARE(boxes.Texts.size(), 2);
    QCOMPARE(boxes.Texts.last(), QString("The year end must be a month from January to December !"));
    QTRY_COMPARE(QApplication::focusWidget(), g.control<QComboBox>("444"));
    // After both refusals, the loan still holds the out-of-range months.
    QCOMPARE(g.loan.Stmnth, 15);
    QCOMPARE(g.loan.Enmnth, -1);
    QVERIFY(!g.loan.Modified);
}

void ParametersDialogTest::dateSpinCrossesTheYearEndAndWritesAtOnce() {
    // An offset of 10 days from December20 gives 12/30/26.
    Fixture f([](LoanRecord& loan) { SetFirstPaymentOffset(loan, 10); });
    QLineEdit* date = f.control("467");
    auto* spin = f.control<SpinButton>("466");
    QCOMPARE(spin->minimum(), -1000);
    QCOMPARE(spin->maximum(), 1000);
    QCOMPARE(date->text(), QString("12/30/26"));
    f.clickSpin("466", true);
    QCOMPARE(date->text(), QString("12/31/26"));
    f.clickSpin("466", true);
    QCOMPARE(date->text(), QString("01/01/27"));
    // Each click writes the date text and offset into the loan at once. Two clicks up from offset
    // 10 give 12.
    QCOMPARE(f.loan.FirstPaymentDateText, std::string("01/01/27"));
    QCOMPARE(f.loan.FirstPaymentOffset, 12);
    f.clickSpin("466", false);
    QCOMPARE(date->text(), QString("12/31/26"));
    // The far ends of the range land on real dates.
    spin->setPosition(999);
    f.clickSpin("466", true);
    QCOMPARE(date->text(), QString("09/15/29"));
    spin->setPosition(-999);
    f.clickSpin("466", false);
    QCOMPARE(date->text(), QString("03/25/24"));
    QCOMPARE(f.loan.FirstPaymentOffset, -1000);
    // Writing the date does not set Modified.
    QVERIFY(!f.loan.Modified);
}

void ParametersDialogTest::dateIsReReadOnLeaving() {
    Fixture f;
    QLineEdit* date = f.control("467");
    BoxAnswerer boxes({QMessageBox::Ok});
    // The field is focused and fully selected before the text is typed, and Tab leaves the field,
    // which triggers the re-read.
    const auto typeAndLeave = [&](const QString& text) {
        date->setFocus();
        QTRY_VERIFY(date->hasFocus());
        date->selectAll();
        QTest::keyClicks(date, text);
        QTest::keyClick(date, Qt::Key_Tab);
    };
    typeAndLeave("02/29/28");
    // 02/29/28 is 436 days after December20, and the spin is moved to match.
    QTRY_COMPARE(f.loan.FirstPaymentOffset, 436);
    QCOMPARE(f.control<SpinButton>("466")->position(), 436);
    QCOMPARE(f.loan.FirstPaymentDateText, std::string("02/29/28"));
    QCOMPARE(date->text(), QString("02/29/28"));

    // A date the dialog cannot place is refused; the loan keeps the last good one.
    for (const QString& bad : {QString("2/3/27"), QString("02/30/27"), QString("12/31/29")}) {
        typeAndLeave(bad);
        // takeFirst empties both lists, so each pass of the loop expects exactly one new box.
        QTRY_COMPARE(boxes.Texts.size(), 1);
        QCOMPARE(boxes.Texts.takeFirst(),
                 QString("First payment date must be a date mm/dd/yy within 1000 days of "
                         "today !"));
        QCOMPARE(boxes.Captions.takeFirst(), QString("Error"));
        QTRY_COMPARE(QApplication::focusWidget(), date);
        QCOMPARE(f.loan.FirstPaymentOffset, 436);
    }
    // OK refuses it as well, and writes nothing.
    f.control("464")->setText("45");
    QTest::keyClick(date, Qt::Key_Return);
    QTRY_COMPARE(boxes.Texts.size(), 1);
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.loan.Pday, 30);
    QVERIFY(!f.loan.Modified);
}

void ParametersDialogTest::okWritesInOrder() {
    Fixture f;
    // A leading space is accepted, and 2100 is the top of the range.
    f.control("440")->setText(" 2100");
    f.control("441")->setText("12");
    f.control("464")->setText("45");
    f.control<QCheckBox>("106")->setChecked(true);
    f.control("467")->setText("01/01/27");
    f.ok();
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.loan.Year, 2100);
    QCOMPARE(f.loan.Balloon, 12);
    QCOMPARE(f.loan.Pday, 45);
    // The factor is (Pday - 30) / 30, so 45 gives 0.5. The loop below checks 59, 1 and 30 in the
    // same way.
    QCOMPARE(f.loan.OddDaysFactor, 0.5);
    QCOMPARE(f.loan.Datesw, 1);
    // 01/01/27 is 12 days after December20.
    QCOMPARE(f.loan.FirstPaymentOffset, 12);
    QCOMPARE(f.loan.FirstPaymentDateText, std::string("01/01/27"));
    QVERIFY(f.loan.Modified);
    // OK reports the same status pair that Cancel reports below.
    QCOMPARE(f.statuses, (QList<int>{25, 22}));

    for (const auto& [typed, factor] :
         {std::pair{"59", 29.0 / 30}, std::pair{"1", -29.0 / 30}, std::pair{"30", 0.0}}) {
        Fixture g;
        g.control("464")->setText(typed);
        g.ok();
        QVERIFY(qAbs(g.loan.OddDaysFactor - factor) < 1e-12);
    }
}

void ParametersDialogTest::typedValuesOutsideTheirRulesAreRefused_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString year = "Start year must be between 1900 and 2100 !";
    const QString days = "Days until first payment must be between 1 and 59 !";
    const QString balloon = "Balloon payment must be between 0 and 851 !";
    QTest::newRow("year letters") << "440"
                                  << "abc" << year;
    QTest::newRow("year 0") << "440"
                            << "0" << year;
    QTest::newRow("year 99999") << "440"
                                << "99999" << year;
    QTest::newRow("year blank") << "440"
                                << "" << year;
    QTest::newRow("year 1899") << "440"
                               << "1899" << year;
    QTest::newRow("days 0") << "464"
                            << "0" << days;
    QTest::newRow("days 300") << "464"
                              << "300" << days;
    QTest::newRow("days 60") << "464"
                             << "60" << days;
    QTest::newRow("balloon 999999") << "441"
                                    << "999999" << balloon;
    QTest::newRow("balloon 852") << "441"
                                 << "852" << balloon;
    QTest::newRow("balloon -1") << "441"
                                << "-1" << balloon;
    QTest::newRow("balloon 2.5") << "441"
                                 << "2.5" << balloon;
}

// Each is refused when the field is left (beep, Error box, focus back) and again by OK, which
// then writes nothing; Cancel still closes.
void ParametersDialogTest::typedValuesOutsideTheirRulesAreRefused() {
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Fixture f;
    QLineEdit* field = f.control(id.toLatin1().constData());
    BoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Ok});
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    // Backspace clears the selected text before typing, so the blank row leaves the field empty.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Tab);
    QTRY_COMPARE(boxes.Texts, QStringList{message});
    QCOMPARE(boxes.Captions, QStringList{"Error"});
    QTRY_COMPARE(QApplication::focusWidget(), field);
    // The refused text stays in the field so the user can correct it.
    QCOMPARE(field->text(), typed);

    // Return triggers OK, which checks the same field again and refuses it a second time.
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(boxes.Texts.size(), 2);
    QCOMPARE(boxes.Texts.last(), message);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QVERIFY(f.dialog->isVisible());
    QVERIFY(!f.loan.Modified);
    // These are the values the loan starts with, so the refused OK wrote none of them.
    QCOMPARE(f.loan.Year, 1992);
    QCOMPARE(f.loan.Balloon, 0);
    QCOMPARE(f.loan.Pday, 30);

    QTest::mouseClick(f.dialog->cancelButton(), Qt::LeftButton);
    QVERIFY(!f.dialog->isVisible());
    // Cancel closes the dialog without checking the field, so no third box appears.
    QCOMPARE(boxes.Texts.size(), 2);
}

void ParametersDialogTest::cancelKeepsOnlyTheDate() {
    Fixture f;
    f.control("440")->setText("2001");
    f.control<QComboBox>("442")->setCurrentIndex(0);
    f.control<QComboBox>("443")->setCurrentIndex(5);
    f.control<QCheckBox>("106")->setChecked(true);
    // The spin click writes 01/20/27 and offset 31 into the loan straight away, so that change
    // survives Cancel while the other edits are dropped.
    f.clickSpin("466", true);
    QTest::mouseClick(f.dialog->cancelButton(), Qt::LeftButton);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.loan.FirstPaymentDateText, std::string("01/20/27"));
    QCOMPARE(f.loan.FirstPaymentOffset, 31);
    QCOMPARE(f.loan.Year, 1992);
    QCOMPARE(f.loan.NumPay, 12);
    QCOMPARE(f.loan.Stmnth, 0);
    QCOMPARE(f.loan.Datesw, 0);
    QVERIFY(!f.loan.Modified);
    QCOMPARE(f.statuses, (QList<int>{25, 22}));
}

void ParametersDialogTest::helpButtonAsksForItsTopic() {
    Fixture f;
    // The object name is checked, and the help click reports this dialog's topic to the frame.
    QCOMPARE(f.dialog->objectName(), QString("PARAM"));
    QTest::mouseClick(f.dialog->helpButton(), Qt::LeftButton);
    QCOMPARE(f.topics, QList<int>{14000});
}

QTEST_MAIN(ParametersDialogTest)
#include "ParametersDialogTest.moc"
