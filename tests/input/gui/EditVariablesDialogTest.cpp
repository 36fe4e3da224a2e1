// Edit Variables driven through its widgets offscreen: the range edges of the checked fields
// (message, caption and where the focus goes), the spins paired with years and months, what
// OK and Cancel do to the loan, the interest-type note rule, and OK refusing rejected values.
#include "input/gui/EditVariablesDialog.h"
#include "engine/LoanRecord.h"
#include "engine/ParameterFile.h"
#include "shell/platform/SpinButton.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Every stored key of the loan, as a file would hold it.
QStringList StoredKeys(const LoanRecord& loan) {
    // Writes the loan through WriteParameters into a ProfileFile and splits the text at CR LF, so
    // comparing two calls shows whether any stored key changed.
    ProfileFile profile;
    WriteParameters(loan, profile);
    return QString::fromStdString(profile.Text()).split("\r\n");
}

struct Fixture {
    // The frame is shown before the dialog is made on it. The constructor waits for the dialog to
    // become the active window, because leave checks and focus moves depend on that.
    Fixture() {
        frame.resize(700, 500);
        frame.show();
        dialog = std::make_unique<EditVariablesDialog>(loan, frame);
        dialog->show();
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog.get());
    }

    // Finds a child by object name; a missing id ends the run at once through qFatal, instead of
    // leaving a null pointer to fail later.
    template <typename T = QLineEdit> T* control(const char* id) const {
        T* found = dialog->findChild<T*>(id);
        if (!found) {
            qFatal("no control %s", id);
        }
        return found;
    }

    // Replaces the field's text as typing does and leaves it with Tab.
    void typeAndLeave(const char* id, const QString& text) {
        QLineEdit* field = control(id);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Selecting all makes the typed text replace the old one; for an empty text Backspace
        // deletes the selection, since typing nothing would leave it in place.
        field->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        QTest::keyClicks(field, text);
        // Tab leaves the field, which is when the dialog checks it.
        QTest::keyClick(field, Qt::Key_Tab);
    }

    void clickSpin(const char* id, bool up) {
        auto* spin = control<SpinButton>(id);
        // Clicks halfway across, near the top edge to step up and near the bottom edge to step
        // down.
        QTest::mouseClick(spin, Qt::LeftButton, {},
                          QPoint(spin->width() / 2, up ? 2 : spin->height() - 3));
    }

    LoanRecord loan;
    TestFrame frame;
    std::unique_ptr<EditVariablesDialog> dialog;
    // References into the frame's records of status values, help topics and the count of
    // interest-type notes.
    QList<int>& statuses = frame.Statuses;
    QList<int>& topics = frame.Topics;
    int& notes = frame.Notes;
};

} // namespace

class EditVariablesDialogTest final : public QObject {
    Q_OBJECT
  private slots:
    void showsTheLoanRedOnWhite();
    void fileValuesOutsideTheSpinsAreShownNotChanged();
    // Each _data slot supplies rows, and QtTest runs the slot of the same name once per row.
    void fieldChecksAtTheRangeEdges_data();
    void fieldChecksAtTheRangeEdges();
    void oneMistakeBringsOneBox();
    void spinsFollowAndFillTheirFields();
    void tabSkipsTheSpinsAndUpDownInTheFieldStepThem();
    void okWritesEveryFieldAndSetsModified();
    void okRefusesWhatTheChecksReject_data();
    void okRefusesWhatTheChecksReject();
    void cancelWritesNothing();
    void conflictNoteFollowsTheRule_data();
    void conflictNoteFollowsTheRule();
    void helpButtonAsksForItsTopic();
};

