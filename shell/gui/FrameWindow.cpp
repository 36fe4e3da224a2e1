/*
 * Builds and runs the program's main window. The constructor creates the client area, the
 * child-window manager, menu help and file handling. It then fills a CommandTable (buildCommands)
 * and makes the menus from the QuorvaMenu description (buildMenus); each menu action only passes
 * its command number to runCommand. Every command run, and every new factory, handler or tool bar,
 * ends in refreshCommandStates, so the menu items are enabled just as the table's rules say.
 * Closing asks about unsaved changes, reusing a session-end answer when the loan has not changed
 * since.
 */
#include "shell/gui/FrameWindow.h"

#include "engine/LoanRecord.h"
#include "engine/ParameterFile.h"
#include "engine/gui/BalanceChartWindow.h"
#include "engine/gui/ScheduleWindow.h"
#include "resources/QuorvaCommands.h"
#include "resources/QuorvaMenu.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/FrameClient.h"
#include "shell/gui/MenuHelp.h"
#include "shell/gui/MenuStyle.h"
#include "shell/gui/NoteWindow.h"
#include "shell/gui/StatusLine.h"
#include "shell/platform/DialogHelpFilter.h"
#include "shell/platform/DialogPlacement.h"
#include "shell/platform/FileChooser.h"
#include "shell/platform/HelpViewer.h"
#include "shell/platform/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace quorvane {
namespace {

// A chooser that is passed in wins; otherwise a Qt chooser is made whose help requests open this
// frame's help topics.
std::shared_ptr<FileChooser> ChooserOrDefault(std::shared_ptr<FileChooser> chooser,
                                              FrameWindow* frame) {
    if (chooser) {
        return chooser;
    }
    return std::make_shared<QtFileChooser>([frame](int topic) { frame->showHelpTopic(topic); });
}

QString Text(int number) {
    return QString::fromUtf8(QuorvaStringOrEmpty(number));
}

// The loan as a save would write it.
std::string LoanKeys(const LoanRecord& loan) {
    // Writing the parameters into a fresh profile and taking its text gives a string that equals
    // another only when a save would write the same keys; closeEvent compares two of these.
    ProfileFile keys;
    WriteParameters(loan, keys);
    return keys.Text();
}

bool IsRecentFileEntry(int command) {
    // Recent-file entries are numbered up from FirstRecentFileCommand, one for each of the
    // RecentFiles::Limit slots.
    return command >= FirstRecentFileCommand &&
           command < FirstRecentFileCommand + static_cast<int>(RecentFiles::Limit);
}

// The number whose status text and help page explain menu item `command`: an entry of the
// recent files or of the window list is explained by the list's first entry.
int ExplainingNumber(int command) {
    if (IsRecentFileEntry(command)) {
        return FirstRecentFileCommand;
    }
    // Every number above FirstChildCommand is taken as a window-list entry and explained by
    // FirstChildCommand itself.
    return command > FirstChildCommand ? FirstChildCommand : command;
}

// "&1 ~/loans/house.AMT": the entry's digit to choose it by, then the path with the home
// folder shortened, cut in the middle when it is long.
QString RecentFileEntryText(int index, const QString& path) {
    constexpr qsizetype Longest = 60;
    QString shown = QDir::toNativeSeparators(path);
    const QString home = QDir::homePath();
    // With a home of /home/u, the path /home/u/loans/a.AMT becomes ~/loans/a.AMT. Requiring more
    // than one character keeps a home of / from shortening every path.
    if (home.size() > 1 && shown.startsWith(home + '/')) {
        shown = '~' + shown.mid(home.size());
    }
    if (shown.size() > Longest) {
        // Keeps Longest / 3 = 20 characters, an ellipsis and the last 60 - 20 - 1 = 39, so a cut
        // path is exactly 60 characters long.
        shown = shown.left(Longest / 3) + QStringLiteral("\u2026") +
                shown.right(Longest - Longest / 3 - 1);
    }
    // A single & in a menu text marks a mnemonic; doubling it shows the character itself.
    shown.replace('&', QStringLiteral("&&"));
    // The entry's digit is one more than its index, so index 0 shows as &1.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

} // namespace

FrameWindow::FrameWindow(LoanRecord& loan, FrameServices services, QWidget* parent)
    : QMainWindow(parent), m_loan(loan), m_services(std::move(services)),
      m_client(new FrameClient(this)), m_children(new ChildWindows(*m_client->mdiArea(), this)),
      m_menuHelp(new MenuHelp(this)), m_menuStyle(new MenuStyle),
      m_files(loan, *(m_services.Chooser = ChooserOrDefault(m_services.Chooser, this)), *this) {
    setObjectName("QUORVA");
    setWindowTitle(QString::fromStdString(loan.SectionName));
    setWindowIcon(QIcon(":/pictures/loan.svg"));
    setCentralWidget(m_client);

    // Near the top left corner, three quarters of the screen in size; the window manager may
    // place it elsewhere. move() places the outer frame, title bar included, so the title bar
    // stays on the screen (setGeometry would place the inner area there instead).
    QSize size(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Three quarters of the available area: an available 1920 by 1040 gives 1440 by 780.
        size = screen->availableSize() * 3 / 4;
    }
    resize(size);
    move(5, 5);

    buildCommands();
    buildMenus();
    connect(m_menuHelp, &MenuHelp::helpRequested, this, [this](int topic) {
        // Help on the help index runs its command instead of opening a topic page.
        if (topic == CmdHelpOnHelpIndex) {
            runCommand(CmdHelpOnHelpIndex);
        } else {
            // Every entry of a list (the window list, the recent files) is explained by the
            // list's one page.
            showHelpTopic(ExplainingNumber(topic));
        }
    });
    // The status line promises "F1=Help"; outside the menus and dialogs F1 opens the contents.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { runCommand(CmdHelpIndex); });
    // Inside the program's dialogs F1 opens the topic each names (DialogHelpFilter).
    new DialogHelpFilter(
        [this](int topic) {
            // A dialog that names only the contents opens the same page as F1 in the frame.
            if (topic == DialogHelpFilter::ContentsTopic) {
                runCommand(CmdHelpIndex);
            } else {
                showHelpTopic(topic);
            }
        },
        this);
    // Until their factory or handler is set, the commands that need one start disabled.
    refreshCommandStates();
}

FrameWindow::~FrameWindow() {
    // The help window has no parent (so file dialogs do not block it); it goes with the frame.
    delete m_help;
    // Cuts every connection from the MDI area to this frame, the status-text following included.
    // Closing the children below then calls nothing on a frame that is being destroyed.
    m_client->mdiArea()->disconnect(this);
    // The windows and dialogs that hold this frame as their host go while it is whole.
    m_children->closeAll();
    m_dialogs.destroyAll();
    // The popups use the style until they go with the menu bars, after this destructor.
    delete menuWidget();
}

QMdiArea* FrameWindow::mdiArea() const {
    return m_client->mdiArea();
}

StatusLine* FrameWindow::statusLine() const {
    return m_client->statusLine();
}

QAction* FrameWindow::commandAction(int number) const {
    const auto found = m_actions.find(number);
    return found == m_actions.end() ? nullptr : found->second;
}

QMenu* FrameWindow::popup(int position) const {
    return m_popups.value(position);
}

void FrameWindow::buildCommands() {
    // plugged(n) is true only when a handler is plugged for n and its rule, if any, agrees; an
    // empty rule counts as yes.
    const auto plugged = [this](int number) {
        return [this, number] {
            const auto rule = m_pluggedRules.find(number);
            return m_pluggedHandlers.count(number) != 0 &&
                   (rule == m_pluggedRules.end() || !rule->second || rule->second());
        };
    };
    const auto runPlugged = [this](int number) {
        // CommandTable::run reaches this only after the plugged rule has found the handler, so
        // at() finds it.
        return [this, number] { m_pluggedHandlers.at(number)(); };
    };
    const auto hasWindow = [this](int number) {
        // operator[] inserts an empty factory for a number not set yet, which converts to false.
        return [this, number] { return static_cast<bool>(m_childFactories[number]); };
    };
    const auto dialog = [this](int number) {
        return [this, number] { m_dialogs.show(number, this); };
    };
    const auto hasDialog = [this](int number) {
        return [this, number] { return m_dialogs.hasFactory(number); };
    };

    m_commands.add(CmdOpen, [this] {
        // Opening goes ahead only when querySaveChanges agrees. loanChanged is then emitted
        // whatever open did.
        if (m_files.querySaveChanges(this)) {
            m_files.open(this);
            emit loanChanged();
        }
    });
    m_commands.add(CmdSave, [this] { m_files.save(this); });
    m_commands.add(CmdSaveAs, [this] { m_files.saveAs(this); });
    m_commands.add(CmdPrint, runPlugged(CmdPrint), plugged(CmdPrint));
    m_commands.add(CmdPrintPreview, runPlugged(CmdPrintPreview), plugged(CmdPrintPreview));
    m_commands.add(CmdPrintSetup, runPlugged(CmdPrintSetup), plugged(CmdPrintSetup));
    m_commands.add(
        CmdExport, [this] { m_files.exportAs(this); }, [this] { return m_files.canExport(); });
    // close() goes through closeEvent, which asks about saving.
    m_commands.add(CmdExit, [this] { close(); });
    m_commands.add(CmdEditVariables, dialog(CmdEditVariables), hasDialog(CmdEditVariables));
    m_commands.add(CmdParameters, dialog(CmdParameters), hasDialog(CmdParameters));
    m_commands.add(
        CmdPaymentTable,
        [this] {
            // showSingle brings an existing Payment Table forward instead of making a second one.
            m_children->showSingle(m_children->PaymentTable, m_childFactories[CmdPaymentTable],
                                   QStringLiteral("Payment Table"), PaymentTableSize);
        },
        hasWindow(CmdPaymentTable));
    m_commands.add(
        CmdMortgageTable, [this] { openMortgageTable(); }, hasWindow(CmdMortgageTable));
    m_commands.add(
        CmdSchedule,
        [this] {
            // Every Schedule run makes a new numbered window.
            m_children->openSchedule(m_childFactories[CmdSchedule], ScheduleWindow::FirstSize);
        },
        hasWindow(CmdSchedule));
    m_commands.add(
        CmdBalanceChart,
        [this] {
            m_children->openNumbered(QStringLiteral("Chart"), m_childFactories[CmdBalanceChart],
                                     BalanceChartWindow::FirstSize);
        },
        hasWindow(CmdBalanceChart));
    m_commands.add(CmdPcStatus, dialog(CmdPcStatus), hasDialog(CmdPcStatus));
    m_commands.add(
        CmdToolBar, [this] { toggleToolBar(); }, [this] { return m_client->toolBar() != nullptr; });
    m_commands.add(CmdStatusBar, [this] { toggleStatusBar(); });
    m_commands.add(CmdCalculator, [this] { startCalculator(); });
    m_commands.add(CmdCompanion, [this] { startCompanion(); });
    m_commands.add(CmdHelpOnHelpIndex, [this] { help().showHelpOnHelp(); });
    m_commands.add(CmdHelpForHelp, [this] { help().showHelpOnHelp(); });
    m_commands.add(CmdHelpIndex, [this] { help().showContents(); });
    m_commands.add(CmdAbout, dialog(CmdAbout), hasDialog(CmdAbout));
    m_commands.add(CmdTile, [this] { m_children->tile(); });
    m_commands.add(CmdCascade, [this] { m_children->cascade(); });
    m_commands.add(CmdArrangeIcons, [this] { m_children->arrangeIcons(); });
    // Closes every child without close events and restarts the schedule numbers at 1.
    m_commands.add(CmdCloseAll, [this] { m_children->closeAll(); });
}

void FrameWindow::buildMenus() {
    // Two bars side by side: the first five popups, then Help at the right edge. A maximised
    // child keeps its own title bar (Qt would otherwise put its buttons in the bar's corner,
    // where they would push Help out).
    auto* menus = new QWidget(this);
    menus->setObjectName("AMORT");
    auto* bar = new QMenuBar(menus);
    auto* helpBar = new QMenuBar(menus);
    helpBar->setObjectName("HelpBar");
    auto* row = new QHBoxLayout(menus);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(bar, 1);
    row->addWidget(helpBar);
    setMenuWidget(menus);
    m_menuHelp->watch(bar);
    m_menuHelp->watch(helpBar);

    const auto popups = QuorvaMenu();
    for (std::size_t position = 0; position < popups.size(); ++position) {
        const PopupEntry& entry = popups[position];
        // The last popup in the description goes into the second bar as Help.
        const bool isHelp = position + 1 == popups.size();
        QMenu* menu = (isHelp ? helpBar : bar)->addMenu(QString::fromUtf8(entry.Title));
        menu->setProperty(MenuHelp::PositionProperty, static_cast<int>(position));
        menu->setStyle(m_menuStyle.get());
        m_menuHelp->watch(menu);
        m_popups << menu;
        for (const MenuItem& item : entry.Items) {
            // A command of 0 in the description marks a separator.
            if (item.Command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.Text));
            if (item.Shortcut != nullptr) {
                action->setShortcut(
                    QKeySequence(QString::fromLatin1(item.Shortcut), QKeySequence::PortableText));
            }
            // The number serves as data for the hover handler and as the action's object name.
            action->setData(item.Command);
            action->setObjectName(QString::number(item.Command));
            const int number = item.Command;
            connect(action, &QAction::triggered, this, [this, number] { runCommand(number); });
            // One action per number; if a command is listed twice, m_actions keeps only the later
            // action.
            m_actions[number] = action;
        }
        // The enabled states are refreshed each time a popup opens, so rules such as canExport see
        // the current loan.
        connect(menu, &QMenu::aboutToShow, this, &FrameWindow::refreshCommandStates);
        connect(menu, &QMenu::hovered, this, [this](QAction* action) {
            // Items without data, such as separators, blank the line; every recent-file entry
            // shows the first entry's text.
            const int number =
                action->data().isValid() ? action->data().toInt() : QuorvaText::StatusBlank;
            showStatusText(IsRecentFileEntry(number) ? FirstRecentFileCommand : number);
        });
        connect(menu, &QMenu::aboutToHide, this,
                [this] { showStatusText(QuorvaText::StatusBlank); });
        // The window list is rebuilt each time that popup opens.
        if (static_cast<int>(position) == WindowPopupPosition) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillWindowList(menu); });
        }
        // The recent files go into the first popup, which also holds Exit.
        if (position == 0) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillRecentFiles(menu); });
        }
    }
    for (QMenuBar* menuBar : {bar, helpBar}) {
        // The bar also repeats the hovering of items in its popups; only its own titles blank
        // the line.
        connect(menuBar, &QMenuBar::hovered, this, [this](QAction* action) {
            if (action->menu()) {
                showStatusText(QuorvaText::StatusBlank);
            }
        });
    }
    // Both items must be in the menu description; commandAction returns null for a number that is
    // not.
    commandAction(CmdToolBar)->setCheckable(true);
    commandAction(CmdStatusBar)->setCheckable(true);
}

