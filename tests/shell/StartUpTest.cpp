// The start of the program: the loan's product texts and dates, and the settings file read
// into the loan with the bars shown as it says.
#include "shell/gui/StartUp.h"
#include "engine/DayNumber.h"
#include "engine/LoanRecord.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/StatusLine.h"
#include "tests/shell/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace quorvane;
using namespace quorvane::test;

class StartUpTest final : public QObject {
    Q_OBJECT
  private slots:
    void loanStartsWithTheProductTextsAndDates();
    void settingsFileFillsTheLoanAndHidesBars();
    void missingOrUnreadableSettingsLeaveTheDefaults();
};

void StartUpTest::loanStartsWithTheProductTextsAndDates() {
    LoanRecord loan;
    loan.CurrentFileName = "elsewhere.amt";
    PrepareLoan(loan);
    QCOMPARE(loan.SectionName, std::string("Quorvane"));
    QCOMPARE(loan.SettingsFileName, std::string("QUORVA.INI"));
    QCOMPARE(loan.CurrentFileName, std::string("QUORVA.INI"));
    QCOMPARE(loan.Today, TodayDayNumber());
    QCOMPARE(loan.FirstPaymentOffset, 30);
    QCOMPARE(loan.FirstPaymentDateText, FormatDate(AddDays(loan.Today, 30), 1));
}

void StartUpTest::settingsFileFillsTheLoanAndHidesBars() {
    PrivateConfig config;
    QVERIFY(QDir().mkpath(config.path("quorvane")));
    QFile settings(config.settingsFile());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Quorvane]\r\nAmount=2500.00\r\nStat=78\r\n");
    settings.close();

    LoanRecord loan;
    PrepareLoan(loan);
    FrameWindow frame(loan);
    frame.show();
    ReadSettings(frame, loan);
    QCOMPARE(loan.Amount, 2500.0);
    QVERIFY(frame.statusLine()->isHidden());
    QVERIFY(!frame.statusLineShown());
    QCOMPARE(frame.windowTitle(), QString("Quorvane"));
    QVERIFY(!loan.Modified);
}

void StartUpTest::missingOrUnreadableSettingsLeaveTheDefaults() {
    PrivateConfig config;
    for (bool unreadable : {false, true}) {
        if (unreadable) {
            QVERIFY(QDir().mkpath(config.settingsFile())); // a folder where the file should be
        }
        LoanRecord loan;
        PrepareLoan(loan);
        FrameWindow frame(loan);
        ReadSettings(frame, loan);
        QCOMPARE(loan.Amount, LoanRecord().Amount);
        QVERIFY(!frame.statusLine()->isHidden());
    }
}

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