void EditVariablesDialogTest::showsTheLoanRedOnWhite() {
    Fixture f;
    f.loan.Description = "unused"; // shown values are those at creation
    QCOMPARE(f.dialog->objectName(), QString("EDIT"));
    QCOMPARE(f.dialog->windowTitle(), QString("Edit Variables"));
    // The default loan is 100000.00 at 10.25 for 30 years and 0 months; the years spin starts at
    // 30 and reaches 35, and the months spin reaches 11.
    QCOMPARE(f.control("420")->text(), QString("100000.00"));
    QCOMPARE(f.control("421")->text(), QString("10.25"));
    QCOMPARE(f.control("422")->text(), QString("30"));
    QCOMPARE(f.control("423")->text(), QString("0"));
    QCOMPARE(f.control<SpinButton>("447")->position(), 30);
    QCOMPARE(f.control<SpinButton>("447")->maximum(), 35);
    QCOMPARE(f.control<SpinButton>("448")->maximum(), 11);
    // Radio 110 and check box 109 start checked, and 108 unchecked.
    QVERIFY(f.control<QRadioButton>("110")->isChecked());
    QVERIFY(f.control<QCheckBox>("109")->isChecked());
    QVERIFY(!f.control<QCheckBox>("108")->isChecked());
    QCOMPARE(f.control("424")->text(), QString(" "));
    // The amount field and the first and last of the six name-and-address lines show red text on
    // white.
    for (const char* id : {"420", "425", "430"}) {
        QCOMPARE(f.control(id)->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(f.control(id)->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QCOMPARE(f.control<QRadioButton>("111")->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    // Labels name their fields, for the keyboard and for screen readers.
    QStringList named;
    // Only labels with a buddy count; the sorted list must name exactly the five fields, each with
    // its & shortcut.
    for (const QLabel* label : f.dialog->findChildren<QLabel*>()) {
        if (label->buddy()) {
            named << label->buddy()->objectName() + "=" + label->text();
        }
    }
    named.sort();
    QCOMPARE(named, (QStringList{"420=&Amount:", "421=&Interest Rate:", "422=&Number of Years:",
                                 "423=&Months:", "424=&Description:"}));
    // Opening the dialog reports status 21 alone; closing it adds 22, as the OK and Cancel tests
    // show.
    QCOMPARE(f.statuses, QList<int>{21});
}

void EditVariablesDialogTest::fileValuesOutsideTheSpinsAreShownNotChanged() {
    Fixture f;
    // The first dialog is dropped and a new one made, because the dialog reads the loan only when
    // it is created.
    f.dialog.reset();
    f.loan.Years = 40; // from a hand-edited file
    f.loan.Months = -2;
    f.dialog = std::make_unique<EditVariablesDialog>(f.loan, f.frame);
    f.dialog->show();
    QCOMPARE(f.control("422")->text(), QString("40"));
    QCOMPARE(f.control("423")->text(), QString("-2"));
    // The field shows 40 as the file holds it, while the spin stops at its maximum, 35.
    QCOMPARE(f.control<SpinButton>("447")->position(), 35);
    BoxAnswerer boxes({QMessageBox::Ok});
    QTest::mouseClick(f.dialog->okButton(), Qt::LeftButton);
    // OK refuses the years. Months −2 is also out of range, but only one box comes, for the first
    // field refused, and the loan keeps its values.
    QTRY_COMPARE(boxes.Texts, QStringList{"Years must be between 0 and 35 !"});
    QCOMPARE(f.loan.Years, 40);
    QVERIFY(!f.loan.Modified);
}

void EditVariablesDialogTest::fieldChecksAtTheRangeEdges_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted

    const QString amount = "Amount must be between $1,000.00 and $99,999,999.99 !";
    const QString rate = "Interest rate must be between 1.00% and 20.00% !";
    QTest::newRow("amount lowest") << "420"
                                   << "1000"
                                   << "";
    // Eleven characters, the full width the amount keeps.
    QTest::newRow("amount highest, kept whole") << "420"
                                                << "99999999.99"
                                                << "";
    QTest::newRow("amount a cent short") << "420"
                                         << "999.99" << amount;
    QTest::newRow("amount letters") << "420"
                                    << "lots" << amount;
    QTest::newRow("rate lowest") << "421"
                                 << "1"
                                 << "";
    QTest::newRow("rate highest") << "421"
                                  << "20"
                                  << "";
    QTest::newRow("rate below") << "421"
                                << "0.99" << rate;
    QTest::newRow("rate above") << "421"
                                << "20.01" << rate;
    // The field takes five characters, so 20.009 is typed as 20.00 and accepted.
    QTest::newRow("rate typed past five characters") << "421"
                                                     << "20.009"
                                                     << "";
    QTest::newRow("years highest") << "422"
                                   << "35"
                                   << "";
    QTest::newRow("years above") << "422"
                                 << "36"
                                 << "Years must be between 0 and 35 !";
    QTest::newRow("years negative") << "422"
                                    << "-1"
                                    << "Years must be between 0 and 35 !";
    QTest::newRow("years letters") << "422"
                                   << "abc"
                                   << "Years must be between 0 and 35 !";
    QTest::newRow("years not whole") << "422"
                                     << "3.5"
                                     << "Years must be between 0 and 35 !";
    QTest::newRow("years blank") << "422"
                                 << ""
                                 << "Years must be between 0 and 35 !";
    QTest::newRow("months letters") << "423"
                                    << "x"
                                    << "Months must be between 0 and 11 !";
    // The comma ends the number at 1500, which on its own would pass; text that is read only in
    // part is refused as a whole.
    QTest::newRow("amount read only in part") << "420"
                                              << "1500,00" << amount;
    QTest::newRow("months highest") << "423"
                                    << "11"
                                    << "";
    QTest::newRow("months above") << "423"
                                  << "12"
                                  << "Months must be between 0 and 11 !";
}

void EditVariablesDialogTest::fieldChecksAtTheRangeEdges() {
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Fixture f;
    QLineEdit* field = f.control(id.toLatin1().constData());
    BoxAnswerer boxes({QMessageBox::Ok});
    f.typeAndLeave(id.toLatin1().constData(), typed);
    if (message.isEmpty()) {
        // Waits long enough for a box that must not come, then checks that the focus has moved on.
        QTest::qWait(100);
        QVERIFY(boxes.Texts.isEmpty());
        QVERIFY(QApplication::focusWidget() != field);
        // What is typed is what the field keeps: the rate field takes five characters.
        QCOMPARE(field->text(), typed.left(field->maxLength()));
    } else {
        QTRY_COMPARE(boxes.Texts, QStringList{message});
        QCOMPARE(boxes.Captions, QStringList{"Error"});
        // On a refusal the box is captioned Error and the focus returns to the field.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), typed); // the rejected text stays for the user to correct
    }
    // Leaving a field checks it but writes nothing to the loan.
    QVERIFY(!f.loan.Modified);
}

void EditVariablesDialogTest::oneMistakeBringsOneBox() {
    Fixture f;
    // setText puts an out-of-range rate in place without leaving any field, so no check runs for
    // it here.
    f.control("421")->setText("300");
    BoxAnswerer boxes({QMessageBox::Ok});
    // Tab goes to the rate, itself out of range; going back to the amount does not check it.
    f.typeAndLeave("420", "5");
    QTRY_COMPARE(QApplication::focusWidget(), f.control("420"));
    // Time for a second box, which must not appear.
    QTest::qWait(100);
    QCOMPARE(boxes.Texts, QStringList{"Amount must be between $1,000.00 and $99,999,999.99 !"});
    QCOMPARE(QApplication::focusWidget(), f.control("420"));
}

void EditVariablesDialogTest::spinsFollowAndFillTheirFields() {
    Fixture f;
    auto* years = f.control<SpinButton>("447");
    auto* months = f.control<SpinButton>("448");
    f.clickSpin("447", true);
    // A spin click writes its new position into its field, 30 up to 31.
    QCOMPARE(f.control("422")->text(), QString("31"));
    f.clickSpin("448", false); // already at 0
    QCOMPARE(f.control("423")->text(), QString("0"));
    f.clickSpin("448", true);
    QCOMPARE(f.control("423")->text(), QString("1"));

    // The spin takes the number read on leaving, so its next step starts there.
    f.typeAndLeave("422", "12");
    QTRY_COMPARE(years->position(), 12);
    f.clickSpin("447", true);
    QCOMPARE(f.control("422")->text(), QString("13"));

    // A rejected number still moves the spin, as far as its range goes.
    BoxAnswerer boxes({QMessageBox::Ok});
    f.typeAndLeave("423", "14");
    QTRY_COMPARE(boxes.Texts.size(), 1);
    QCOMPARE(months->position(), 11);
    QTRY_COMPARE(QApplication::focusWidget(), f.control("423"));
    // The field keeps the refused 14 for the user to correct; only the spin is held to its range.
    QCOMPARE(f.control("423")->text(), QString("14"));
}

// Each value is one stop of the Tab order, where the focus shows; its spin is worked from it.
void EditVariablesDialogTest::tabSkipsTheSpinsAndUpDownInTheFieldStepThem() {
    Fixture f;
    QLineEdit* years = f.control("422");
    QLineEdit* months = f.control("423");
    years->setFocus();
    QTRY_VERIFY(years->hasFocus());
    // Tab goes from years straight to months and then to the description, 424, passing over both
    // spins.
    QTest::keyClick(years, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), months);
    QTest::keyClick(months, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), f.control("424"));

    // Keys are sent to the months field directly while the focus is on 424: Up twice from 0 gives
    // 2, and Down gives 1.
    QTest::keyClick(months, Qt::Key_Up);
    QTest::keyClick(months, Qt::Key_Up);
    QCOMPARE(months->text(), QString("2"));
    QTest::keyClick(months, Qt::Key_Down);
    QCOMPARE(months->text(), QString("1"));
    years->selectAll();
    QTest::keyClicks(years, "12");
    QTest::keyClick(years, Qt::Key_Up); // from the number typed
    QCOMPARE(years->text(), QString("13"));
    // Stepping from the field also moves the spin to the new number.
    QCOMPARE(f.control<SpinButton>("447")->position(), 13);
}

void EditVariablesDialogTest::okWritesEveryFieldAndSetsModified() {
    Fixture f;
    // setText fills fields without leaving them, so only OK's own checks run.
    f.control("420")->setText("2500.50");
    f.control("421")->setText("7.5");
    f.control("422")->setText("12");
    f.control("423")->setText("6");
    f.control<QRadioButton>("111")->setChecked(true);
    f.control<QCheckBox>("108")->setChecked(true);
    f.control<QCheckBox>("109")->setChecked(false);
    f.control("424")->clear();
    QTest::keyClicks(f.control("424"), QString(40, 'd')); // the field holds 30
    const char* lines[] = {"425", "426", "427", "428", "429", "430"};
    for (const char* id : lines) {
        f.control(id)->setText(QString("line %1").arg(id));
    }
    QTest::mouseClick(f.dialog->okButton(), Qt::LeftButton);

    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    QVERIFY(f.loan.Modified);
    // The rate text is stored as typed, 7.5, not padded to two decimals.
    QCOMPARE(f.loan.AmountText, std::string("2500.50"));
    QCOMPARE(f.loan.Amount, 2500.50);
    QCOMPARE(f.loan.IntrateText, std::string("7.5"));
    QCOMPARE(f.loan.Intrate, 7.5);
    QCOMPARE(f.loan.Years, 12);
    QCOMPARE(f.loan.Months, 6);
    QCOMPARE(f.loan.Intsw, SwitchNo);
    QCOMPARE(f.loan.Bfsw, SwitchYes);
    QCOMPARE(f.loan.Descsw, SwitchNo);
    QCOMPARE(f.loan.Description, std::string(30, 'd'));
    QCOMPARE(f.loan.Bname, std::string("line 425"));
    QCOMPARE(f.loan.Bcity, std::string("line 427"));
    QCOMPARE(f.loan.Fadd, std::string("line 429"));
    QCOMPARE(f.loan.Fcity, std::string("line 430"));
    QCOMPARE(f.statuses, (QList<int>{21, 22}));
    QCOMPARE(f.notes, 1); // Rule-of-78 over 12 years
}

// Each row makes one field fail OK's check, with the same message that field's check shows on
// leaving.
void EditVariablesDialogTest::okRefusesWhatTheChecksReject_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("amount 0") << "420"
                              << "0"
                              << "Amount must be between $1,000.00 and "
                                 "$99,999,999.99 !";
    QTest::newRow("rate 300") << "421"
                              << "300"
                              << "Interest rate must be between 1.00% and "
                                 "20.00% !";
    QTest::newRow("years 99") << "422"
                              << "99"
                              << "Years must be between 0 and 35 !";
    QTest::newRow("months 12") << "423"
                               << "12"
                               << "Months must be between 0 and 11 !";
    QTest::newRow("years abc") << "422"
                               << "abc"
                               << "Years must be between 0 and 35 !";
    // With Months at 0 the term has no payment: refused at Years, where the user fixes it.
    QTest::newRow("years 0, months 0") << "422"
                                       << "0"
                                       << "The term must have at least one payment: Years "
                                          "and Months cannot both be 0 !";
}