void FrameWindow::refreshCommandStates() {
    for (const auto& [number, action] : m_actions) {
        action->setEnabled(m_commands.isEnabled(number));
    }
}

void FrameWindow::fillWindowList(QMenu* windowMenu) {
    // The old entries, separator included, are removed and deleted first, so the list never
    // repeats or keeps closed windows.
    for (QAction* action : m_windowListActions) {
        windowMenu->removeAction(action);
        delete action;
    }
    m_windowListActions.clear();
    const QList<QMdiSubWindow*> windows = m_children->windows();
    if (windows.isEmpty()) {
        return;
    }
    m_windowListActions << windowMenu->addSeparator();
    const QMdiSubWindow* active = mdiArea()->activeSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        // Only the first nine get a digit to choose them by, as in the Window menus of old.
        const QString prefix = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString();
        QAction* action = windowMenu->addAction(prefix + windows[i]->windowTitle());
        // FirstChildCommand + i marks a window entry for the hover handler and menu help;
        // ExplainingNumber maps all of them to FirstChildCommand.
        action->setData(FirstChildCommand + i);
        action->setCheckable(true);
        action->setChecked(windows[i] == active);
        // The index, not the window, is captured. That is enough because the list is rebuilt each
        // time the popup opens.
        connect(action, &QAction::triggered, this, [this, i] { m_children->activate(i); });
        m_windowListActions << action;
    }
}

