// The loan dialogs inside the frame: single instances behind the Edit commands, F1 in any
// dialog opening that dialog's topic, and the interest-type note, which the next key or click
// closes without passing it on.
#include "shell/gui/LoanDialogs.h"
#include "engine/LoanRecord.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/NoteWindow.h"
#include "shell/platform/DialogHelpFilter.h"
#include "shell/platform/HelpViewer.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct Fixture {
    Fixture() {
        FrameServices services{std::make_shared<ScriptedChooser>(),
                               OutsidePrograms({}, "/nonexistent", "none"), pages.path()};
        frame = std::make_unique<FrameWindow>(loan, services);
        InstallLoanDialogs(*frame, loan);
        frame->resize(800, 600);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    QWidget* open(int command) {
        frame->runCommand(command);
        QWidget* dialog = frame->dialogs().dialog(command);
        if (dialog &&
            !QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            qWarning("dialog %d did not become active", command);
            return nullptr;
        }
        return dialog;
    }

    NoteWindow* note() const {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<NoteWindow*>(widget); found && found->isVisible()) {
                return found;
            }
        }
        return nullptr;
    }

    PrivateConfig config;
    QTemporaryDir pages;
    LoanRecord loan;
    std::unique_ptr<FrameWindow> frame;
};

} // namespace

class LoanDialogsTest final : public QObject {
    Q_OBJECT
  private slots:
    void editCommandsOpenSingleDialogs();
    void dialogsOpenCentredOverTheClientArea();
    void f1OpensTheTopicOfTheDialogItIsIn_data();
    void f1OpensTheTopicOfTheDialogItIsIn();
    void f1StopsAtTheWindowItIsIn();
    void conflictNoteShowsAfterOk();
    void notePaintsFrameTextsAndShadow();
    void noteClosesOnAKeyWhichGoesNoFurther();
    void noteClosesOnAClickWhichGoesNoFurther();
};

void LoanDialogsTest::editCommandsOpenSingleDialogs() {
    Fixture f;
    for (int command : {2050, 2100}) {
        QVERIFY(f.frame->isCommandEnabled(command));
        QWidget* first = f.open(command);
        QVERIFY(first);
        QCOMPARE(first->objectName(), QString(command == 2050 ? "EDIT" : "PARAM"));
        QCOMPARE(first->parentWidget(), f.frame.get());
        f.frame->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f.frame.get());
        // A second command gives the open dialog the focus instead of making another.
        QCOMPARE(f.open(command), first);
        QPointer<QWidget> closing = first;
        static_cast<QDialog*>(first)->reject();
        QTRY_VERIFY(!closing);
        QVERIFY(f.open(command) != nullptr);
    }
    QCOMPARE(f.frame->findChildren<QDialog*>("EDIT").size(), 1);
    QCOMPARE(f.frame->findChildren<QDialog*>("PARAM").size(), 1);
}

void LoanDialogsTest::dialogsOpenCentredOverTheClientArea() {
    Fixture f;
    const QWidget* client = f.frame->centralWidget();
    const QPoint centre = client->mapToGlobal(QPoint(client->width() / 2, client->height() / 2));
    for (int command : {2050, 2100}) {
        QWidget* dialog = f.open(command);
        QVERIFY(dialog);
        QVERIFY((dialog->frameGeometry().center() - centre).manhattanLength() <= 2);
    }
}

void LoanDialogsTest::f1OpensTheTopicOfTheDialogItIsIn_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("topic");
    QTest::newRow("Edit Variables, amount") << 2050 << "420" << 10000;
    QTest::newRow("Edit Variables, a By line") << 2050 << "426" << 10000;
    QTest::newRow("Parameters, first payment date") << 2100 << "467" << 14000;
    QTest::newRow("Parameters, start year") << 2100 << "440" << 14000;
}

void LoanDialogsTest::f1OpensTheTopicOfTheDialogItIsIn() {
    QFETCH(int, command);
    QFETCH(QString, control);
    QFETCH(int, topic);
    Fixture f;
    QWidget* dialog = f.open(command);
    auto* field = dialog->findChild<QLineEdit*>(control);
    QVERIFY(field);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    const QString before = field->text();
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(f.frame->helpViewer());
    QCOMPARE(f.frame->helpViewer()->shownTopic(), topic);
    QCOMPARE(field->text(), before);
    // The Help button opens the same page.
    f.frame->helpViewer()->showContents();
    QTest::mouseClick(dialog->findChild<QPushButton*>("998"), Qt::LeftButton);
    QCOMPARE(f.frame->helpViewer()->shownTopic(), topic);
}

void LoanDialogsTest::f1StopsAtTheWindowItIsIn() {
    QWidget dialog;
    DialogHelpFilter::SetTopic(&dialog, 14000);
    auto* field = new QLineEdit(&dialog);
    QWidget box(&dialog, Qt::Dialog); // a message box over the dialog
    auto* boxButton = new QPushButton(&box);
    QCOMPARE(DialogHelpFilter::TopicFor(field), 14000);
    QCOMPARE(DialogHelpFilter::TopicFor(boxButton), 0);
    // A panel inside a window may name a topic of its own.
    auto* panel = new QWidget(&dialog);
    DialogHelpFilter::SetTopic(panel, 17000);
    QCOMPARE(DialogHelpFilter::TopicFor(new QLineEdit(panel)), 17000);

    QList<int> opened;
    DialogHelpFilter filter([&opened](int topic) { opened << topic; }, nullptr);
    dialog.show();
    dialog.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_F1);
    QCOMPARE(opened, QList<int>{14000}); // once, though the key would travel up to the dialog
}

