// The main window "Quorvane": the menu bar built from the menu table, the client area with
// its bars and MDI area, the status texts, menu help and the close sequence. It forwards each
// command to whoever does the work (file commands, child windows, dialogs, outside programs,
// help); windows and dialogs of other parts plug in through the set...() calls, and a command
// whose part has not been plugged in stays disabled. It is the FrameHost of those windows.
#pragma once

#include "input/gui/FileCommands.h"
#include "shell/gui/ChildWindows.h"
#include "shell/gui/CommandTable.h"
#include "shell/gui/ModelessDialogs.h"
#include "shell/platform/FrameHost.h"
#include "shell/platform/OutsidePrograms.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <string>

class QMdiArea;
class QMenu;

namespace quorvane {

class FileChooser;
class FrameClient;
class HelpViewer;
class MenuHelp;
class MenuStyle;
class StatusLine;
struct LoanRecord;

struct FrameServices {
    // The file dialog; the frame uses Qt's own when none is given.
    std::shared_ptr<FileChooser> Chooser;
    OutsidePrograms Programs = OutsidePrograms::FromEnvironment();
    QString HelpFolder = QStringLiteral(":/help");
};

class FrameWindow final : public QMainWindow, public FrameHost {
    Q_OBJECT
  public:
    // Sizes and places of the child windows the View commands open.
    static constexpr QSize PaymentTableSize{610, 280};
    static constexpr QSize MortgageTableSize{470, 280};

    explicit FrameWindow(LoanRecord& loan, FrameServices services = {}, QWidget* parent = nullptr);
    ~FrameWindow() override;

    // Runs command `number` as its menu item would; false when it is unknown or disabled.
    bool runCommand(int number);
    bool isCommandEnabled(int number) const { return m_commands.isEnabled(number); }
    // Enables each menu item (and so its tool-bar button) as its command's rule says now.
    void refreshCommandStates();
    QAction* commandAction(int number) const;
    QMenu* popup(int position) const;

    // Shows the tool bar and status line as the loan's settings say, once, at start-up.
    void applyBars();
    bool statusLineShown() const { return m_statusLineShown; }
    // What the windows and dialogs of the other parts ask of the frame.
    QWidget* frameWidget() override { return this; }
    void showStatusText(int number) override;
    void showHelpTopic(int topic) override;
    void centerDialog(QWidget& dialog) override;
    void showNote(int titleNumber, int textNumber) override;
    void scheduleWindowClosed(const QWidget* window) override;

    // The help window while it is open.
    HelpViewer* helpViewer() const;

    // The desktop session is ending: asks about unsaved changes; false keeps the session up.
    // The answer covers the loan as it stands: the close that ends the session asks nothing
    // more, but once the loan changes again (the logout was cancelled) a close asks again.
    bool queryEndSession();

    // Where the other parts plug in.
    void setToolBar(QWidget* toolBar);
    void setChildFactory(int command, ChildWindows::Factory factory);
    void setDialogFactory(int command, ModelessDialogs::Factory factory);
    // A plugged command is enabled while `enabled` says so (always, without a rule).
    void setCommandHandler(int command, CommandTable::Handler handler,
                           CommandTable::Rule enabled = {});

    FileCommands& fileCommands() { return m_files; }
    ChildWindows& children() { return *m_children; }
    ModelessDialogs& dialogs() { return m_dialogs; }
    QMdiArea* mdiArea() const;
    StatusLine* statusLine() const;
    FrameClient* client() const { return m_client; }

  signals:
    // The loan's inputs may have changed (a loan dialog's OK, File Open): the windows that show
    // its figures show them anew.
    void loanChanged();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildCommands();
    void fillWindowList(QMenu* windowMenu);
    void fillRecentFiles(QMenu* fileMenu);
    void toggleToolBar();
    void toggleStatusBar();
    void openMortgageTable();
    void startCalculator();
    void startCompanion();
    HelpViewer& help();

    LoanRecord& m_loan;
    FrameServices m_services;
    FrameClient* m_client;
    ChildWindows* m_children;
    MenuHelp* m_menuHelp;
    std::unique_ptr<MenuStyle> m_menuStyle;
    FileCommands m_files;
    ModelessDialogs m_dialogs;
    CommandTable m_commands;
    std::map<int, QAction*> m_actions;
    std::map<int, ChildWindows::Factory> m_childFactories;
    std::map<int, CommandTable::Handler> m_pluggedHandlers;
    std::map<int, CommandTable::Rule> m_pluggedRules;
    QList<QMenu*> m_popups;
    QList<QAction*> m_windowListActions;
    QList<QAction*> m_recentFileActions;
    QPointer<HelpViewer> m_help;
    bool m_statusLineShown = true;
    // The loan's keys as they stood when the session's question was answered with unsaved
    // changes kept; nothing when no answer covers them.
    std::optional<std::string> m_sessionAnswered;
};

} // namespace quorvane
