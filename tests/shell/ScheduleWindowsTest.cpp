// The schedule and chart windows plugged into the frame: the Schedule and Balance Chart
// commands open them through the frame's child windows, numbered as the frame numbers them, or
// say why the loan cannot be scheduled; the frame's status line follows the active window, and
// F1 opens the frame's help.
#include "shell/gui/ScheduleWindows.h"
#include "engine/LoanRecord.h"
#include "engine/gui/BalanceChartWindow.h"
#include "engine/gui/ScheduleWindow.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/StatusLine.h"
#include "shell/platform/HelpViewer.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A frame with the schedule windows plugged in, over a loan of its own.
struct Fixture {
    Fixture() {
        frame = std::make_unique<FrameWindow>(loan);
        InstallScheduleWindows(*frame, loan);
        InstallChartWindows(*frame, loan);
        frame->resize(900, 700);
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    }

    ScheduleWindow* open() {
        frame->runCommand(3150);
        QMdiSubWindow* child = frame->mdiArea()->activeSubWindow();
        return child ? qobject_cast<ScheduleWindow*>(child->widget()) : nullptr;
    }
    BalanceChartWindow* openChart() {
        const auto before = frame->children().windows().size();
        frame->runCommand(3350);
        QMdiSubWindow* child = frame->mdiArea()->activeSubWindow();
        if (!child || frame->children().windows().size() == before) {
            return nullptr;
        }
        return qobject_cast<BalanceChartWindow*>(child->widget());
    }
    QString status() const { return frame->statusLine()->text(); }
    QStringList titles() const {
        QStringList list;
        for (QMdiSubWindow* child : frame->children().windows()) {
            list << child->windowTitle();
        }
        return list;
    }

    PrivateConfig config;
    LoanRecord loan;
    std::unique_ptr<FrameWindow> frame;
};

} // namespace

class ScheduleWindowsTest final : public QObject {
    Q_OBJECT
  private slots:
    void numberingAcrossOpenAndClosedWindows();
    void statusTextsAndHelp();
    void loanThatCannotBeScheduledOpensNothing();
    void chartWindowsAreNumberedOfTheirOwn();
    void tileFitsThreeWindowsIntoTheVisibleArea();
    void ctrlF6MovesOnAndCtrlF4Closes();
};

void ScheduleWindowsTest::numberingAcrossOpenAndClosedWindows() {
    Fixture f;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(f.open());
    }
    QCOMPARE(f.titles(), (QStringList{"Schedule(1)", "Schedule(2)", "Schedule(3)"}));

    // Closing the newest gives its number back.
    f.frame->children().windows().at(2)->close();
    QVERIFY(f.open());
    QCOMPARE(f.titles(), (QStringList{"Schedule(1)", "Schedule(2)", "Schedule(3)"}));
    // Closing an older one does not hand out a number still in use, and leaves no newest
    // schedule window behind.
    f.frame->children().windows().at(0)->close();
    QVERIFY(f.frame->children().NewestSchedule.isNull());
    QVERIFY(f.open());
    QCOMPARE(f.titles(), (QStringList{"Schedule(2)", "Schedule(3)", "Schedule(4)"}));
    QVERIFY(!f.frame->children().NewestSchedule.isNull());

    f.frame->runCommand(6200);
    QVERIFY(f.titles().isEmpty());
    QVERIFY(f.open());
    QCOMPARE(f.titles(), QStringList{"Schedule(1)"});
}

void ScheduleWindowsTest::statusTextsAndHelp() {
    Fixture f;
    const QString scrollText = "Use the scroll bar to view any part of the amortization";
    ScheduleWindow* first = f.open();
    QCOMPARE(f.status(), scrollText);
    ScheduleWindow* second = f.open();
    QCOMPARE(f.status(), scrollText);

    // Switching between schedule windows keeps the text; closing one clears it, and the
    // window that takes its place shows it again.
    f.frame->mdiArea()->activatePreviousSubWindow();
    QCOMPARE(f.frame->mdiArea()->activeSubWindow()->widget(), first);
    QCOMPARE(f.status(), scrollText);
    f.frame->mdiArea()->activatePreviousSubWindow();
    QCOMPARE(f.frame->mdiArea()->activeSubWindow()->widget(), second);
    f.frame->statusLine()->showStatusText(22);
    second->parentWidget()->close();
    QCOMPARE(f.frame->mdiArea()->activeSubWindow()->widget(), first);
    QCOMPARE(f.status(), scrollText);
    // A window that is not a schedule window clears the line when it takes over.
    auto* other = f.frame->mdiArea()->addSubWindow(new QLabel("other"));
    other->show();
    f.frame->mdiArea()->setActiveSubWindow(other);
    QCOMPARE(f.status(), QString(" "));
    delete other;

    // F1 on the box or a button opens the window's topic, not the frame's contents.
    for (const char* id : {"401", "321"}) {
        QWidget* control = Find<QWidget>(first, id);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F1);
        QTRY_VERIFY(f.frame->helpViewer());
        QTRY_COMPARE(f.frame->helpViewer()->shownTopic(), 17000);
        f.frame->helpViewer()->showContents();
    }

    f.frame->mdiArea()->activeSubWindow()->close();
    QCOMPARE(f.status(), QString(" "));

    // With the status line hidden the windows leave it alone.
    f.frame->runCommand(3300);
    f.frame->statusLine()->showStatusText(22);
    f.open();
    QCOMPARE(f.status(), QString(" "));
}

