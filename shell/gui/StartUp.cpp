#include "shell/gui/StartUp.h"

#include "engine/DayNumber.h"
#include "engine/LoanRecord.h"
#include "engine/ParameterFile.h"
#include "input/LoanEntry.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/LoanDialogs.h"
#include "shell/gui/ScheduleWindows.h"
#include "shell/gui/TableWindows.h"
#include "shell/gui/StartUpPicture.h"
#include "shell/gui/ToolBar.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include <clocale>
#include <cstdio>

namespace quorvane {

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

int RunQuorva(int argc, char** argv) {
    // Without a graphical session Qt would abort with a message of its own; the frame cannot
    // be made, so say so in the program's words and end as a failed window creation does.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "%s\nquorva needs a graphical session: neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set.\n",
                     QuorvaStringOrEmpty(QuorvaText::WindowCreationFailed));
        return 6;
    }
    QApplication app(argc, argv);
    // The loan core formats numbers with printf; Qt has just set the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("quorvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/loan.svg")));

    LoanRecord loan;
    PrepareLoan(loan);

    FrameWindow frame(loan);
    // The picture's four seconds count from the frame's creation; the bar comes next.
    ShowStartUpPicture(frame);
    InstallToolBar(frame);
    InstallLoanDialogs(frame, loan);
    InstallScheduleWindows(frame, loan);
    InstallTableWindows(frame, loan);
    frame.show();
    ReadSettings(frame, loan);

    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frame,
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
    return app.exec();
}

} // namespace quorvane