void EditVariablesDialogTest::okRefusesWhatTheChecksReject() {
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Fixture f;
    // Stored keys taken before, to prove that the refused OK wrote none.
    const QStringList before = StoredKeys(f.loan);
    QLineEdit* field = f.control(id.toLatin1().constData());
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, typed);
    BoxAnswerer boxes({QMessageBox::Ok});
    // Enter in the field reaches OK without the field losing the focus.
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(boxes.Texts, QStringList{message});
    // The box sends the focus back to the refused field, and the dialog stays open.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(StoredKeys(f.loan), before);
    QVERIFY(!f.loan.Modified);
    // A refused OK brings no interest-type note.
    QCOMPARE(f.notes, 0);

    // Corrected, OK goes through.
    field->selectAll();
    // Typing 5 replaces the bad value. The amount is set to 5000 because in the amount row that 5
    // would itself be below 1,000.
    QTest::keyClicks(field, "5");
    f.control("420")->setText("5000");
    // Enter again: the corrected OK closes the dialog without a second box.
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!f.dialog->isVisible());
    QVERIFY(f.loan.Modified);
    QCOMPARE(boxes.Texts.size(), 1);
}

void EditVariablesDialogTest::cancelWritesNothing() {
    Fixture f;
    const QStringList before = StoredKeys(f.loan);
    BoxAnswerer boxes({QMessageBox::Ok});
    // Changes to the rate, the description, two name lines, the interest type, a check box and the
    // years spin must all be dropped.
    for (const char* id : {"421", "424", "425", "430"}) {
        f.control(id)->setText("12");
    }
    f.control<QRadioButton>("111")->setChecked(true);
    f.control<QCheckBox>("108")->setChecked(true);
    f.clickSpin("447", false);
    // Leaving a rejected amount for Cancel does not hold the user back.
    f.control("420")->setFocus();
    QTRY_VERIFY(f.control("420")->hasFocus());
    f.control("420")->setText("5");
    // Cancel closes without checking the amount left at 5: no box appears, even after a short
    // wait.
    QTest::mouseClick(f.dialog->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!f.dialog->isVisible());
    QTest::qWait(50);
    QVERIFY(boxes.Texts.isEmpty());
    // Result Rejected, stored keys unchanged and Modified false, while the statuses record 21 and
    // 22 as they do after OK.
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(StoredKeys(f.loan), before);
    QVERIFY(!f.loan.Modified);
    QCOMPARE(f.statuses, (QList<int>{21, 22}));

    // The title bar's Close is Cancel too.
    Fixture g;
    g.control("420")->setText("2000");
    // close() sends the same close event as the title bar's button, and the amount typed stays out
    // of the loan.
    g.dialog->close();
    QCOMPARE(g.loan.AmountText, std::string("100000.00"));
    QVERIFY(!g.loan.Modified);
}