void FrameWindow::fillRecentFiles(QMenu* fileMenu) {
    for (QAction* action : m_recentFileActions) {
        fileMenu->removeAction(action);
        delete action;
    }
    m_recentFileActions.clear();
    // Read afresh each time: another Quorvane may have opened or saved a file since.
    const std::vector<std::string> files = m_files.recentFiles().entries();
    if (files.empty()) {
        return;
    }
    // Entries go just above Exit, followed by one separator: entry 1, entry 2, separator, Exit.
    QAction* exitItem = commandAction(CmdExit);
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto* action = new QAction(
            RecentFileEntryText(static_cast<int>(i), QString::fromStdString(files[i])), fileMenu);
        action->setData(FirstRecentFileCommand + static_cast<int>(i));
        connect(action, &QAction::triggered, this, [this, i] {
            m_files.openRecent(this, i);
            // This bypasses runCommand, so it refreshes the states itself.
            refreshCommandStates();
        });
        fileMenu->insertAction(exitItem, action);
        m_recentFileActions << action;
    }
    m_recentFileActions << fileMenu->insertSeparator(exitItem);
}

bool FrameWindow::runCommand(int number) {
    // The states are refreshed even when the command was unknown or disabled.
    const bool ran = m_commands.run(number);
    refreshCommandStates();
    return ran;
}

