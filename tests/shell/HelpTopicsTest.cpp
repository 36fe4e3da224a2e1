// Every help topic the programs open has its page among the pages compiled into them: each menu
// command and menu title (from the menu table), the window list, and each window and dialog (by
// the topic its class names). A command or dialog added without a page fails here.
#include "calc/gui/CalculatorDialog.h"
#include "engine/gui/ScheduleWindow.h"
#include "input/gui/EditVariablesDialog.h"
#include "input/gui/FileCommands.h"
#include "input/gui/ParametersDialog.h"
#include "resources/QuorvaCommands.h"
#include "resources/QuorvaMenu.h"
#include "shell/gui/AboutQuorvaneDialog.h"
#include "shell/gui/PcStatusDialog.h"

#include <QFile>
#include <QTest>

using namespace quorvane;

class HelpTopicsTest final : public QObject {
    Q_OBJECT
  private slots:
    void everyTopicTheProgramsOpenHasAPage();
};

void HelpTopicsTest::everyTopicTheProgramsOpenHasAPage() {
    QStringList pages = {"index.html", "helponhelp.html"};
    const auto page = [](int topic) {
        // F1 on that menu title opens the page on using help.
        return topic == CmdHelpOnHelpIndex ? QStringLiteral("helponhelp.html")
                                           : QStringLiteral("%1.html").arg(topic);
    };
    const auto popups = QuorvaMenu();
    for (std::size_t position = 0; position < popups.size(); ++position) {
        pages << page(static_cast<int>(position + 1) * 1000);
        for (const MenuItem& item : popups[position].Items) {
            if (item.Command != 0) {
                pages << page(item.Command);
            }
        }
    }
    // Every entry of the window list and of the recent files has its list's one page.
    pages << page(FirstChildCommand) << page(FirstRecentFileCommand);
    for (int topic :
         {EditVariablesDialog::HelpTopic, ParametersDialog::HelpTopic, ScheduleWindow::HelpTopic,
          FileCommands::OpenHelpTopic, FileCommands::SaveAsHelpTopic, FileCommands::ExportHelpTopic,
          CalculatorDialog::HelpTopic}) {
        pages << page(topic);
    }
    QStringList missing;
    for (const QString& name : pages) {
        if (!QFile::exists(":/help/" + name)) {
            missing << name;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

QTEST_MAIN(HelpTopicsTest)
#include "HelpTopicsTest.moc"
