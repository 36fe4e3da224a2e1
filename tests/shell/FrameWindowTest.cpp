// Drives the frame offscreen: its menu, commands, status texts, menu help, bars and closing.
#include "shell/gui/FrameWindow.h"
#include "engine/LoanRecord.h"
#include "engine/ParameterFile.h"
#include "shell/gui/ChildWindows.h"
#include "shell/gui/FrameClient.h"
#include "shell/gui/StatusLine.h"
#include "shell/platform/CompanionLink.h"
#include "shell/platform/DialogPlacement.h"
#include "shell/platform/HelpViewer.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A frame over its own loan, a scripted file dialog and help pages in a test folder.
struct Fixture {
    // Tests that reach outside programs pass their own OutsidePrograms; the others keep these
    // defaults.
    explicit Fixture(OutsidePrograms programs = OutsidePrograms({}, "/nonexistent", "none"))
        : chooser(std::make_shared<ScriptedChooser>()) {
        // Pointing the current file at the settings file makes an unanswered Save write there,
        // which is why the save question names QUORVA.INI and tests read config.settingsFile().
        loan.CurrentFileName = loan.SettingsFileName;
        // The pages are written before the frame receives pages.path(). index.html answers topic 0
        // and helponhelp.html answers topic -1; a topic with no page is reported as missing.
        writePage("1050.html", "<p>Opening a loan</p>");
        writePage("index.html", "<p>Contents</p>");
        writePage("helponhelp.html", "<p>Using help</p>");
        FrameServices services{chooser, std::move(programs), pages.path()};
        frame = std::make_unique<FrameWindow>(loan, services);
        frame->resize(800, 600);
        frame->show();
        // QVERIFY inside the constructor only returns from it, so a failure here leaves the test
        // running on a frame that may not be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    void writePage(const QString& name, const QByteArray& html) {
        // The QFile closes when it leaves scope, which flushes the page before the help viewer can
        // read it.
        QFile file(pages.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    HelpViewer* help() const { return frame->helpViewer(); }
    QRect mdiGeometry() const { return frame->mdiArea()->geometry(); }

    // Later tests write and read their files under config.path() and config.settingsFile().
    PrivateConfig config;
    QTemporaryDir pages;
    LoanRecord loan;
    std::shared_ptr<ScriptedChooser> chooser;
    // Declared last, the frame is destroyed first, before the loan, the chooser and the pages
    // folder it was built from.
    std::unique_ptr<FrameWindow> frame;
};

// A new widget on each call, since each child window or factory use takes one of its own.
QWidget* MakeContents() {
    return new QLabel("contents");
}

} // namespace

// Each slot builds its own Fixture, so no frame, loan or file carries over between tests.
class FrameWindowTest final : public QObject {
    Q_OBJECT
  private slots:
    void menuHasTheTableShape();
    void commandsOfUnbuiltPartsAreDisabled();
    void fileCommandsReachTheirHandlers();
    void viewAndHelpCommandsReachTheirHandlers();
    void calculatorIsFoundOnThePath();
    void companionIsBroughtForwardOrReported();
    void singleWindowsComeBackInsteadOfDoubling();
    void closeAllAndWindowCommands();
    void modelessDialogsAreSingle();
    void dialogsOpenCentredOverTheClientArea();
    void menuStatusTexts();
    void f1InMenusOpensTopicsWithoutRunning();
    void barsSetTheLayout();
    void barSettingsApplyOnlyAtStart();
    void closingAsksAboutChanges();
    void openAsksAboutChangesFirst();
    void endOfSessionAsksOnce();
    void anAnsweredSessionDoesNotCoverLaterEdits();
    void shortcutsRunTheMenuCommands();
    void recentFilesEndTheFileMenu();
};

void FrameWindowTest::menuHasTheTableShape() {
    Fixture f;
    const QStringList titles = {"&File", "&Edit", "&View", "&Accessories", "&Window", "&Help"};
    // An empty string stands for a separator, as the loop below writes one for each.
    const QList<QStringList> items = {
        {"&Open...", "&Save...", "Save &As...", "", "&Print", "Print Pre&view...",
         "Print Set&up...", "", "&Export...", "", "E&xit"},
        {"&Variables...", "&Parameters..."},
        {"Payment &Table", "&Mortgage Table", "Balance C&hart", "&Schedule", "&PC Status...", "",
         "Tool &Bar", "Status Ba&r"},
        {"&Desktop Calculator", "&Quorvling\u00a9"},
        {"&Tile", "&Cascade", "Arrange &Icons", "Close &All"},
        {"&Help for help", "Help &Index", "", "&About..."},
    };
    for (int p = 0; p < titles.size(); ++p) {
        QMenu* menu = f.frame->popup(p);
        QVERIFY(menu);
        QCOMPARE(menu->title(), titles[p]);
        QStringList texts;
        for (QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? QString() : action->text());
        }
        QCOMPARE(texts, items[p]);
    }
    // The first five popups are in the bar in order; Help sits at the right edge.
    auto* bar = qobject_cast<QMenuBar*>(f.frame->popup(0)->parentWidget());
    auto* helpBar = qobject_cast<QMenuBar*>(f.frame->popup(5)->parentWidget());
    QVERIFY(bar && helpBar && bar != helpBar);
    QList<QAction*> barActions = bar->actions();
    QCOMPARE(barActions.size(), 5);
    QCOMPARE(barActions[4]->menu(), f.frame->popup(4));
    // right() is width - 1 when the Help bar ends flush with the menu widget's right edge.
    QCOMPARE(helpBar->geometry().right(), f.frame->menuWidget()->width() - 1);
    QVERIFY(helpBar->geometry().left() > bar->actionGeometry(barActions[4]).right());

