// The main program's frame and real quorvb processes: the Quorvling command starts the
// calculator once and brings it forward after that, and calculators started by hand all run.
// The test and its calculators run with a temporary and a runtime folder of their own, which
// holds the link's socket, so it never reaches a calculator the user has open.
#include "engine/LoanRecord.h"
#include "shell/gui/FrameWindow.h"
#include "shell/platform/CompanionLink.h"
#include "shell/platform/OutsidePrograms.h"
#include "tests/shell/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

const QString Binary = QStringLiteral(QUORVB_BINARY);

// The quorvb processes started with this test's temporary folder, found by their binary and
// environment, since the frame starts them detached.
QList<qint64> Calculators() {
    QList<qint64> found;
    const QByteArray ours = "TMPDIR=" + qgetenv("TMPDIR");
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || QFileInfo("/proc/" + entry + "/exe").symLinkTarget() != Binary) {
            continue;
        }
        QFile environ("/proc/" + entry + "/environ");
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(ours)) {
            found << pid;
        }
    }
    return found;
}

// Whether a calculator holds the link, asked without a request so that it stays where it is.
bool LinkHeld() {
    QLocalSocket socket;
    socket.connectToServer(CompanionLink::DefaultPath());
    const bool held = socket.waitForConnected(200);
    socket.abort();
    return held;
}

// Ends a calculator as the session would; it closes its window on the way.
void End(qint64 pid) {
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    // Gone, or its number taken by something else.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QString("/proc/%1/exe").arg(pid)).symLinkTarget() != Binary,
                             10000);
}

} // namespace

class CompanionEndToEndTest final : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandStartsOneCalculatorAndThenBringsItForward();
    void calculatorsStartedByHandAllRun();

  private:
    // Short, wherever the build lies: a socket's path has room for about 100 characters.
    QTemporaryDir m_tmp{QStringLiteral("/tmp/quorvb-e2e-XXXXXX")};
};

void CompanionEndToEndTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_tmp.path()));
    QVERIFY(CompanionLink::DefaultPath().startsWith(m_tmp.path() + "/"));
}

void CompanionEndToEndTest::init() {
    QVERIFY(QFileInfo(Binary).isExecutable());
    QVERIFY(Calculators().isEmpty());
}

void CompanionEndToEndTest::cleanup() {
    for (qint64 pid : Calculators()) {
        End(pid);
    }
}

void CompanionEndToEndTest::commandStartsOneCalculatorAndThenBringsItForward() {
    LoanRecord loan;
    loan.CurrentFileName = loan.SettingsFileName;
    FrameServices services;
    services.Programs = OutsidePrograms({}, QFileInfo(Binary).path(), CompanionLink::DefaultPath());
    FrameWindow frame(loan, services);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    BoxAnswerer boxes({QMessageBox::Ok});

    QVERIFY(frame.runCommand(4100)); // none runs: it is started
    QTRY_COMPARE_WITH_TIMEOUT(Calculators().size(), 1, 10000);
    const qint64 calculator = Calculators().first();
    QTRY_VERIFY_WITH_TIMEOUT(LinkHeld(), 10000);

    QVERIFY(frame.runCommand(4100)); // it runs: it is asked forward and answers
    QTest::qWait(500);
    QCOMPARE(Calculators(), QList<qint64>{calculator});
    QVERIFY(boxes.Texts.isEmpty());

    // Ended from outside, it still keeps its position.
    End(calculator);
    QFile position(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("quorvane/WIN.INI"));
    QVERIFY(position.open(QIODevice::ReadOnly));
    QVERIFY(position.readAll().contains("[Quorvling]\r\nX="));
}

void CompanionEndToEndTest::calculatorsStartedByHandAllRun() {
    QProcess first;
    QProcess second;
    first.start(Binary, {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(LinkHeld(), 10000);
    second.start(Binary, {});
    QVERIFY(second.waitForStarted());
    QTest::qWait(1000);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(second.state(), QProcess::Running);

    // The first one answers the main program; once it has gone, the second takes over.
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(LinkHeld(), 10000);
    QVERIFY(CompanionLink().bringForward());
    QCOMPARE(second.state(), QProcess::Running);
    second.terminate();
    QVERIFY(second.waitForFinished(10000));
}

QTEST_MAIN(CompanionEndToEndTest)
#include "CompanionEndToEndTest.moc"
