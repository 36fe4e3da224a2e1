// The comparison windows plugged into the frame: the View commands open them once each, the
// Mortgage Table only for a loan of ten years or more; they follow the loan when a loan dialog
// or File Open changes it, and the status line follows them.
#include "shell/gui/TableWindows.h"
#include "engine/LoanRecord.h"
#include "resources/QuorvaCommands.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/LoanDialogs.h"
#include "shell/gui/MortgageTableWindow.h"
#include "shell/gui/PaymentTableWindow.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/ScheduleWindows.h"
#include "shell/gui/StatusLine.h"
#include "shell/platform/PictureButton.h"
#include "shell/platform/SpinButton.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Builds a shown frame with loan dialogs, printing and the table windows installed;
// InstallPrinting has to run before InstallTableWindows because its result is passed in.
struct Fixture {
    Fixture() : chooser(std::make_shared<ScriptedChooser>()) {
        FrameServices services{chooser, OutsidePrograms({}, "/nonexistent", "none")};
        frame = std::make_unique<FrameWindow>(loan, services);
        InstallLoanDialogs(*frame, loan);
        InstallTableWindows(*frame, loan, InstallPrinting(*frame, loan));
        frame->resize(900, 700);
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    }

    // Returns the active child's widget as Window, or nullptr when nothing is active or the widget
    // is another type; if the command opens nothing, whichever child was already active comes back
    // instead.
    template <class Window> Window* open(int command) {
        frame->runCommand(command);
        QMdiSubWindow* child = frame->mdiArea()->activeSubWindow();
        return child ? qobject_cast<Window*>(child->widget()) : nullptr;
    }
    QString status() const { return frame->statusLine()->text(); }
    // Exact match against one sheet entry; a text that is only part of an entry does not count.
    static bool Shows(const ComparisonWindow* window, const QString& text) {
        for (const SheetText& shown : window->sheet()) {
            if (shown.Text == text) {
                return true;
            }
        }
        return false;
    }

    // Declared first, so XDG_CONFIG_HOME points at the private folder before the frame is built
    // and until after it is destroyed; loan is likewise declared before frame, so it outlives the
    // frame it is given to.
    PrivateConfig config;
    LoanRecord loan;
    std::shared_ptr<ScriptedChooser> chooser;
    std::unique_ptr<FrameWindow> frame;
};

} // namespace

class TableWindowsTest final : public QObject {
    Q_OBJECT
  private slots:
    void viewCommandsOpenEachTableOnce();
    void tablesFollowTheLoan();
    void statusLineFollowsTheActiveTable();
    void printButtonsAskForTheirPrintout();
};

void TableWindowsTest::viewCommandsOpenEachTableOnce() {
    Fixture f;
    auto* payments = f.open<PaymentTableWindow>(3050);
    QVERIFY(payments);
    QMdiSubWindow* child = f.frame->mdiArea()->activeSubWindow();
    QCOMPARE(child->windowTitle(), QString("Payment Table"));
    // The Payment Table opens at the MDI area's origin as a 610 by 280 child with an icon of its
    // own, not the frame's.
    QCOMPARE(child->geometry(), QRect(0, 0, 610, 280));
    QVERIFY(child->windowIcon().cacheKey() != f.frame->windowIcon().cacheKey());
    // Minimizing and then repeating the command restores the same child instead of adding a second
    // one.
    child->showMinimized();
    QCOMPARE(f.open<PaymentTableWindow>(3050), payments);
    QVERIFY(!child->isMinimized());
    QCOMPARE(f.frame->mdiArea()->subWindowList().size(), 1);

    f.loan.Years = 9;
    {
        // The short term is refused with a box; the answerer is scoped so its timer stops before
        // the window count is checked.
        BoxAnswerer boxes({QMessageBox::Ok});
        f.frame->runCommand(3100);
        QCOMPARE(boxes.Texts, QStringList{"Duration of loan must be at least 10 years"});
    }
    QCOMPARE(f.frame->mdiArea()->subWindowList().size(), 1);
    f.loan.Years = 10;
    auto* mortgages = f.open<MortgageTableWindow>(3100);
    QVERIFY(mortgages);
    // At exactly ten years the Mortgage Table opens, 470 by 280 at the origin.
    QCOMPARE(f.frame->mdiArea()->activeSubWindow()->geometry(), QRect(0, 0, 470, 280));
    // Once open it stays, whatever the loan's term becomes.
    f.loan.Years = 5;
    QCOMPARE(f.open<MortgageTableWindow>(3100), mortgages);
    QCOMPARE(f.frame->mdiArea()->subWindowList().size(), 2);
}

