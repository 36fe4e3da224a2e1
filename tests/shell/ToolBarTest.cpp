// Drives the tool bar offscreen on a real frame: its buttons against the menu items, their
// enabled states, F1, closing, showing and hiding, and its look.
#include "shell/gui/ToolBar.h"
#include "engine/LoanRecord.h"
#include "shell/gui/FrameWindow.h"
#include "shell/platform/HelpViewer.h"
#include "shell/platform/PictureButton.h"
#include "tests/shell/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A frame with its tool bar, a scripted file dialog, no outside programs and help pages in a
// test folder.
struct Fixture {
    Fixture() : chooser(std::make_shared<ScriptedChooser>()) {
        loan.Years = 30;
        QFile index(pages.filePath("index.html"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("<p>Contents</p>");
        index.close();
        FrameServices services{chooser, OutsidePrograms({}, "/nonexistent", "none"), pages.path()};
        frame = std::make_unique<FrameWindow>(loan, services);
        toolBar = InstallToolBar(*frame);
        frame->resize(800, 600);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    // Every command of the bar gets what it needs to be available.
    void plugEverythingIn() {
        frame->fileCommands().setExportWriter(
            [](LoanRecord&, const std::string&) { return std::string(); });
        frame->setCommandHandler(1250, [this] { ++printSetups; });
        for (int command : {2050, 2100, 3200}) {
            frame->setDialogFactory(command, [](QWidget* owner) { return new QDialog(owner); });
        }
        for (int command : {3050, 3100, 3150, 3350}) {
            frame->setChildFactory(command, [] { return new QLabel("contents"); });
        }
    }

    PictureButton* button(int control) const { return toolBar->button(control); }
    QList<QMdiSubWindow*> children() const { return frame->mdiArea()->subWindowList(); }

    PrivateConfig config;
    QTemporaryDir pages;
    LoanRecord loan;
    std::shared_ptr<ScriptedChooser> chooser;
    std::unique_ptr<FrameWindow> frame;
    ToolBar* toolBar = nullptr;
    int printSetups = 0;
};

} // namespace

class ToolBarTest final : public QObject {
    Q_OBJECT
  private slots:
    void buttonsRunTheirMenuItems();
    void paymentTableTwiceIsLikeTheMenuTwice();
    void buttonsFollowTheirCommands();
    void f1OnTheBarOpensTheHelpContents();
    void barCannotBeClosed();
    void toolBarCommandHidesAndShowsIt();
    void buttonsSitInTheirGroupsAboveABlackLine();
};

void ToolBarTest::buttonsRunTheirMenuItems() {
    Fixture f;
    f.plugEverythingIn();
    BoxAnswerer boxes({QMessageBox::Ok});
    // Each button against the menu item it repeats, by the item's text.
    const struct {
        int Control;
        QString MenuText;
    } rows[] = {
        {311, "&Open..."},       {312, "Save &As..."},         {307, "Print Set&up..."},
        {315, "&Export..."},     {313, "&Variables..."},       {314, "&Parameters..."},
        {306, "Payment &Table"}, {319, "&Mortgage Table"},     {323, "Balance C&hart"},
        {305, "&Schedule"},      {309, "&PC Status..."},       {308, "&Desktop Calculator"},
        {322, "&Quorvling\u00a9"}, {304, "Help &Index"},
    };
    QList<QAction*> items;
    for (QMenu* menu : f.frame->findChildren<QMenu*>()) {
        items << menu->actions();
    }
    for (const auto& row : rows) {
        const auto item = std::find_if(items.begin(), items.end(), [&](QAction* action) {
            return action->text() == row.MenuText;
        });
        QVERIFY2(item != items.end(), qPrintable(row.MenuText));
        QSignalSpy chosen(*item, &QAction::triggered);
        PictureButton* button = f.button(row.Control);
        QVERIFY2(button && button->isEnabled(), qPrintable(row.MenuText));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(chosen.count() == 1, qPrintable(row.MenuText));
    }
    // And the commands did their work: three file dialogs (Open, Save As, Export), Print
    // Setup, three dialogs, four windows, two programs that are not there, the contents.
    QCOMPARE(f.chooser->Requests.size(), 3);
    QCOMPARE(f.printSetups, 1);
    for (int command : {2050, 2100, 3200}) {
        QVERIFY(f.frame->dialogs().dialog(command));
    }
    QCOMPARE(f.children().size(), 4);
    QCOMPARE(boxes.Texts.size(), 2);
    QVERIFY(f.frame->helpViewer() && f.frame->helpViewer()->isVisible());
    QCOMPARE(f.frame->helpViewer()->shownTopic(), 0);
}

void ToolBarTest::paymentTableTwiceIsLikeTheMenuTwice() {
    Fixture f;
    f.plugEverythingIn();
    PictureButton* button = f.button(306);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.children().size(), 1);
    QMdiSubWindow* table = f.children().first();
    QCOMPARE(table->windowTitle(), QString("Payment Table"));

    // An icon comes back as the menu item brings it back.
    table->showMinimized();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.children().size(), 1);
    QVERIFY(!table->isMinimized());
    f.frame->commandAction(3050)->trigger();
    QCOMPARE(f.children(), QList<QMdiSubWindow*>{table});
}