    // A maximised child leaves the Help popup where it is.
    QMdiSubWindow* child = f.frame->mdiArea()->addSubWindow(MakeContents());
    // Maximising a child must neither move the Help bar nor add the child's name to the frame's
    // title.
    child->showMaximized();
    QVERIFY(helpBar->isVisible());
    QCOMPARE(f.frame->popup(5)->parentWidget(), helpBar);
    QCOMPARE(f.frame->windowTitle(), QString("Quorvane"));
}

void FrameWindowTest::commandsOfUnbuiltPartsAreDisabled() {
    Fixture f;
    // Without a handler a command's action stays disabled, and runCommand reports false for it.
    for (int number : {1200, 1450, 1250, 2050, 2100, 3050, 3100, 3150, 3200, 3250, 3350, 5150}) {
        QVERIFY2(!f.frame->commandAction(number)->isEnabled(), qPrintable(QString::number(number)));
        QVERIFY(!f.frame->runCommand(number));
    }
    for (int number :
         {1050, 1100, 1150, 1300, 1350, 3300, 4050, 4100, 5050, 5100, 6050, 6100, 6150, 6200}) {
        QVERIFY2(f.frame->commandAction(number)->isEnabled(), qPrintable(QString::number(number)));
    }
    // Plugging a part in enables its command.
    f.frame->setCommandHandler(1200, [] {});
    QVERIFY(f.frame->commandAction(1200)->isEnabled());
}

void FrameWindowTest::fileCommandsReachTheirHandlers() {
    Fixture f;
    f.frame->commandAction(1050)->trigger();
    // The chooser records every request. With no answers queued the dialog returns nothing and the
    // command goes no further.
    QCOMPARE(f.chooser->Requests.size(), 1);
    QCOMPARE(f.chooser->Requests[0].Title, QString("Open"));
    QCOMPARE(f.chooser->Requests[0].Filter, QString("Data Files(*.AMT)"));
    QCOMPARE(f.chooser->Requests[0].HelpTopic, 12000);

    f.frame->commandAction(1150)->trigger();
    QCOMPARE(f.chooser->Requests.size(), 2);
    QCOMPARE(f.chooser->Requests[1].Title, QString("Save As"));
    QCOMPARE(f.chooser->Requests[1].DefaultSuffix, QString("amt"));
    QCOMPARE(f.chooser->Requests[1].HelpTopic, 13000);

    // Save with nothing changed asks nothing; with changes it offers the current file.
    {
        // BoxAnswerer answers message boxes in order with the listed buttons and records each
        // box's text and caption.
        BoxAnswerer boxes({QMessageBox::Yes});
        f.frame->commandAction(1100)->trigger();
        // Save on an unmodified loan shows no question at all.
        QVERIFY(boxes.Texts.isEmpty());
        f.loan.Modified = true;
        f.loan.AmountText = "5000.00";
        DeriveLoanFields(f.loan);
        f.frame->commandAction(1100)->trigger();
        QCOMPARE(boxes.Texts, QStringList{"Save current changes to\n QUORVA.INI?"});
        QCOMPARE(boxes.Captions, QStringList{"SAVE"});
    }
    // The Yes answered inside the block saved the loan and cleared Modified.
    QVERIFY(!f.loan.Modified);
    QFile saved(f.config.settingsFile());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file is written with CRLF line ends.
    QVERIFY(saved.readAll().contains("Amount=5000.00\r\n"));

    f.frame->commandAction(1350)->trigger();
    // Exit hides the frame.
    QVERIFY(!f.frame->isVisible());
}

void FrameWindowTest::viewAndHelpCommandsReachTheirHandlers() {
    Fixture f;
    // Help Index shows topic 0 and Help for help shows -1, each with its page from the fixture.
    f.frame->commandAction(5100)->trigger();
    QVERIFY(f.help());
    QCOMPARE(f.help()->shownTopic(), 0);
    QVERIFY(f.help()->shownText().contains("Contents"));
    f.frame->commandAction(5050)->trigger();
    QCOMPARE(f.help()->shownTopic(), -1);
    QVERIFY(f.help()->shownText().contains("Using help"));

    const int heightBefore = f.mdiGeometry().height();
    // Turning the status bar off also marks the loan modified, since the setting belongs to it.
    // The MDI area grows by the status line's 25 pixels.
    f.frame->commandAction(3300)->trigger();
    QCOMPARE(f.loan.Stat, SwitchNo);
    QVERIFY(f.loan.Modified);
    QVERIFY(!f.frame->commandAction(3300)->isChecked());
    QCOMPARE(f.mdiGeometry().height(), heightBefore + 25);
    f.frame->commandAction(3300)->trigger();
    QCOMPARE(f.loan.Stat, SwitchYes);
    QVERIFY(f.frame->commandAction(3300)->isChecked());
    QCOMPARE(f.mdiGeometry().height(), heightBefore);
}