void TableWindowsTest::tablesFollowTheLoan() {
    Fixture f;
    auto* payments = f.open<PaymentTableWindow>(3050);
    auto* mortgages = f.open<MortgageTableWindow>(3100);

    // Edit Variables' OK: both tables show the new amount at once.
    f.frame->runCommand(2050);
    QWidget* edit = f.frame->dialogs().dialog(2050);
    QVERIFY(edit);
    auto* amount = edit->findChild<QLineEdit*>("420");
    amount->setText("50000.00");
    edit->findChild<QPushButton*>("1")->click();
    QVERIFY(Fixture::Shows(payments, "$ 50,000.00"));
    // The payment table lists other amounts besides the entered one, so both 50,000.00 and
    // 47,000.00 appear.
    QVERIFY(Fixture::Shows(payments, "47,000.00"));
    QVERIFY(Fixture::Shows(mortgages, "$ 50,000.00"));

    // File Open: the opened loan (the edited one need not be kept).
    f.loan.Modified = false;
    const QString file = f.config.path("other.amt");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // A CR LF loan file with amount 70000, rate 8.5 and increment 5, written into the private
    // folder.
    out.write("[Quorvane]\r\nAmount=70000.00\r\nIntrate=8.5\r\nIncrement=5\r\n");
    out.close();
    // Queues the path as the chooser's next answer, so the file request from command 1050 receives
    // it.
    f.chooser->Answers << file;
    f.frame->runCommand(1050);
    QVERIFY(Fixture::Shows(payments, "$ 70,000.00"));
    QVERIFY(Fixture::Shows(payments, "7.250%"));
    QVERIFY(Fixture::Shows(mortgages, "8.5%"));
    // The opened loan's amount step, on the arrows as in the columns: the next arrow press
    // moves on from it.
    QVERIFY(Fixture::Shows(payments, "65,000.00"));
    // Increment 5 becomes a $5000 step: the label reads "$ 5000", the spin sits at position 5, and
    // 70000 - 5000 = 65,000.00 is listed.
    QCOMPARE(payments->findChild<QLabel*>("456")->text(), QString("$ 5000"));
    QCOMPARE(payments->amountStep()->position(), 5);
}

void TableWindowsTest::statusLineFollowsTheActiveTable() {
    Fixture f;
    const QString paymentsText = "Comparative payments for different loans";
    const QString mortgagesText = "Comparative totals for different loan durations";
    f.open<PaymentTableWindow>(3050);
    // Each table that opens becomes active, and its own status text replaces the previous one.
    QCOMPARE(f.status(), paymentsText);
    f.open<MortgageTableWindow>(3100);
    QCOMPARE(f.status(), mortgagesText);
    // Stepping back to the previous child, the payment table, brings its text back.
    f.frame->mdiArea()->activatePreviousSubWindow();
    QCOMPARE(f.status(), paymentsText);

    // Between kinds of window each shows its own, whichever gave way.
    InstallScheduleWindows(*f.frame, f.loan);
    InstallChartWindows(*f.frame, f.loan);
    const QString scheduleText = "Use the scroll bar to view any part of the amortization";
    QMdiArea* area = f.frame->mdiArea();
    QMdiSubWindow* payments = area->activeSubWindow();
    // Children are listed in creation order here, so index 1 is the Mortgage Table.
    QMdiSubWindow* mortgages = area->subWindowList().value(1);
    f.frame->runCommand(CmdSchedule);
    QMdiSubWindow* schedule = area->activeSubWindow();
    QCOMPARE(f.status(), scheduleText);
    area->setActiveSubWindow(mortgages);
    QCOMPARE(f.status(), mortgagesText);
    area->setActiveSubWindow(schedule);
    QCOMPARE(f.status(), scheduleText);
    f.frame->runCommand(CmdBalanceChart);
    QMdiSubWindow* chart = area->activeSubWindow();
    // The chart shows some text of its own, neither the schedule's nor the blank one.
    QVERIFY(f.status() != scheduleText && f.status() != QString(" "));
    area->setActiveSubWindow(schedule);
    QCOMPARE(f.status(), scheduleText);
    // Deleting the chart and schedule children outright removes them from the area before the
    // payment table is made active again.
    delete chart;
    delete schedule;
    area->setActiveSubWindow(payments);
    QCOMPARE(f.status(), paymentsText);

    // A child that is not a comparison window leaves the status line blank, a single space.
    auto* other = f.frame->mdiArea()->addSubWindow(new QLabel("other"));
    other->show();
    f.frame->mdiArea()->setActiveSubWindow(other);
    QCOMPARE(f.status(), QString(" "));
    delete other;

    // Closing the active payment table passes activation to the mortgage table; closing that too
    // leaves no table and a blank line.
    f.frame->mdiArea()->activeSubWindow()->close();
    QCOMPARE(f.status(), mortgagesText);
    f.frame->mdiArea()->activeSubWindow()->close();
    QCOMPARE(f.status(), QString(" "));
}

void TableWindowsTest::printButtonsAskForTheirPrintout() {
    // No print server to reach (see CMakeLists.txt): each PRINT says its own table cannot be
    // printed, over its window.
    Fixture f;
    const std::pair<int, const char*> tables[] = {{3050, "Can not print payment table"},
                                                  {3100, "Can not print mortgage table"}};
    for (const auto& [command, message] : tables) {
        f.frame->runCommand(command);
        auto* window =
            qobject_cast<ComparisonWindow*>(f.frame->mdiArea()->activeSubWindow()->widget());
        QVERIFY(window->printButton()->isEnabled());
        // A fresh answerer on each pass, so Texts and Captions hold only this table's box.
        BoxAnswerer boxes({QMessageBox::Ok});
        window->printButton()->click();
        QCOMPARE(boxes.Texts, QStringList{message});
        QCOMPARE(boxes.Captions, QStringList{"PRINT"});
        // After the box is dismissed, both the window and its print button are still enabled.
        QVERIFY(window->isEnabled());
        QVERIFY(window->printButton()->isEnabled());
    }
}

QTEST_MAIN(TableWindowsTest)
#include "TableWindowsTest.moc"