void LoanDialogsTest::conflictNoteShowsAfterOk() {
    Fixture f;
    QWidget* dialog = f.open(2050);
    dialog->findChild<QLineEdit*>("422")->setText("5");
    QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
    QTRY_VERIFY(f.note());
    NoteWindow* note = f.note();
    QCOMPARE(note->objectName(), QString("ropopup"));
    QCOMPARE(note->title(), QString("Interest Type Conflict?"));
    QVERIFY(note->text().startsWith("The combination of loan duration(years)"));
    QCOMPARE(note->size(), NoteWindow::NoteSize);
    // Centred on the frame's client area.
    const QWidget* client = f.frame->centralWidget();
    const QPoint centre = client->mapToGlobal(QPoint(client->width() / 2, client->height() / 2));
    QCOMPARE(note->geometry().topLeft(), centre - QPoint(200, 65));
    QCOMPARE(f.loan.Years, 5);
    QVERIFY(f.loan.Modified);
    QTest::keyClick(note, Qt::Key_Escape);
    QTRY_VERIFY(!f.note());
}

void LoanDialogsTest::notePaintsFrameTextsAndShadow() {
    Fixture f;
    QPointer<NoteWindow> note = NoteWindow::Show(f.frame.get(), 800, 801);
    QTRY_VERIFY(note && note->isVisible());
    const QImage picture = note->grab().toImage();
    const int w = picture.width();
    const int h = picture.height();
    const QRgb behind = f.frame->mdiArea()->background().color().rgb();
    QCOMPARE(picture.pixelColor(1, 1), QColor(255, 0, 0));          // the frame
    QCOMPARE(picture.pixelColor(w / 2, h - 14), QColor(Qt::white)); // inside it
    // The shadow: every other pixel black, the others what lies behind the note.
    const QColor a = picture.pixelColor(w - 6, h / 2);
    const QColor b = picture.pixelColor(w - 5, h / 2);
    QVERIFY((a == Qt::black) != (b == Qt::black));
    QCOMPARE((a == Qt::black ? b : a).rgb(), behind);
    QCOMPARE(picture.pixelColor(w - 6, h / 2 + 1) == Qt::black, b == Qt::black);
    // Left of the bottom shadow and above the right one the note lets the frame show.
    QCOMPARE(picture.pixel(4, h - 4), behind);
    QCOMPARE(picture.pixel(w - 4, 4), behind);
    // The title in blue, the text in black.
    bool blue = false;
    bool black = false;
    for (int y = 2; y < h - 14; ++y) {
        for (int x = 2; x < w - 14; ++x) {
            const QColor c = picture.pixelColor(x, y);
            blue = blue || (c.blue() > 200 && c.red() < 80 && c.green() < 80);
            black = black || c == Qt::black;
        }
    }
    QVERIFY(blue);
    QVERIFY(black);
    note->close();
}

void LoanDialogsTest::noteClosesOnAKeyWhichGoesNoFurther() {
    Fixture f;
    QWidget* dialog = f.open(2050);
    auto* amount = dialog->findChild<QLineEdit*>("420");
    amount->setFocus();
    QTRY_VERIFY(amount->hasFocus());
    const QString before = amount->text();
    QPointer<NoteWindow> note = NoteWindow::Show(f.frame.get(), 800, 801);
    QTRY_VERIFY(note && note->isVisible());
    // The key reaches the note, not the field that had the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QTRY_VERIFY(!note);
    QCOMPARE(amount->text(), before);
}

void LoanDialogsTest::noteClosesOnAClickWhichGoesNoFurther() {
    Fixture f;
    auto* behind = new QPushButton("behind", f.frame->mdiArea());
    behind->setGeometry(10, 10, 120, 30);
    behind->show();
    QSignalSpy clicked(behind, &QPushButton::clicked);

    // A click inside the note closes it.
    QPointer<NoteWindow> note = NoteWindow::Show(f.frame.get(), 800, 801);
    QTRY_VERIFY(note && note->isVisible());
    QTest::mouseClick(note.data(), Qt::LeftButton, {}, QPoint(100, 50));
    QTRY_VERIFY(!note);

    // A click elsewhere closes it too, and the button under the click is not pressed. The
    // click goes to the frame's window as the windowing system would send it.
    const QPoint onButton = behind->mapTo(f.frame.get(), behind->rect().center());
    note = NoteWindow::Show(f.frame.get(), 800, 801);
    QTRY_VERIFY(note && note->isVisible());
    QTest::mouseClick(f.frame->windowHandle(), Qt::LeftButton, {}, onButton);
    QTRY_VERIFY(!note);
    QTest::qWait(50);
    QCOMPARE(clicked.size(), 0);
    // With the note gone the next click works as usual.
    QTest::mouseClick(f.frame->windowHandle(), Qt::LeftButton, {}, onButton);
    QTRY_COMPARE(clicked.size(), 1);
}

QTEST_MAIN(LoanDialogsTest)
#include "LoanDialogsTest.moc"