void FrameWindow::applyBars() {
    // Yes only checks the menu item and No only hides the bar; any other value changes nothing.
    if (m_loan.Tool == SwitchYes) {
        commandAction(CmdToolBar)->setChecked(true);
    }
    if (m_loan.Stat == SwitchYes) {
        commandAction(CmdStatusBar)->setChecked(true);
    }
    if (m_loan.Tool == SwitchNo && m_client->toolBar()) {
        m_client->toolBar()->hide();
    }
    if (m_loan.Stat == SwitchNo) {
        statusLine()->hide();
        // With m_statusLineShown false, showStatusText drops every text.
        m_statusLineShown = false;
    }
    m_client->layoutBars();
}

void FrameWindow::toggleToolBar() {
    QWidget* toolBar = m_client->toolBar();
    // The new state is the opposite of the loan's switch, not of the bar's visibility: No shows
    // the bar, and any other value hides it.
    const bool show = m_loan.Tool == SwitchNo;
    commandAction(CmdToolBar)->setChecked(show);
    toolBar->setVisible(show);
    m_loan.Tool = show ? SwitchYes : SwitchNo;
    m_client->layoutBars();
    // The loan counts as modified, so closing asks whether to save the new setting.
    m_loan.Modified = true;
}

void FrameWindow::toggleStatusBar() {
    const bool show = m_loan.Stat == SwitchNo;
    commandAction(CmdStatusBar)->setChecked(show);
    m_statusLineShown = show;
    statusLine()->setVisible(show);
    m_loan.Stat = show ? SwitchYes : SwitchNo;
    m_client->layoutBars();
    m_loan.Modified = true;
}