void FrameWindowTest::calculatorIsFoundOnThePath() {
    QTemporaryDir bin;
    const QString marker = bin.filePath("started");
    {
        QFile script(bin.filePath("xcalc"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
        script.close();
        // Without the owner's execute bit the script could not be run, and the calculator would
        // count as missing.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    {
        Fixture f(OutsidePrograms("relative:" + bin.path(), "/nonexistent", "none"));
        BoxAnswerer boxes({QMessageBox::Ok});
        f.frame->commandAction(4050)->trigger();
        // The script runs in its own process, so the marker is polled for.
        QTRY_VERIFY(QFile::exists(marker));
        QVERIFY(boxes.Texts.isEmpty());
        QCOMPARE(f.frame->statusLine()->text(), QString("Desktop Calculator"));
    }
    {
        // With nowhere to find a calculator, the command reports the failure in a message box.
        Fixture f(OutsidePrograms("/nonexistent", "/nonexistent", "none"));
        BoxAnswerer boxes({QMessageBox::Ok});
        f.frame->commandAction(4050)->trigger();
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY(boxes.Texts[0].startsWith("Unable to find or load a desktop calculator"));
    }
}

void FrameWindowTest::companionIsBroughtForwardOrReported() {
    // The pid keeps concurrent test runs from answering each other's companion name.
    const QString name =
        QStringLiteral("quorvane-test-frame-%1").arg(QCoreApplication::applicationPid());
    {
        // Nobody answers and there is no quorvb beside the program.
        Fixture f(OutsidePrograms({}, "/nonexistent", name));
        BoxAnswerer boxes({QMessageBox::Ok});
        f.frame->commandAction(4100)->trigger();
        QCOMPARE(boxes.Texts, QStringList{"Unable to find or load Quorvling\u00a9"});
        QCOMPARE(f.frame->statusLine()->text(),
                 QString("Select Help for instructions on Quorvling\u00a9"));
    }
    // A running companion (in a thread of its own, since the frame waits for its answer).
    QThread thread;
    auto* link = new CompanionLink(name);
    link->moveToThread(&thread);
    QSignalSpy asked(link, &CompanionLink::bringForwardRequested);
    thread.start();
    bool listening = false;
    // The blocking call runs listen() in the link's thread and waits for it, so listening is set
    // before it is checked.
    QMetaObject::invokeMethod(
        link, [&] { listening = link->listen(); }, Qt::BlockingQueuedConnection);
    QVERIFY(listening);
    {
        Fixture f(OutsidePrograms({}, "/nonexistent", name));
        BoxAnswerer boxes({QMessageBox::Ok});
        f.frame->commandAction(4100)->trigger();
        QVERIFY(boxes.Texts.isEmpty());
        // The bring-forward request arrives through the link's thread, so the count is polled for.
        QTRY_COMPARE(asked.size(), 1);
    }
    // The link is deleted in the thread it lives in. The call blocks so the thread is not told to
    // quit before that happens.
    QMetaObject::invokeMethod(
        link, [link] { delete link; }, Qt::BlockingQueuedConnection);
    // The thread is stopped and joined before the QThread object goes out of scope.
    thread.quit();
    thread.wait();
}

void FrameWindowTest::singleWindowsComeBackInsteadOfDoubling() {
    Fixture f;
    f.frame->setChildFactory(3050, MakeContents);
    f.frame->setChildFactory(3100, MakeContents);
    f.frame->setChildFactory(3150, MakeContents);
    QMdiArea* area = f.frame->mdiArea();

    QVERIFY(f.frame->runCommand(3050));
    QMdiSubWindow* table = area->subWindowList().value(0);
    QVERIFY(table);
    QCOMPARE(table->windowTitle(), QString("Payment Table"));
    // A new Payment Table opens at the origin with the size 610 by 280.
    QCOMPARE(table->geometry(), QRect(0, 0, 610, 280));
    table->showMinimized();
    // Running the command again brings back the minimised window instead of making a second one.
    QVERIFY(f.frame->runCommand(3050));
    QCOMPARE(area->subWindowList().size(), 1);
    QVERIFY(!table->isMinimized());

    // A loan shorter than ten years has no mortgage table.
    f.loan.Years = 9;
    {
        BoxAnswerer boxes({QMessageBox::Ok});
        f.frame->runCommand(3100);
        QCOMPARE(boxes.Texts, QStringList{"Duration of loan must be at least 10 years"});
        QCOMPARE(boxes.Captions, QStringList{"Mortgage Table"});
    }
    QCOMPARE(area->subWindowList().size(), 1);
    f.loan.Years = 10;
    // Ten years is the first duration the Mortgage Table accepts.
    f.frame->runCommand(3100);
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(area->activeSubWindow()->geometry().size(), QSize(470, 280));

    QStringList titles;
    for (int i = 0; i < 3; ++i) {
        // Schedule is not single: each run makes a new window, numbered from 1.
        f.frame->runCommand(3150);
        titles << area->activeSubWindow()->windowTitle();
    }
    QCOMPARE(titles, (QStringList{"Schedule(1)", "Schedule(2)", "Schedule(3)"}));

    // The Window popup lists them in the order they were made, the active one checked.
    QMenu* windowMenu = f.frame->popup(4);
    // The list is read after the popup is shown, as the frame fills in the window entries when the
    // popup opens.
    windowMenu->popup({0, 0});
    QStringList listed;
    for (QAction* action : windowMenu->actions()) {
        // Window entries carry data 6250 upward in creation order, with mnemonics &1, &2 and so
        // on; the active one is checked and marked " *" here.
        if (action->data().toInt() >= 6250) {
            listed << QString("%1 %2%3")
                          .arg(action->data().toInt())
                          .arg(action->text(), action->isChecked() ? " *" : "");
        }
    }
    windowMenu->hide();
    QCOMPARE(listed,
             (QStringList{"6250 &1 Payment Table", "6251 &2 Mortgage Table", "6252 &3 Schedule(1)",
                          "6253 &4 Schedule(2)", "6254 &5 Schedule(3) *"}));

    // F1 on any entry of the list opens the page on the list, and activates nothing.
    windowMenu->popup({0, 0});
    QVERIFY(QTest::qWaitForWindowExposed(windowMenu));
    for (QAction* action : windowMenu->actions()) {
        if (action->data().toInt() == 6252) {
            windowMenu->setActiveAction(action);
        }
    }
    // F1 on the third entry (6252) shows the list's page, 6250, and leaves Schedule(3) active.
    QTest::keyClick(windowMenu, Qt::Key_F1);
    QTRY_VERIFY(f.help() && f.help()->shownTopic() == 6250);
    QCOMPARE(area->activeSubWindow()->windowTitle(), QString("Schedule(3)"));

    f.frame->runCommand(6200);
    // Close All empties the area.
    QCOMPARE(area->subWindowList().size(), 0);
    f.frame->runCommand(3150);
    // With every window closed, Schedule numbering starts again at 1.
    QCOMPARE(area->activeSubWindow()->windowTitle(), QString("Schedule(1)"));
    // The single windows are gone too, so their commands make new ones.
    f.frame->runCommand(3050);
    QCOMPARE(area->subWindowList().size(), 2);
}

void FrameWindowTest::closeAllAndWindowCommands() {
    Fixture f;
    QMdiArea* area = f.frame->mdiArea();
    QList<QMdiSubWindow*> children;
    for (int i = 0; i < 3; ++i) {
        children << area->addSubWindow(MakeContents());
        // All three start at the same place and size, so they overlap until a command arranges
        // them.
        children.back()->setGeometry(0, 0, 200, 150);
        children.back()->show();
    }
    f.frame->commandAction(6050)->trigger(); // Tile: side by side, nobody overlapping
    QVERIFY(!children[0]->geometry().intersects(children[1]->geometry()));
    f.frame->commandAction(6100)->trigger(); // Cascade: each one down and right of the last
    QVERIFY(children[1]->pos().x() > children[0]->pos().x());
    QVERIFY(children[1]->pos().y() > children[0]->pos().y());
    children[0]->showMinimized();
    children[2]->showMinimized();
    // The first icon is moved away so that Arrange Icons has to put it back at x 0.
    children[0]->move(300, 10);
    f.frame->commandAction(6150)->trigger(); // Arrange Icons: along the bottom edge
    QCOMPARE(children[0]->pos().x(), 0);
    QCOMPARE(children[0]->geometry().bottom() + 1, area->viewport()->height());
    // The icons line up left to right in list order, the second one starting where the first ends.
    QCOMPARE(children[2]->pos().x(), children[0]->width());

    // The spy watches the only child that is not minimised; closing must destroy it, not just hide
    // it.
    QSignalSpy closed(children[1], &QObject::destroyed);
    f.frame->commandAction(6200)->trigger();
    QCOMPARE(closed.size(), 1);
    QVERIFY(area->subWindowList().isEmpty());
}

void FrameWindowTest::modelessDialogsAreSingle() {
    Fixture f;
    int made = 0;
    f.frame->setDialogFactory(2050, [&made](QWidget* frame) {
        ++made;
        auto* dialog = new QDialog(frame);
        dialog->setObjectName("EDIT");
        return dialog;
    });
    QVERIFY(f.frame->runCommand(2050));
    QVERIFY(f.frame->runCommand(2050));
    // The second run reuses the open dialog instead of calling the factory again.
    QCOMPARE(made, 1);
    f.frame->dialogs().dialog(2050)->close();
    // The frame forgets the dialog only after the close has been processed, so this is polled for.
    QTRY_VERIFY(!f.frame->dialogs().dialog(2050));
    f.frame->runCommand(2050);
    QCOMPARE(made, 2);
}

void FrameWindowTest::dialogsOpenCentredOverTheClientArea() {
    Fixture f;
    QWidget dialog(f.frame.get(), Qt::Dialog);
    // With odd sizes the halves are 201 / 2 = 100 and 101 / 2 = 50, which is the offset checked
    // below.
    dialog.resize(201, 101);
    const QWidget& client = *f.frame->client();
    const QPoint centre = client.mapToGlobal(QPoint(client.width() / 2, client.height() / 2));
    CenterDialog(dialog, client);
    QCOMPARE(dialog.pos(), centre - QPoint(100, 50));
    CenterDialog(dialog, client, 30);
    // The third argument lowers the dialog: the top is -50 + 30 = -20 from the centre.
    QCOMPARE(dialog.pos(), centre - QPoint(100, 20));
}

void FrameWindowTest::menuStatusTexts() {
    Fixture f;
    struct Row {
        int Popup;
        int Command;
        const char* Text;
    };
    const Row rows[] = {
        {0, 1050, "Open Existing Parameter File"},
        {0, 1350, "Exit Quorvane"},
        {1, 2050, "Open Edit Dialog"},
        {2, 3300, "Display or Close Status Bar"},
        {3, 4050, "Run the Desktop Calculator"},
        {3, 4100, "Run Quorvling\u00a9 Calculator"},
        {4, 6200, "Close All Open Child Windows"},
        {5, 5100, "Main Help for Quorvane"},
    };
    for (const Row& row : rows) {
        QMenu* menu = f.frame->popup(row.Popup);
        menu->popup({0, 0});
        QMenuBar* bar = qobject_cast<QMenuBar*>(menu->parentWidget());
        QVERIFY(bar);
        bar->setActiveAction(menu->menuAction()); // the title is highlighted first
        // A title being highlighted shows a single space, not an empty text.
        QCOMPARE(f.frame->statusLine()->text(), QString(" "));
        // The pointer, not QAction::hover(): the bar repeats a popup's hovering.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(f.frame->commandAction(row.Command)).center());
        // The text may follow the hover only after events are processed, so it is polled for.
        QTRY_COMPARE(f.frame->statusLine()->text(), QString::fromUtf8(row.Text));
        menu->hide();
        // Hiding the popup puts the single space back.
        QCOMPARE(f.frame->statusLine()->text(), QString(" "));
    }
    // With the status line hidden, hovering changes nothing.
    f.frame->runCommand(3300);
    QMenu* file = f.frame->popup(0);
    file->popup({0, 0});
    // hover() suffices here because nothing should change.
    f.frame->commandAction(1150)->hover();
    QCOMPARE(f.frame->statusLine()->text(), QString(" "));
    file->hide();
}

void FrameWindowTest::f1InMenusOpensTopicsWithoutRunning() {
    Fixture f;
    struct Row {
        int Popup;
        int Command; // 0: the popup's title is highlighted
        int Topic;   // -1: the page on using help
    };
    const Row rows[] = {
        {0, 1050, 1050}, {0, 1350, 1350}, {3, 4100, 4100}, {5, 5150, 5150},
        {0, 0, 1000},    {2, 0, 3000},    {4, 0, -1},      {5, 0, 6000},
    };
    for (const Row& row : rows) {
        QMenu* menu = f.frame->popup(row.Popup);
        menu->popup({0, 0});
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // A null active action leaves only the title highlighted.
        menu->setActiveAction(row.Command ? f.frame->commandAction(row.Command) : nullptr);
        QTest::keyClick(menu, Qt::Key_F1);
        QTRY_VERIFY2(f.help() && f.help()->shownTopic() == row.Topic,
                     qPrintable(QString("popup %1 command %2 shows %3")
                                    .arg(row.Popup)
                                    .arg(row.Command)
                                    .arg(f.help() ? f.help()->shownTopic() : -99)));
        // F1 also closes the menu.
        QVERIFY(!menu->isVisible());
        // Resetting to topic 1 keeps the next row from passing on a topic left over from this one.
        f.help()->showTopic(1); // so the next row has to change it
    }
    // Outside the menus F1 opens the contents.
    f.frame->activateWindow();
    // The key only reaches the frame once it is the active window.
    QTRY_COMPARE(QApplication::activeWindow(), f.frame.get());
    QTest::keyClick(f.frame.get(), Qt::Key_F1);
    QTRY_COMPARE(f.help()->shownTopic(), 0);
    // Neither the file dialog of Open nor the closing of Exit ran.
    QVERIFY(f.chooser->Requests.isEmpty());
    QVERIFY(f.frame->isVisible());
    // A topic with a page shows it; one without says so.
    QMenu* file = f.frame->popup(0);
    file->popup({0, 0});
    file->setActiveAction(f.frame->commandAction(1050));
    QTest::keyClick(file, Qt::Key_F1);
    // The fixture wrote a page for 1050, so its text is shown.
    QTRY_COMPARE(f.help()->shownTopic(), 1050);
    QVERIFY(f.help()->shownText().contains("Opening a loan"));
    file->popup({0, 0});
    file->setActiveAction(f.frame->commandAction(1100));
    QTest::keyClick(file, Qt::Key_F1);
    QTRY_COMPARE(f.help()->shownTopic(), 1100);
    // No page exists for 1100, so the viewer says so instead.
    QVERIFY(f.help()->shownPageMissing());
    QVERIFY(f.help()->shownText().contains("There is no help for topic 1100."));
}

void FrameWindowTest::barsSetTheLayout() {
    Fixture f;
    const QRect client = f.frame->client()->rect();
    // Status line: 25 pixels at the bottom, its text at x 13, 96 pixels short of the edge.
    QCOMPARE(f.mdiGeometry(), QRect(0, 0, client.width(), client.height() - 25));
    QCOMPARE(f.frame->statusLine()->geometry(), QRect(0, client.height() - 25, client.width(), 25));
    QCOMPARE(f.frame->statusLine()->textLabel()->geometry(), QRect(13, 4, client.width() - 96, 17));

    auto* toolBar = new QWidget;
    toolBar->setFixedHeight(30);
    // Giving the frame a tool bar is what enables the Tool Bar command.
    f.frame->setToolBar(toolBar);
    QVERIFY(f.frame->commandAction(3250)->isEnabled());
    // A 30-pixel bar puts the MDI area at y 32: the bar plus 2 pixels.
    QCOMPARE(f.mdiGeometry(), QRect(0, 32, client.width(), client.height() - 25 - 32));

    f.frame->runCommand(3250); // Tool is 89: hide it
    QVERIFY(toolBar->isHidden());
    QCOMPARE(f.loan.Tool, SwitchNo);
    QCOMPARE(f.mdiGeometry(), QRect(0, 0, client.width(), client.height() - 25));
    f.frame->runCommand(3300);
    // With both bars hidden, the MDI area fills the client area.
    QCOMPARE(f.mdiGeometry(), client);
    QVERIFY(f.frame->statusLine()->isHidden());
    f.frame->runCommand(3250);
    // The tool bar returns alone: y 32 and the full height minus 32.
    QCOMPARE(f.mdiGeometry(), QRect(0, 32, client.width(), client.height() - 32));
    QVERIFY(f.frame->commandAction(3250)->isChecked());
}

void FrameWindowTest::barSettingsApplyOnlyAtStart() {
    Fixture f;
    auto* toolBar = new QWidget;
    toolBar->setFixedHeight(30);
    f.frame->setToolBar(toolBar);
    f.loan.Tool = SwitchNo;
    f.loan.Stat = SwitchNo;
    // applyBars is what turns the loan's Tool and Stat settings into shown or hidden bars.
    f.frame->applyBars();
    QVERIFY(toolBar->isHidden());
    QVERIFY(f.frame->statusLine()->isHidden());
    QVERIFY(!f.frame->statusLineShown());
    QVERIFY(!f.frame->commandAction(3250)->isChecked());
    QCOMPARE(f.mdiGeometry(), f.frame->client()->rect());

    // Opening a file that says "shown" changes the settings, not the screen.
    QFile file(f.config.path("bars.amt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Quorvane]\r\nTool=89\r\nStat=89\r\n");
    file.close();
    // The chooser hands this path to the next Open.
    f.chooser->Answers << file.fileName();
    f.frame->runCommand(1050);
    // Tool=89 in the file reads as SwitchYes, yet neither bar appears until applyBars runs again.
    QCOMPARE(f.loan.Tool, SwitchYes);
    QVERIFY(toolBar->isHidden());
    QVERIFY(f.frame->statusLine()->isHidden());
    QCOMPARE(f.frame->windowTitle(), "Quorvane - " + file.fileName());
    // The next command acts on the value read: Tool is 89, so the bar stays hidden.
    f.frame->runCommand(3250);
    QVERIFY(toolBar->isHidden());
    QCOMPARE(f.loan.Tool, SwitchNo);
}

void FrameWindowTest::closingAsksAboutChanges() {
    {
        Fixture f;
        f.frame->setChildFactory(3050, MakeContents);
        f.frame->runCommand(3050);
        f.loan.Modified = true;
        BoxAnswerer boxes({QMessageBox::Cancel});
        // Cancel refuses the close and leaves the children and the modified flag in place.
        QVERIFY(!f.frame->close());
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY(f.frame->isVisible());
        QCOMPARE(f.frame->mdiArea()->subWindowList().size(), 1);
        QVERIFY(f.loan.Modified);
    }
    {
        // No offers Save As; cancelling it closes without saving.
        Fixture f;
        // The help window is opened so the test can check that it goes away with the frame.
        f.frame->runCommand(5100);
        f.loan.Modified = true;
        BoxAnswerer boxes({QMessageBox::No});
        // No leads to Save As; the chooser has no answer, so nothing is saved and the frame still
        // closes.
        QVERIFY(f.frame->close());
        QCOMPARE(f.chooser->Requests.size(), 1);
        QCOMPARE(f.chooser->Requests[0].Title, QString("Save As"));
        QVERIFY(!QFile::exists(f.config.settingsFile()));
        QVERIFY(!f.help()); // the help window went with the frame
    }
    {
        Fixture f;
        f.loan.Modified = true;
        BoxAnswerer boxes({QMessageBox::Yes});
        QVERIFY(f.frame->close());
        // Yes writes the current file, here the settings file.
        QVERIFY(QFile::exists(f.config.settingsFile()));
        QVERIFY(!f.loan.Modified);
    }
    {
        // A save that fails keeps the program open with its changes.
        Fixture f;
        f.loan.Modified = true;
        // A plain file where the folder should be: the save cannot make it.
        QFile blocker(f.config.path("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The folder part of this path is a plain file, so the save cannot create loan.amt.
        const QString target = blocker.fileName() + "/loan.amt";
        f.loan.CurrentFileName = target.toStdString();
        BoxAnswerer boxes({QMessageBox::Yes, QMessageBox::Ok});
        QVERIFY(!f.frame->close());
        QCOMPARE(boxes.Texts.size(), 2);
        // The second box reports the write failure and names the target path.
        QVERIFY(boxes.Texts[1].startsWith("Unable to Write\n " + target));
        QVERIFY(f.loan.Modified);
        QVERIFY(f.frame->isVisible());
        f.loan.Modified = false;
    }
}

void FrameWindowTest::openAsksAboutChangesFirst() {
    Fixture f;
    f.loan.Modified = true;
    {
        BoxAnswerer boxes({QMessageBox::Cancel});
        // Cancel stops Open before its file dialog is shown.
        f.frame->runCommand(1050);
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY(f.chooser->Requests.isEmpty());
    }
    {
        // No: Save As first (cancelled), then the Open dialog; the changes stay unsaved.
        BoxAnswerer boxes({QMessageBox::No});
        f.frame->runCommand(1050);
        // Both dialogs go unanswered, so neither a save nor an open happens.
        QCOMPARE(f.chooser->Requests.size(), 2);
        QCOMPARE(f.chooser->Requests[0].Title, QString("Save As"));
        QCOMPARE(f.chooser->Requests[1].Title, QString("Open"));
        QVERIFY(f.loan.Modified);
    }
    f.loan.Modified = false;
}

void FrameWindowTest::endOfSessionAsksOnce() {
    Fixture f;
    f.loan.Modified = true;
    {
        BoxAnswerer boxes({QMessageBox::Cancel});
        // Cancel refuses the end of the session.
        QVERIFY(!f.frame->queryEndSession());
        QCOMPARE(boxes.Texts.size(), 1);
    }
    {
        BoxAnswerer no({QMessageBox::No});
        QVERIFY(f.frame->queryEndSession());
        QVERIFY(f.frame->close());
        // The single Save As request comes from the No answer; the close after it asks nothing.
        QCOMPARE(no.Texts.size(), 1); // closing after the session's answer asks nothing more
        QCOMPARE(f.chooser->Requests.size(), 1);
    }
}

// The session manager asked, the user answered, and the logout did not happen (another program
// stopped it, or it was only a save request): the answer must not cover later edits.
void FrameWindowTest::anAnsweredSessionDoesNotCoverLaterEdits() {
    for (const bool changedBefore : {true, false}) {
        Fixture f;
        f.loan.Modified = changedBefore;
        {
            BoxAnswerer no({QMessageBox::No});
            QVERIFY(f.frame->queryEndSession());
            // An unmodified loan gets no question at session end.
            QCOMPARE(no.Texts.size(), changedBefore ? 1 : 0);
        }
        f.loan.Years = 20;
        f.loan.Modified = true;
        BoxAnswerer cancel({QMessageBox::Cancel});
        // The edit made after the answer must be asked about again, and Cancel keeps the frame
        // open.
        QVERIFY(!f.frame->close());
        QCOMPARE(cancel.Texts.size(), 1);
        QVERIFY(f.frame->isVisible());
        f.loan.Modified = false;
    }
}

void FrameWindowTest::shortcutsRunTheMenuCommands() {
    Fixture f;
    const QList<QPair<int, QString>> keys = {{1050, "Ctrl+O"},       {1100, "Ctrl+S"},
                                             {1150, "Ctrl+Shift+S"}, {1200, "Ctrl+P"},
                                             {1300, "Ctrl+E"},       {1350, "Ctrl+Q"}};
    for (const auto& [command, key] : keys) {
        // The shortcuts are checked as text before any key is sent.
        QCOMPARE(f.frame->commandAction(command)->shortcut().toString(), key);
    }
    // Shortcuts only fire in the active window.
    f.frame->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), f.frame.get());

    // Ctrl+S on a loan with its own file asks the menu's question, then writes that file
    // without a file dialog; with nothing changed it asks nothing.
    const QString car = f.config.path("car.AMT");
    f.loan.CurrentFileName = car.toStdString();
    f.loan.Years = 6;
    f.loan.Modified = true;
    {
        BoxAnswerer boxes({QMessageBox::Yes});
        QTest::keyClick(f.frame.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(boxes.Texts, QStringList{"Save current changes to\n " + car + "?"});
        f.frame->activateWindow(); // back from the message box
        QTRY_COMPARE(QApplication::activeWindow(), f.frame.get());
        QTest::keyClick(f.frame.get(), Qt::Key_S, Qt::ControlModifier);
        // The second Ctrl+S finds nothing changed and shows no box.
        QCOMPARE(boxes.Texts.size(), 1);
    }
    QFile saved(car);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("Years=6\r\n"));
    QVERIFY(!f.loan.Modified);
    // A loan with its own file is saved without a file dialog.
    QVERIFY(f.chooser->Requests.isEmpty());

    // The other keys reach their dialogs; Print stays as disabled as its item.
    QTest::keyClick(f.frame.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(f.frame.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(f.frame.get(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(f.frame.get(), Qt::Key_P, Qt::ControlModifier);
    // Ctrl+P adds no request because Print is disabled.
    QCOMPARE(f.chooser->Requests.size(), 3);
    QCOMPARE(f.chooser->Requests[0].Title, QString("Open"));
    QCOMPARE(f.chooser->Requests[1].Title, QString("Save As"));
    QCOMPARE(f.chooser->Requests[2].Title, QString("Export As"));
    QVERIFY(!f.frame->commandAction(1200)->isEnabled());
    // Ctrl+Q exits the same way the Exit item does.
    QTest::keyClick(f.frame.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!f.frame->isVisible());
}

void FrameWindowTest::recentFilesEndTheFileMenu() {
    Fixture f;
    // Topic 1400 needs a page of its own for the help check below.
    f.writePage("1400.html", "<p>Recent files</p>");
    QStringList paths;
    // An & in a file name has to appear doubled in the menu text, so it is not read as a mnemonic.
    for (const char* name : {"car.AMT", "boat.AMT", "a&b.AMT"}) {
        QFile file(f.config.path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Quorvane]\r\nYears=5\r\n");
        file.close(); // written out before it is opened
        paths << file.fileName();
        f.chooser->Answers << file.fileName();
        // Each Open puts its file at the head of the list, so the last one opened comes first.
        f.frame->runCommand(1050);
    }
    QMenu* file = f.frame->popup(0);
    const auto texts = [file] {
        QStringList list;
        for (QAction* action : file->actions()) {
            list << (action->isSeparator() ? QString() : action->text());
        }
        return list;
    };
    file->popup({0, 0});
    QVERIFY(QTest::qWaitForWindowExposed(file));
    // The list follows Export and its separator.
    const int afterExport =
        static_cast<int>(file->actions().indexOf(f.frame->commandAction(1300))) + 1;
    QCOMPARE(texts().mid(afterExport),
             (QStringList{"", "&1 " + QString(paths[2]).replace("&", "&&"), "&2 " + paths[1],
                          "&3 " + paths[0], "", "E&xit"}));
    // Each entry explains itself in the status line and on the list's help page.
    QAction* second = file->actions()[afterExport + 2];
    second->hover();
    QCOMPARE(f.frame->statusLine()->text(), QString("Open a Recently Used Parameter File"));
    file->setActiveAction(second);
    QTest::keyClick(file, Qt::Key_F1);
    QTRY_VERIFY(f.help() && f.help()->shownTopic() == 1400);
    // The last file opened is still current, so F1 opened nothing.
    QCOMPARE(f.loan.CurrentFileName, paths[2].toStdString()); // F1 did not open it

    // Choosing an entry opens it; one whose file has gone leaves the list with a message.
    file->popup({0, 0});
    file->actions()[afterExport + 2]->trigger();
    // Opening boat moves it to &1, so car becomes &3, the entry triggered next.
    QCOMPARE(f.loan.CurrentFileName, paths[1].toStdString());
    QVERIFY(QFile::remove(paths[0]));
    file->popup({0, 0});
    {
        BoxAnswerer boxes({QMessageBox::Ok});
        file->actions()[afterExport + 3]->trigger();
        QCOMPARE(boxes.Texts.size(), 1);
        // The missing file shows Unable to Read with its path and drops out of the list.
        QVERIFY(boxes.Texts[0].startsWith("Unable to Read\n " + paths[0]));
    }
    file->hide();
    file->popup({0, 0});
    QCOMPARE(texts().mid(afterExport),
             (QStringList{"", "&1 " + paths[1], "&2 " + QString(paths[2]).replace("&", "&&"), "",
                          "E&xit"}));
    file->hide();
}

// QTEST_MAIN builds the QApplication and runs every private slot in declaration order.
QTEST_MAIN(FrameWindowTest)
#include "FrameWindowTest.moc"
