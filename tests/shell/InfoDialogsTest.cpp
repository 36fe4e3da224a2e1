// PC Status, About and the contact dialog inside the frame: single instances behind their
// commands, the machine's facts as the system itself reports them, their colours and sizes,
// their help topics and status texts, and About's More... path to the modal contact dialog.
#include "shell/gui/InfoDialogs.h"
#include "engine/LoanRecord.h"
#include "resources/QuorvaStrings.h"
#include "shell/PcStatusTexts.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/StatusLine.h"
#include "shell/gui/ToolBar.h"
#include "shell/platform/HelpViewer.h"
#include "shell/platform/PictureButton.h"
#include "tests/shell/FakeMachine.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTest>
#include <QTextCursor>
#include <QVersionNumber>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Builds a shown frame window around a fresh loan record, with help pages written to a temporary
// folder and the info dialogs installed, so each test starts from its own frame. The members are
// destroyed in reverse order of declaration, so the frame goes before the loan it was built with
// and before the pages folder.
struct Fixture {
    // The running system unless a machine is given.
    explicit Fixture(const MachineSource* machine = nullptr) {
        // These are the pages the frame opens: the index, and the 16000 and 18000 topics that the
        // F1 rows below expect from About and PC Status.
        for (const char* page : {"index.html", "16000.html", "18000.html"}) {
            QFile file(pages.filePath(page));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<p>page</p>");
        }
        loan.SectionName = "Quorvane";
        FrameServices services{std::make_shared<ScriptedChooser>(),
                               OutsidePrograms({}, "/nonexistent", "none"), pages.path()};
        frame = std::make_unique<FrameWindow>(loan, services);
        if (machine) {
            // A given machine replaces the running system as the source of every PC Status figure,
            // so the expected values can be exact.
            InstallInfoDialogs(*frame, loan, *machine);
        } else {
            InstallInfoDialogs(*frame, loan);
        }
        frame->resize(800, 600);
        frame->show();
        // Later checks compare QApplication::activeWindow(), which only works once the frame is
        // really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    // Runs the command, then looks up the dialog the frame has registered under that command
    // number and waits until it is the active window. It returns null, without waiting, when
    // nothing is registered. It also returns null after a timeout, so the caller's QVERIFY fails
    // instead of testing a dialog that never got focus.
    QDialog* open(int command) {
        frame->runCommand(command);
        auto* dialog = qobject_cast<QDialog*>(frame->dialogs().dialog(command));
        if (dialog &&
            !QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            qWarning("dialog %d did not become active", command);
            return nullptr;
        }
        return dialog;
    }

    QString status() const { return frame->statusLine()->text(); }
    // 0 stands for "no help shown", whether or not a help viewer exists. The contact dialog test
    // relies on this.
    int helpTopic() const { return frame->helpViewer() ? frame->helpViewer()->shownTopic() : 0; }

    PrivateConfig config;
    QTemporaryDir pages;
    LoanRecord loan;
    std::unique_ptr<FrameWindow> frame;
};

// Tries a label, then a line edit, then a plain text box with that object name. A missing control
// gives a marker text that matches no expected value, so the failed QCOMPARE names the id.
QString Shown(QWidget* dialog, const char* id) {
    if (auto* label = Find<QLabel>(dialog, id)) {
        return label->text();
    }
    if (auto* edit = Find<QLineEdit>(dialog, id)) {
        return edit->text();
    }
    if (auto* box = Find<QPlainTextEdit>(dialog, id)) {
        return box->toPlainText();
    }
    return QStringLiteral("<no control %1>").arg(id);
}

// The caption label whose buddy is control `id`: what a screen reader names it by.
QString Caption(QWidget* dialog, const char* id) {
    // If no widget has that id, `control` is null and no label matches, so the result is empty.
    QWidget* control = dialog->findChild<QWidget*>(id);
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (control && label->buddy() == control) {
            return label->text();
        }
    }
    return {};
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString FileText(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty string, which then fails the regular expression matches
    // that follow.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "%d.%d" of the first two numbers of a version.
QString MajorMinor(const QString& version) {
    // "6.12.9-amd64" parses as 6.12.9, stopping at the '-', so the result is "6.12". The fake
    // machine's kernel field expects exactly that.
    const QVersionNumber number = QVersionNumber::fromString(version);
    return QStringLiteral("%1.%2").arg(number.majorVersion()).arg(number.minorVersion());
}

// A machine with today's sizes: a long processor name, a deep working folder and four disks,
// one of them past 2 TiB and one past 100 TB.
FakeMachine BigMachine() {
    FakeMachine machine;
    machine.Files["/proc/cpuinfo"] =
        "model name\t: AMD Ryzen Threadripper PRO 7995WX 96-Cores with a very long name\n";
    // The dialog shows MemTotal in kilobytes with a K suffix, so this gives "1056561152K" as
    // Standard Memory and "987654321K" as Free Memory.
    machine.Files["/proc/meminfo"] = "MemTotal: 1056561152 kB\nMemAvailable: 987654321 kB\n";
    machine.Files["/proc/sys/kernel/osrelease"] = "6.12.9-amd64\n";
    // No "flags" line is given in this machine's cpuinfo, so Coprocessor is expected as "NO ".
    machine.Files["/proc/filesystems"] = "nodev\tproc\n\text4\n\txfs\n";
    machine.Files["/proc/self/mountinfo"] =
        "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "2 1 0:5 / /proc rw - proc proc rw\n"
        "3 1 8:2 / /home rw - ext4 /dev/sda2 rw\n"
        "4 1 8:3 / /srv/archive/array-of-many-disks rw - xfs /dev/md0 rw\n"
        "5 1 8:4 / /mnt/full rw - ext4 /dev/sdb1 rw\n";
    machine.Spaces["/"] = {536870912, 1048577, 4096};
    machine.Spaces["/home"] = {2147483648ull, 1073741824ull, 4096};
    machine.Spaces["/srv/archive/array-of-many-disks"] = {30517578125ull, 12207031250ull, 4096};
    machine.Spaces["/mnt/full"] = {244190646, 0, 4096};
    machine.Environment["PATH"] = "/usr/local/bin:/usr/bin:/bin:/usr/games";
    // Adjacent literals join into one path; it is long enough that the folder label must wrap.
    machine.WorkingFolder = "/home/someone/Documents/Finance/Loans/2024/house-and-car/quorvane-"
                            "files/with/a/very/deep/folder/structure";
    return machine;
}

} // namespace

class InfoDialogsTest final : public QObject {
    Q_OBJECT
  private slots:
    void commandsOpenSingleDialogs();
    void pcStatusShowsTheRunningSystem();
    void pcStatusShowsEveryFieldInItsPlace();
    void pcStatusFitsTodaysFigures();
    void f1AndHelpOpenTheDialogsTopics_data();
    void f1AndHelpOpenTheDialogsTopics();
    void statusTextWhileOpenBlankOnceClosed();
    void aboutShowsVersionAndCompileDay();
    void moreReplacesAboutWithTheModalContactDialog();
};

// For each command, the test checks four things. The dialog is a modeless child of the frame. A
// second run of the command brings back the same object. Closing it destroys it. Afterwards the
// frame forgets it.
void InfoDialogsTest::commandsOpenSingleDialogs() {
    Fixture f;
    InstallToolBar(*f.frame);
    for (int command : {3200, 5150}) {
        QVERIFY(f.frame->isCommandEnabled(command));
        QDialog* first = f.open(command);
        QVERIFY(first);
        QCOMPARE(first->objectName(), QString(command == 3200 ? "MACHTAB" : "ABOUT"));
        QCOMPARE(first->windowTitle(), QString(command == 3200 ? "PC Status" : "About Quorvane"));
        QCOMPARE(first->parentWidget(), f.frame.get());
        QVERIFY(!first->isModal());
        // The frame is made active again first, so the second open must actively re-activate the
        // existing dialog, not just find it still focused.
        f.frame->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f.frame.get());
        QCOMPARE(f.open(command), first);
        QPointer<QDialog> closing = first;
        closing->close();
        // Closing destroys the dialog some time after close() returns, so this polls until the
        // QPointer turns null.
        QTRY_VERIFY(!closing);
        QVERIFY(!f.frame->dialogs().dialog(command));
    }
    // The tool bar's PC Status button is the menu item's.
    PictureButton* button = f.frame->findChild<PictureButton*>("309");
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // A click on the tool bar button has the same effect as the menu command: a PC Status dialog
    // becomes registered.
    QVERIFY(f.frame->dialogs().dialog(3200));
}