void FrameWindow::showStatusText(int number) {
    // A hidden line gets no text, and nothing is kept for when it shows again.
    if (m_statusLineShown) {
        statusLine()->showStatusText(number);
    }
}

void FrameWindow::centerDialog(QWidget& dialog) {
    CenterDialog(dialog, *m_client);
}

void FrameWindow::showNote(int titleNumber, int textNumber) {
    NoteWindow::Show(this, titleNumber, textNumber);
}

void FrameWindow::scheduleWindowClosed(const QWidget* window) {
    // qobject_cast gives null for anything that is not a sub-window. scheduleClosed then excludes
    // no window and numbers after the highest of all.
    m_children->scheduleClosed(qobject_cast<const QMdiSubWindow*>(window));
}

void FrameWindow::openMortgageTable() {
    // The length check guards only the first opening; an open Mortgage Table is brought forward
    // whatever the years.
    if (!m_children->MortgageTable && m_loan.Years < 10) {
        MessageBox::Show(QApplication::focusWidget(),
                         QStringLiteral("Duration of loan must be at least 10 years"),
                         QStringLiteral("Mortgage Table"), MbIconStop);
        return;
    }
    m_children->showSingle(m_children->MortgageTable, m_childFactories[CmdMortgageTable],
                           QStringLiteral("Mortgage Table"), MortgageTableSize);
}