void EditVariablesDialogTest::conflictNoteFollowsTheRule_data() {
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("months");
    QTest::addColumn<int>("notes");
    // Only whole years count: 6 years 11 months still brings the note under simple interest, and
    // none under Rule-of-78.
    QTest::newRow("simple, 6 years") << true << "6"
                                     << "0" << 1;
    QTest::newRow("simple, 6 years 11 months") << true << "6"
                                               << "11" << 1;
    QTest::newRow("simple, 7 years") << true << "7"
                                     << "0" << 0;
    QTest::newRow("Rule-of-78, 7 years") << false << "7"
                                         << "0" << 1;
    QTest::newRow("Rule-of-78, 6 years 11 months") << false << "6"
                                                   << "11" << 0;
}

void EditVariablesDialogTest::conflictNoteFollowsTheRule() {
    QFETCH(bool, simple);
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(int, notes);
    Fixture f;
    // Radio 110 picks simple interest and 111 picks Rule-of-78.
    f.control<QRadioButton>(simple ? "110" : "111")->setChecked(true);
    f.control("422")->setText(years);
    f.control("423")->setText(months);
    // The amount and rate keep their valid defaults, so OK closes the dialog and the note count
    // depends on the rule alone.
    QTest::mouseClick(f.dialog->okButton(), Qt::LeftButton);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.notes, notes);
}

void EditVariablesDialogTest::helpButtonAsksForItsTopic() {
    Fixture f;
    QTest::mouseClick(f.dialog->helpButton(), Qt::LeftButton);
    // The help button records topic 10000 and leaves the dialog open.
    QCOMPARE(f.topics, QList<int>{10000});
    QVERIFY(f.dialog->isVisible());
}

// QTEST_MAIN builds the QApplication and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(EditVariablesDialogTest)
#include "EditVariablesDialogTest.moc"