void InfoDialogsTest::pcStatusShowsTheRunningSystem() {
    Fixture f;
    QDialog* dialog = f.open(3200);
    QVERIFY(dialog);

    const QString meminfo = FileText("/proc/meminfo");
    const auto total =
        QRegularExpression(R"(^MemTotal:\s+(\d+) kB$)", QRegularExpression::MultilineOption)
            .match(meminfo);
    QVERIFY(total.hasMatch());
    QCOMPARE(Shown(dialog, "406"), total.captured(1) + "K");
    // Free memory moves while the test runs: a figure in kilobytes, no more than the total.
    const auto free = QRegularExpression(R"(^ *(\d+)K$)").match(Shown(dialog, "418"));
    QVERIFY2(free.hasMatch(), qPrintable(Shown(dialog, "418")));
    QVERIFY(free.captured(1).toULongLong() <= total.captured(1).toULongLong());

    const QString cpuinfo = FileText("/proc/cpuinfo");
    const auto model =
        QRegularExpression(R"(^model name\s*: (.*)$)", QRegularExpression::MultilineOption)
            .match(cpuinfo);
    // These checks are skipped when cpuinfo has no such line, since nothing can be compared.
    if (model.hasMatch()) {
        QCOMPARE(Shown(dialog, "405"), model.captured(1).simplified());
    }
    const auto flags = QRegularExpression(R"(^flags\s*:(.*)$)", QRegularExpression::MultilineOption)
                           .match(cpuinfo);
    if (flags.hasMatch()) {
        // "NO " keeps its trailing space, so both answers are three characters wide.
        QCOMPARE(Shown(dialog, "416"),
                 flags.captured(1).split(' ').contains("fpu") ? QString("YES") : QString("NO "));
    }
    QCOMPARE(Shown(dialog, "409"), MajorMinor(QSysInfo::kernelVersion()));
    QCOMPARE(Shown(dialog, "415"), MajorMinor(qVersion()));
    // Each mountinfo line is one mount, so the newline count is the expected figure.
    QCOMPARE(Shown(dialog, "410"), QString::number(FileText("/proc/self/mountinfo").count('\n')));
    QCOMPARE(Shown(dialog, "411"), QDir::currentPath());
    QCOMPARE(Shown(dialog, "412"), QString::fromLocal8Bit(qgetenv("PATH")));

    // The file system the test runs in is on its own line, with the size statvfs gives.
    const QStorageInfo here(QDir::currentPath());
    const QStringList lines = Shown(dialog, "413").split('\n');
    // SectionSkipEmpty lets column padding of several spaces still split the line into words. The
    // matching line is the one whose first word is the root of the file system holding the current
    // folder.
    const auto line = std::find_if(lines.begin(), lines.end(), [&here](const QString& text) {
        return text.section(' ', 0, 0, QString::SectionSkipEmpty) == here.rootPath();
    });
    QVERIFY2(line != lines.end(), qPrintable(Shown(dialog, "413")));
    // The second word must equal QStorageInfo's total bytes, which is the same statvfs figure the
    // dialog reports.
    QCOMPARE(line->section(' ', 1, 1, QString::SectionSkipEmpty).toLongLong(), here.bytesTotal());
}