void ToolBarTest::buttonsFollowTheirCommands() {
    Fixture f;
    // Nothing plugged in: the commands of parts that are not there are off, and so are their
    // buttons; a click on one does nothing.
    for (const ToolBar::Button& entry : ToolBar::Buttons) {
        QVERIFY2(f.button(entry.Control)->isEnabled() == f.frame->isCommandEnabled(entry.Command),
                 qPrintable(QString::number(entry.Control)));
    }
    QVERIFY(!f.button(306)->isEnabled());
    QVERIFY(f.button(311)->isEnabled());
    QTest::mouseClick(f.button(306), Qt::LeftButton);
    QVERIFY(f.children().isEmpty());

    f.frame->setChildFactory(3050, [] { return new QLabel("contents"); });
    QVERIFY(f.button(306)->isEnabled());

    // Export is on while a writer is there, and off again when it goes.
    f.frame->fileCommands().setExportWriter(
        [](LoanRecord&, const std::string&) { return std::string(); });
    f.frame->runCommand(6050);
    QVERIFY(f.button(315)->isEnabled());
    f.frame->fileCommands().setExportWriter({});
    f.frame->runCommand(6050);
    QVERIFY(!f.button(315)->isEnabled());

    // Disabling the whole bar takes its buttons with it.
    f.toolBar->setEnabled(false);
    QVERIFY(!f.button(311)->isEnabled());
    f.toolBar->setEnabled(true);
    QVERIFY(f.button(311)->isEnabled());
}

void ToolBarTest::f1OnTheBarOpensTheHelpContents() {
    Fixture f;
    f.plugEverythingIn();
    f.frame->activateWindow();
    QTRY_VERIFY(f.frame->isActiveWindow());
    PictureButton* button = f.button(306);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QTest::keyClick(button, Qt::Key_F1);
    QVERIFY(f.frame->helpViewer());
    QVERIFY(f.frame->helpViewer()->isVisible());
    QCOMPARE(f.frame->helpViewer()->shownTopic(), 0);
    // F1 asks for help; it does not press the button.
    QVERIFY(f.children().isEmpty());
}

void ToolBarTest::barCannotBeClosed() {
    Fixture f;
    QVERIFY(!f.toolBar->close());
    QVERIFY(f.toolBar->isVisible());
    QCOMPARE(f.frame->mdiArea()->geometry().top(), ToolBar::Height + 2);
}

void ToolBarTest::toolBarCommandHidesAndShowsIt() {
    Fixture f;
    QAction* item = f.frame->commandAction(3250);
    QVERIFY(item->isEnabled());
    QVERIFY(f.frame->runCommand(3250));
    QVERIFY(f.toolBar->isHidden());
    QVERIFY(!item->isChecked());
    QCOMPARE(f.loan.Tool, SwitchNo);
    QCOMPARE(f.frame->mdiArea()->geometry().top(), 0);

    QVERIFY(f.frame->runCommand(3250));
    QVERIFY(f.toolBar->isVisible());
    QVERIFY(item->isChecked());
    QCOMPARE(f.loan.Tool, SwitchYes);
    QCOMPARE(f.frame->mdiArea()->geometry().top(), ToolBar::Height + 2);

    // Settings that say "no tool bar" hide it at start-up.
    f.loan.Tool = SwitchNo;
    f.frame->applyBars();
    QVERIFY(f.toolBar->isHidden());
}

void ToolBarTest::buttonsSitInTheirGroupsAboveABlackLine() {
    Fixture f;
    // Neighbours in a group are 2 or 3 pixels apart; the groups File, Edit, View,
    // Accessories and Help are 18 apart.
    QList<int> gaps;
    for (std::size_t i = 0; i + 1 < ToolBar::Buttons.size(); ++i) {
        const QRect left = f.button(ToolBar::Buttons[i].Control)->geometry();
        const QRect right = f.button(ToolBar::Buttons[i + 1].Control)->geometry();
        QCOMPARE(left.size(), QSize(24, 22));
        gaps << right.left() - left.right() - 1;
    }
    QCOMPARE(gaps, (QList<int>{2, 2, 3, 18, 2, 18, 2, 2, 3, 2, 18, 2, 18}));
    // The caption sits clear of the first button, the pictures above the black line.
    QVERIFY(f.toolBar->caption()->geometry().right() < f.button(311)->geometry().left());
    QVERIFY(f.toolBar->caption()->geometry().bottom() < ToolBar::Height - 2);

    const QImage bar = f.toolBar->grab().toImage();
    const qreal ratio = bar.devicePixelRatio();
    for (int x : {0, bar.width() / 2, bar.width() - 1}) {
        for (int y : {ToolBar::Height - 2, ToolBar::Height - 1}) {
            QCOMPARE(bar.pixelColor(x, int(y * ratio)), QColor(Qt::black));
        }
        QVERIFY(bar.pixelColor(x, int((ToolBar::Height - 3) * ratio)) != QColor(Qt::black));
    }
}

QTEST_MAIN(ToolBarTest)
#include "ToolBarTest.moc"