void FrameWindow::startCalculator() {
    if (!m_services.Programs.startCalculator()) {
        MessageBox::Show(nullptr, Text(QuorvaText::CalculatorMissing), QString(),
                         MbIconExclamation);
    }
    // The status text shows whether or not the start succeeded.
    showStatusText(QuorvaText::StatusCalculator);
}

void FrameWindow::startCompanion() {
    // A running companion is brought forward first, and a new one is started only when that fails;
    // the message appears only when both fail.
    if (!m_services.Programs.bringCompanionForward() && !m_services.Programs.startCompanion()) {
        MessageBox::Show(nullptr, Text(QuorvaText::CompanionMissing), QString(), MbIconExclamation);
    }
    showStatusText(QuorvaText::StatusCompanion);
}

HelpViewer& FrameWindow::help() {
    if (!m_help) {
        // Made on first use, with no parent.
        m_help = new HelpViewer(m_services.HelpFolder);
        // Closing the help window alone never quits the program.
        m_help->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *m_help;
}

void FrameWindow::showHelpTopic(int topic) {
    help().showTopic(topic);
}

HelpViewer* FrameWindow::helpViewer() const {
    // Null before the first use of help().
    return m_help.data();
}

void FrameWindow::setToolBar(QWidget* toolBar) {
    m_client->setToolBar(toolBar);
    // The CmdToolBar rule depends on the tool bar, so the states are refreshed.
    refreshCommandStates();
}

void FrameWindow::setChildFactory(int command, ChildWindows::Factory factory) {
    m_childFactories[command] = std::move(factory);
    refreshCommandStates();
}

void FrameWindow::setDialogFactory(int command, ModelessDialogs::Factory factory) {
    m_dialogs.setFactory(command, std::move(factory));
    refreshCommandStates();
}

void FrameWindow::setCommandHandler(int command, CommandTable::Handler handler,
                                    CommandTable::Rule enabled) {
    m_pluggedHandlers[command] = std::move(handler);
    // An empty rule is stored too; plugged() treats it as always available.
    m_pluggedRules[command] = std::move(enabled);
    refreshCommandStates();
}

bool FrameWindow::queryEndSession() {
    // Any earlier answer is dropped first, so a refused end of session leaves nothing for
    // closeEvent to reuse.
    m_sessionAnswered.reset();
    const bool agreed = m_files.querySaveChanges(this);
    if (agreed && m_loan.Modified) {
        // Kept only when the user agreed and the loan is still marked modified.
        m_sessionAnswered = LoanKeys(m_loan);
    }
    return agreed;
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    // A session end has already had its answer for this very loan; asking twice would offer
    // Save As twice. Any change since then is asked about.
    const bool answered =
        m_sessionAnswered && m_loan.Modified && *m_sessionAnswered == LoanKeys(m_loan);
    // The answer is good for one close only.
    m_sessionAnswered.reset();
    if (!answered && !m_files.querySaveChanges(this)) {
        event->ignore();
        return;
    }
    m_children->closeAll();
    // Cuts MenuHelp's connections to this frame, so its help requests stop reaching the frame
    // during shutdown.
    m_menuHelp->disconnect(this);
    if (m_help) {
        m_help->close();
        // Deleting through the QPointer nulls it, so the destructor's delete m_help then does
        // nothing.
        delete m_help;
    }
    event->accept();
}

} // namespace quorvane