void InfoDialogsTest::pcStatusShowsEveryFieldInItsPlace() {
    const FakeMachine machine = BigMachine();
    Fixture f(&machine);
    QDialog* dialog = f.open(3200);
    QVERIFY(dialog);
    // Fields whose text depends on the toolkit or on formatting are taken from GatherPcStatus
    // itself, so only the fixed figures are written out here.
    const PcStatusTexts texts = GatherPcStatus(machine, qVersion());
    // Each field under its label, in order.
    const struct {
        const char* Id;
        const char* Caption;
        std::string Value;
    } fields[] = {
        {"405", "Machine Type:", texts.MachineType},
        {"406", "Standard Memory:", "1056561152K"},
        {"418", "Free Memory:", "987654321K"},
        {"407", "Parallel Ports:", "0"},
        {"408", "Serial Ports:", "0"},
        {"416", "Coprocessor:", "NO "},
        {"414", "Game Port:", "NO "},
        {"409", "Kernel Version:", "6.12"},
        {"415", "Qt Version:", texts.ToolkitVersion},
        {"410", "Mounted File Systems:", "5"},
        {"411", "Current Folder:", machine.WorkingFolder},
        {"412", "Current Path:", "/usr/local/bin:/usr/bin:/bin:/usr/games"},
        {"413", texts.Disks.Heading.c_str(),
         texts.Disks.Text.substr(0, texts.Disks.Text.size() - 1)},
    };
    // Starting below 0 lets the first field sit at the dialog's top, while each later field must
    // lie strictly lower than the one before.
    int previousTop = -1;
    for (const auto& field : fields) {
        QCOMPARE(Shown(dialog, field.Id), Text(field.Value));
        QCOMPARE(Caption(dialog, field.Id), QString(field.Caption));
        // mapTo with an origin point gives the control's top edge in dialog coordinates.
        const int top = dialog->findChild<QWidget*>(field.Id)->mapTo(dialog, QPoint()).y();
        QVERIFY2(top > previousTop, field.Id);
        previousTop = top;
    }

    // The path in red and the disks in blue, both on white.
    const QPalette path = Find<QLineEdit>(dialog, "412")->palette();
    QCOMPARE(path.color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(path.color(QPalette::Base), QColor(Qt::white));
    QVERIFY(Find<QLineEdit>(dialog, "412")->isReadOnly());
    const QPalette disks = Find<QPlainTextEdit>(dialog, "413")->palette();
    QCOMPARE(disks.color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(disks.color(QPalette::Base), QColor(Qt::white));
}

void InfoDialogsTest::pcStatusFitsTodaysFigures() {
    const FakeMachine machine = BigMachine();
    Fixture f(&machine);
    QDialog* dialog = f.open(3200);
    QVERIFY(dialog);
    // The whole disk table shows without scrolling sideways, and its heading starts where its
    // lines do, so the column names (in the same fixed-pitch font) stand over their columns.
    auto* disks = Find<QPlainTextEdit>(dialog, "413");
    // A maximum of 0 means the horizontal scroll bar has no range, so no line is wider than the
    // box.
    QCOMPARE(disks->horizontalScrollBar()->maximum(), 0);
    QLabel* heading = nullptr;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        // Keeps the last label whose buddy is the disk box, or null if there is none.
        heading = label->buddy() == disks ? label : heading;
    }
    QVERIFY(heading);
    QCOMPARE(heading->font(), disks->font());
    // The text starts at the label's contents rectangle plus its indent. That is where the
    // heading's first column name begins.
    const int headingStart =
        heading->mapTo(dialog, QPoint(heading->contentsRect().left() + heading->indent(), 0)).x();
    // A cursor at the start of the document gives the first character's rectangle in viewport
    // coordinates, mapped next to dialog coordinates. A one-pixel difference is tolerated for
    // rounding.
    const QRect firstLine = disks->cursorRect(QTextCursor(disks->document()));
    const int lineStart = disks->viewport()->mapTo(dialog, firstLine.topLeft()).x();
    QVERIFY2(std::abs(headingStart - lineStart) <= 1,
             qPrintable(QString("%1 %2").arg(headingStart).arg(lineStart)));
    // The long name and folder wrap inside the dialog instead of stretching it.
    for (const char* id : {"405", "411"}) {
        auto* label = Find<QLabel>(dialog, id);
        // More than one and a half line heights means the text took at least two lines. With a
        // 16-pixel font it must be taller than 24 pixels.
        QVERIFY(label->height() > label->fontMetrics().height() * 3 / 2);
        QVERIFY(label->geometry().right() < dialog->width());
    }
    QVERIFY(dialog->width() < dialog->screen()->availableSize().width());
}

void InfoDialogsTest::f1AndHelpOpenTheDialogsTopics_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("click");
    QTest::addColumn<int>("topic");
    QTest::newRow("PC Status, F1 on OK") << 3200 << "1" << false << 18000;
    QTest::newRow("PC Status, F1 in the path") << 3200 << "412" << false << 18000;
    // The Help button is clicked rather than given F1, and must open the same topic as F1 on any
    // control.
    QTest::newRow("PC Status, Help") << 3200 << "998" << true << 18000;
    QTest::newRow("About, F1 on OK") << 5150 << "1" << false << 16000;
}

