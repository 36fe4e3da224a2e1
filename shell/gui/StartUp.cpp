#include "shell/gui/StartUp.h"

#include "engine/DayNumber.h"
#include "engine/LoanRecord.h"
#include "engine/ParameterFile.h"
#include "engine/gui/ScheduleWindows.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/FrameWindow.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include <clocale>

namespace quorvane {
namespace {

void StartLoan(LoanRecord& loan) {
    loan.SettingsFileName = QuorvaStringOrEmpty(809);
    loan.SectionName = QuorvaStringOrEmpty(810);
    loan.CurrentFileName = loan.SettingsFileName;
    // The first payment starts 30 days from today.
    loan.Today = TodayDayNumber();
    loan.FirstPaymentOffset = 30;
    loan.FirstPaymentDateText = FormatDate(loan.Today + loan.FirstPaymentOffset, 1);
}

} // namespace

int RunQuorva(int argc, char** argv) {
    QApplication app(argc, argv);
    // The loan core formats numbers with printf; Qt has just set the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("quorvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/loan.svg")));

    LoanRecord loan;
    StartLoan(loan);

    FrameWindow frame(loan);
    InstallScheduleWindows(frame, loan);
    frame.show();

    // A missing or unreadable settings file leaves the defaults; it is not an error.
    LoadParameterFile(loan);
    frame.applyBars();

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
