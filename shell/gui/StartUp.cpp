#include "shell/gui/StartUp.h"

#include "engine/DayNumber.h"
#include "engine/LoanRecord.h"
#include "engine/ParameterFile.h"
#include "input/LoanEntry.h"
#include "resources/QuorvaStrings.h"
#include "shell/DesktopCommandLine.h"
#include "shell/ProgramInfo.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/InfoDialogs.h"
#include "shell/gui/LoanDialogs.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/ScheduleWindows.h"
#include "shell/gui/StartUpPicture.h"
#include "shell/gui/TableWindows.h"
#include "shell/gui/ToolBar.h"
#include "shell/platform/GuiApplication.h"
#include "shell/platform/MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QSessionManager>

#include <clocale>
#include <iostream>

namespace quorvane {
namespace {

constexpr DesktopProgram Program = {
    "quorva", "[FILE.AMT]",
    "Quorvane, the loan amortization program. It starts with the loan of the settings file\n"
    "QUORVA.INI in $XDG_CONFIG_HOME/quorvane (normally ~/.config/quorvane), then opens\n"
    "FILE.AMT, a loan parameter file, as File > Open does.\n",
    true};

} // namespace

void PrepareLoan(LoanRecord& loan) {
    loan.SettingsFileName = QuorvaStringOrEmpty(QuorvaText::SettingsFileName);
    loan.SectionName = QuorvaStringOrEmpty(QuorvaText::ProductName);
    loan.CurrentFileName = loan.SettingsFileName;
    // The first payment starts 30 days from today.
    loan.Today = TodayDayNumber();
    SetFirstPaymentOffset(loan, 30);
}

void ReadSettings(FrameWindow& frame, LoanRecord& loan) {
    LoadParameterFile(loan);
    frame.applyBars();
}

void OpenStartUpFiles(FrameWindow& frame, const std::vector<std::string>& files) {
    if (files.empty()) {
        return;
    }
    // A bare name means the settings folder to the file commands; on a command line it means
    // the current folder.
    const QString first = QFileInfo(QString::fromLocal8Bit(files.front())).absoluteFilePath();
    if (files.size() > 1) {
        const QString text = QString::fromUtf8(QuorvaStringOrEmpty(QuorvaText::OnlyFirstFileOpened))
                                 .replace(QStringLiteral("%d"), QString::number(files.size()))
                                 .replace(QStringLiteral("%s"), first);
        MessageBox::Show(&frame, text,
                         QString::fromUtf8(QuorvaStringOrEmpty(QuorvaText::ProductName)),
                         MbIconExclamation);
    }
    frame.fileCommands().openFile(&frame, first);
}

int RunQuorva(int argc, char** argv) {
    if (const auto status = AnswerBeforeQt(Program, argc, argv, std::cout)) {
        return *status;
    }
    // Without a window there is no frame: the program says so as a failed window creation does.
    const auto app =
        OpenGuiApplication(argc, argv, QuorvaStringOrEmpty(QuorvaText::WindowCreationFailed), 6);
    if (!app) {
        return 6;
    }
    // The application has taken Qt's own options out of argc and argv.
    const DesktopCommandLine line =
        ParseDesktopCommandLine(ArgumentWords(argc, argv), Program.TakesFiles);
    if (const auto status = AnswerCommandLine(line, Program, std::cout, std::cerr)) {
        return *status;
    }
    // The loan core formats numbers with printf; Qt has just set the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("quorvane"));
    QApplication::setApplicationVersion(QString::fromUtf8(PackageVersion));
    // Wayland compositors and docks match the window to its desktop file and icon by this name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(QuorvaDesktopName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/loan.svg")));

    LoanRecord loan;
    PrepareLoan(loan);

    FrameWindow frame(loan);
    // The picture's four seconds count from the frame's creation; the bar comes next.
    ShowStartUpPicture(frame);
    InstallToolBar(frame);
    InstallLoanDialogs(frame, loan);
    InstallScheduleWindows(frame, loan);
    InstallChartWindows(frame, loan);
    PrintJobs& printJobs = InstallPrinting(frame, loan);
    InstallTableWindows(frame, loan, printJobs);
    InstallInfoDialogs(frame, loan);
    frame.show();
    ReadSettings(frame, loan);
    OpenStartUpFiles(frame, line.Files);

    QObject::connect(app.get(), &QGuiApplication::commitDataRequest, &frame,
                     [&frame](QSessionManager& session) {
                         if (!session.allowsInteraction()) {
                             return;
                         }
                         const bool agreed = frame.queryEndSession();
                         session.release();
                         if (!agreed) {
                             session.cancel();
                         }
                     });
    return app->exec();
}

} // namespace quorvane