void InfoDialogsTest::f1AndHelpOpenTheDialogsTopics() {
    QFETCH(int, command);
    QFETCH(QString, control);
    QFETCH(bool, click);
    QFETCH(int, topic);
    Fixture f;
    QDialog* dialog = f.open(command);
    QVERIFY(dialog);
    auto* widget = dialog->findChild<QWidget*>(control);
    QVERIFY(widget);
    if (click) {
        QTest::mouseClick(widget, Qt::LeftButton);
    } else {
        // Focus puts the F1 key event on that control, so each row tests F1 from a different place
        // in the dialog.
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_F1);
    }
    QCOMPARE(f.helpTopic(), topic);
}

void InfoDialogsTest::statusTextWhileOpenBlankOnceClosed() {
    Fixture f;
    const QString blank = QString::fromUtf8(QuorvaString(QuorvaText::StatusBlank));
    const struct {
        int Command;
        const char* Text;
    } rows[] = {{3200, "Information displayed may not be accurate for clones"},
                {5150, "Information on the program and QVS"}};
    for (const auto& row : rows) {
        QDialog* dialog = f.open(row.Command);
        QVERIFY(dialog);
        QCOMPARE(f.status(), QString(row.Text));
        // The status line must go blank as soon as OK is clicked, before the dialog is destroyed,
        // so it is compared without waiting.
        QTest::mouseClick(Find<QPushButton>(dialog, "1"), Qt::LeftButton);
        QCOMPARE(f.status(), blank);
        QTRY_VERIFY(!f.frame->dialogs().dialog(row.Command));
    }
    // Closing from the title bar is the same as OK.
    QPointer<QDialog> dialog = f.open(3200);
    dialog->close();
    QCOMPARE(f.status(), blank);
    QTRY_VERIFY(!dialog);
}