void ScheduleWindowsTest::loanThatCannotBeScheduledOpensNothing() {
    Fixture f;
    f.loan.NumPay = 7; // only a hand-edited file holds this
    BoxAnswerer answerer({QMessageBox::Ok, QMessageBox::Ok});
    QVERIFY(!f.open());
    QCOMPARE(answerer.Texts, QStringList{"Payments per year must be 1, 4, 12 or 24 !"});
    QVERIFY(f.titles().isEmpty());
    f.loan.NumPay = 12;
    f.loan.Pday = 300; // what the Parameters dialog refuses names its field here too
    QVERIFY(!f.open());
    QCOMPARE(answerer.Texts.last(), QString("Days until first payment must be between 1 and 59 !"));
    f.loan.Pday = 30;
    QVERIFY(f.open());
    QCOMPARE(f.titles(), QStringList{"Schedule(1)"});
}

void ScheduleWindowsTest::chartWindowsAreNumberedOfTheirOwn() {
    Fixture f;
    QVERIFY(f.openChart());
    QVERIFY(f.open());
    QVERIFY(f.openChart());
    QCOMPARE(f.titles(), (QStringList{"Chart(1)", "Schedule(1)", "Chart(2)"}));
    QCOMPARE(f.frame->mdiArea()->activeSubWindow()->size(), BalanceChartWindow::FirstSize);
    QCOMPARE(f.status(), QString("Point at the chart for figures; type an extra amount to see a "
                                 "faster payoff"));
    // The next chart takes the number after the highest one still open.
    f.frame->children().windows().at(0)->close();
    QVERIFY(f.openChart());
    QCOMPARE(f.titles(), (QStringList{"Schedule(1)", "Chart(2)", "Chart(3)"}));
    f.frame->children().windows().at(2)->close();
    QVERIFY(f.openChart());
    QCOMPARE(f.titles().last(), QString("Chart(3)"));
    f.frame->runCommand(6200);
    QVERIFY(f.openChart());
    QCOMPARE(f.titles(), QStringList{"Chart(1)"});

    // F1 in the window opens its own page.
    BalanceChartWindow* chart = f.openChart();
    QTest::keyClick(chart->extraField(), Qt::Key_F1);
    QTRY_VERIFY(f.frame->helpViewer());
    QTRY_COMPARE(f.frame->helpViewer()->shownTopic(), 23000);

    // A loan that cannot be scheduled cannot be charted either.
    f.loan.NumPay = 7;
    BoxAnswerer answerer({QMessageBox::Ok});
    QVERIFY(!f.openChart());
    QCOMPARE(answerer.Texts, QStringList{"Payments per year must be 1, 4, 12 or 24 !"});
    QCOMPARE(answerer.Captions, QStringList{"Balance Chart"});
}

// Window > Tile puts every window, its title bar and close button inside the area the user
// sees, with no scroll bar: the frame at three quarters of a small screen.
void ScheduleWindowsTest::tileFitsThreeWindowsIntoTheVisibleArea() {
    Fixture f;
    f.frame->resize(768, 576);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(f.open());
    }
    QVERIFY(f.frame->runCommand(6050));
    QMdiArea* area = f.frame->mdiArea();
    QTest::qWait(50);
    const QRect visible = area->viewport()->rect();
    for (QMdiSubWindow* child : f.frame->children().windows()) {
        QVERIFY2(visible.contains(child->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                                .arg(child->windowTitle())
                                .arg(child->x())
                                .arg(child->y())
                                .arg(child->width())
                                .arg(child->height())
                                .arg(visible.width())
                                .arg(visible.height())));
    }
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
}

// The keys of a multiple-document frame, beside Qt's Ctrl+Tab; with several children open,
// where each child's own Close item would make the closing keys ambiguous.
void ScheduleWindowsTest::ctrlF6MovesOnAndCtrlF4Closes() {
    Fixture f;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(f.open());
    }
    QMdiArea* area = f.frame->mdiArea();
    QCOMPARE(area->activeSubWindow()->windowTitle(), QString("Schedule(3)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    QTRY_COMPARE(area->activeSubWindow()->windowTitle(), QString("Schedule(1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    QTRY_COMPARE(area->activeSubWindow()->windowTitle(), QString("Schedule(2)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(area->activeSubWindow()->windowTitle(), QString("Schedule(1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_COMPARE(f.titles(), (QStringList{"Schedule(2)", "Schedule(3)"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE(f.titles().size(), 1);
}

QTEST_MAIN(ScheduleWindowsTest)
#include "ScheduleWindowsTest.moc"
