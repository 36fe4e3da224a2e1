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
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

class StartUpTest final : public QObject {
    Q_OBJECT
  private slots:
    void loanStartsWithTheProductTextsAndDates();
    void settingsFileFillsTheLoanAndHidesBars();
    void missingOrUnreadableSettingsLeaveTheDefaults();
    void fileArgumentOpensThatLoan();
    void fileArgumentThatCannotBeReadKeepsTheSettingsLoan();
};

namespace {

// A frame started as the program starts it, over a settings file with an amount of 2500.
struct StartedFrame {
    // Config is built first, so the settings file is written into the private folder before
    // PrepareLoan and ReadSettings read from it.
    StartedFrame() {
        QDir().mkpath(config.path("quorvane"));
        QFile settings(config.settingsFile());
        settings.open(QIODevice::WriteOnly);
        // The file is written with CRLF line ends, as a settings file of this kind may be.
        settings.write("[Quorvane]\r\nAmount=2500.00\r\n");
        settings.close();
        // PrepareLoan runs before the frame is made, as in the program's own start.
        PrepareLoan(loan);
        frame = std::make_unique<FrameWindow>(loan);
        frame->show();
        ReadSettings(*frame, loan);
    }

    PrivateConfig config;
    LoanRecord loan;
    std::unique_ptr<FrameWindow> frame;
};

} // namespace

void StartUpTest::loanStartsWithTheProductTextsAndDates() {
    LoanRecord loan;
    // A different name is set first to show that PrepareLoan overwrites it with the settings
    // file's name.
    loan.CurrentFileName = "elsewhere.amt";
    PrepareLoan(loan);
    QCOMPARE(loan.SectionName, std::string("Quorvane"));
    QCOMPARE(loan.SettingsFileName, std::string("QUORVA.INI"));
    QCOMPARE(loan.CurrentFileName, std::string("QUORVA.INI"));
    QCOMPARE(loan.Today, TodayDayNumber());
    QCOMPARE(loan.FirstPaymentOffset, 30);
    // The first payment date is today plus the 30-day offset, formatted with style 1.
    QCOMPARE(loan.FirstPaymentDateText, FormatDate(AddDays(loan.Today, 30), 1));
}

void StartUpTest::settingsFileFillsTheLoanAndHidesBars() {
    PrivateConfig config;
    QVERIFY(QDir().mkpath(config.path("quorvane")));
    QFile settings(config.settingsFile());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The Stat value in this file is what leads to the hidden status line checked below.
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
    // Reading settings leaves the title without a file name and the loan unmodified.
    QCOMPARE(frame.windowTitle(), QString("Quorvane"));
    QVERIFY(!loan.Modified);
}

void StartUpTest::missingOrUnreadableSettingsLeaveTheDefaults() {
    PrivateConfig config;
    for (bool unreadable : {false, true}) {
        if (unreadable) {
            // A folder at the settings path makes the file impossible to read, and the loan must
            // still get its defaults.
            QVERIFY(QDir().mkpath(config.settingsFile())); // a folder where the file should be
        }
        LoanRecord loan;
        PrepareLoan(loan);
        FrameWindow frame(loan);
        ReadSettings(frame, loan);
        // A freshly constructed LoanRecord gives the default amount, so the test does not depend
        // on its value.
        QCOMPARE(loan.Amount, LoanRecord().Amount);
        QVERIFY(!frame.statusLine()->isHidden());
    }
}

void StartUpTest::fileArgumentOpensThatLoan() {
    StartedFrame f;
    QTemporaryDir folder;
    QFile loanFile(folder.filePath("house.AMT"));
    QVERIFY(loanFile.open(QIODevice::WriteOnly));
    loanFile.write("[Quorvane]\r\nAmount=7777.00\r\n");
    loanFile.close();
    // A bare name is taken from the current folder, as a shell user means it.
    const QString previous = QDir::currentPath();
    // The current folder is put back before any check, so a failed comparison cannot leave it
    // changed for later tests.
    QVERIFY(QDir::setCurrent(folder.path()));
    OpenStartUpFiles(*f.frame, {"house.AMT"});
    QDir::setCurrent(previous);
    QCOMPARE(f.loan.Amount, 7777.0);
    // The bare name is stored as the full path of the file in the current folder.
    QCOMPARE(f.loan.CurrentFileName, loanFile.fileName().toStdString());
    QCOMPARE(f.frame->windowTitle(), "Quorvane - " + loanFile.fileName());
    QVERIFY(!f.loan.Modified);
    QCOMPARE(f.frame->fileCommands().recentFiles().entries(),
             std::vector<std::string>{loanFile.fileName().toStdString()});

    // Several files: the first is opened, and the user is told so first.
    StartedFrame g;
    BoxAnswerer boxes({QMessageBox::Ok});
    // The second and third paths are never opened; the message only counts them.
    OpenStartUpFiles(*g.frame, {loanFile.fileName().toStdString(), "/b.AMT", "/c.AMT"});
    QCOMPARE(boxes.Texts, QStringList{"Quorvane works on one loan at a time: of the 3 files "
                                      "named, it opens only the first:\n " +
                                      loanFile.fileName()});
    QCOMPARE(g.loan.Amount, 7777.0);
}

void StartUpTest::fileArgumentThatCannotBeReadKeepsTheSettingsLoan() {
    const QList<QPair<const char*, const char*>> cases = {
        {"missing.AMT", "No such file or directory"}, {"a-folder.AMT", "Is a directory"}};
    // Each case starts a fresh frame, so the 2500 from the settings file is what must survive.
    for (const auto& [name, reason] : cases) {
        StartedFrame f;
        const QString path = f.config.path(name);
        // Only the folder case creates anything; the missing file is left absent.
        if (QByteArray(name) == "a-folder.AMT") {
            QVERIFY(QDir().mkpath(path));
        }
        BoxAnswerer boxes({QMessageBox::Ok});
        OpenStartUpFiles(*f.frame, {path.toStdString()});
        // The system's reason follows the path after a blank line.
        QCOMPARE(boxes.Texts, QStringList{"Unable to Read\n " + path + "\n\n" + reason});
        QCOMPARE(boxes.Captions, QStringList{"Quorvane"});
        QCOMPARE(f.loan.Amount, 2500.0);
        // The current file name stays that of the settings file, so nothing of the failed path is
        // kept.
        QCOMPARE(f.loan.CurrentFileName, std::string("QUORVA.INI"));
        QCOMPARE(f.frame->windowTitle(), QString("Quorvane"));
    }
}

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