void InfoDialogsTest::aboutShowsVersionAndCompileDay() {
    Fixture f;
    QDialog* about = f.open(5150);
    QVERIFY(about);
    QCOMPARE(Shown(about, "445"), QString("Quorvane Version 2.92"));
    QCOMPARE(Shown(about, "446"), QString("Compiled: Sep 18 1993 "));
    QVERIFY(!Find<QLabel>(about, "102")->pixmap().isNull());
    // Every line shows whole.
    for (QLabel* label : about->findChildren<QLabel*>()) {
        // A label narrower than its size hint would clip its text.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
}

void InfoDialogsTest::moreReplacesAboutWithTheModalContactDialog() {
    Fixture f;
    QPointer<QDialog> about = f.open(5150);
    QVERIFY(about);
    auto* more = Find<PictureButton>(about, "453");
    QCOMPARE(more->accessibleName(), QString("More..."));
    QTest::mouseClick(more, Qt::LeftButton);

    // Clicking More destroys About, and the frame no longer lists it under its command.
    QTRY_VERIFY(!about);
    QVERIFY(!f.frame->dialogs().dialog(5150));
    // The contact dialog is found as the application's active modal widget, since it is not
    // registered under a command.
    auto* contact = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(contact);
    QCOMPARE(contact->objectName(), QString("CONTAC"));
    QCOMPARE(contact->windowTitle(), QString("Contacting QVS"));
    QCOMPARE(contact->windowModality(), Qt::ApplicationModal);
    QCOMPARE(contact->parentWidget(), f.frame.get());
    // About's status text stays while the contact dialog is up; it has no help page.
    QCOMPARE(f.status(), QString("Information on the program and QVS"));
    QTRY_COMPARE(QApplication::activeWindow(), contact);
    QTest::keyClick(contact, Qt::Key_F1);
    // F1 in the contact dialog opens no topic, so the viewer still reports 0.
    QCOMPARE(f.helpTopic(), 0);

    QPointer<QDialog> closing = contact;
    QTest::mouseClick(Find<QPushButton>(contact, "1"), Qt::LeftButton);
    // Closing the contact dialog with OK blanks the status text that About had left there.
    QCOMPARE(f.status(), QString::fromUtf8(QuorvaString(QuorvaText::StatusBlank)));
    QTRY_VERIFY(!closing);
    QVERIFY(!QApplication::activeModalWidget());
}

// Creates the application, then runs each private slot in order. Each slot builds its own Fixture,
// and f1AndHelpOpenTheDialogsTopics runs once per row of its _data slot.
QTEST_MAIN(InfoDialogsTest)
#include "InfoDialogsTest.moc"
