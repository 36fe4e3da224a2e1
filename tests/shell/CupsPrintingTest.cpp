// Printing through a real CUPS print server: the private server of the test fixture
// (tests/print/cups-fixture.sh) with PDF printers, one of them the default queue. File > Print in
// the program and quorva-cli print --printer both make a job whose PDF holds the same text as the
// printout written straight to a PDF file; Abort, and closing the program mid-job, leave a
// cancelled job and no PDF behind; no second job starts while one runs; a queue that takes no
// jobs refuses the document.
#include "print/gui/AbortDialog.h"
#include "shell/gui/ComparisonWindow.h"
#include "shell/gui/TableWindows.h"
#include "shell/platform/PictureButton.h"
#include "tests/shell/CupsServer.h"
#include "tests/shell/PrintingProgram.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct Cli {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

Cli RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QUORVA_CLI, arguments);
    cli.waitForFinished(60000);
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

// The default loan's printout written straight to a PDF file.
QStringList DirectPrintoutText(const QTemporaryDir& folder) {
    const QString path = folder.filePath("direct.pdf");
    const Cli direct = RunCli({"print", "--pdf", path});
    if (direct.ExitCode != 0) {
        return {direct.Err};
    }
    return PdfText(path);
}

} // namespace

class CupsPrintingTest final : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cliPrintsOnTheQueue();
    void filePrintSendsTheJob();
    void tablePrintButtonsSendTheirJobs();
    void abortLeavesNoFinishedJob();
    void closingDuringAJobEndsItFirst();
    void aQueueThatTakesNoJobsRefusesTheDocument();

  private:
    QString m_queue;
    QTemporaryDir m_folder;
    QStringList m_direct;
};

void CupsPrintingTest::initTestCase() {
    m_queue = FixtureValue("QUEUE");
    QVERIFY2(!m_queue.isEmpty(), "the CUPS fixture wrote no queue");
    m_direct = DirectPrintoutText(m_folder);
    QVERIFY(m_direct.contains("Interest Rate: 10.250% Payment Amount: $ 896.11"));
    QVERIFY(m_direct.contains("Total Interest Paid: $ 222,591.05"));
}

void CupsPrintingTest::cliPrintsOnTheQueue() {
    const Cli sent = RunCli({"print", "--printer", m_queue});
    QCOMPARE(sent.Err, QString());
    QCOMPARE(sent.ExitCode, 0);
    const QRegularExpressionMatch job =
        QRegularExpression(QStringLiteral("^%1-(\\d+)\\n$").arg(m_queue)).match(sent.Out);
    QVERIFY2(job.hasMatch(), qPrintable(sent.Out));
    QCOMPARE(CompletedJobText(m_queue, job.captured(1).toInt()), m_direct);
}

void CupsPrintingTest::filePrintSendsTheJob() {
    PrintingProgram program;
    QCOMPARE(program.jobs->nextQueue(), m_queue);
    const int before = NewestJob(m_queue).Id;
    bool looked = false;
    program.printWhile([&] {
        AbortDialog* dialog = program.jobs->abortDialog();
        if (looked || !dialog || !dialog->isVisible()) {
            return;
        }
        looked = true;
        // Meanwhile neither Print nor the preview can start, and the frame waits.
        QVERIFY(!program.frame->isCommandEnabled(CmdPrint));
        QVERIFY(!program.frame->isCommandEnabled(CmdPrintPreview));
        QVERIFY(!program.frame->isEnabled());
    });
    QVERIFY(looked);
    QVERIFY(program.frame->isEnabled());
    QVERIFY(program.frame->isCommandEnabled(CmdPrint));
    const QueueJob job = NewestJob(m_queue);
    QVERIFY(job.Id > before);
    QCOMPARE(CompletedJobText(m_queue, job.Id), m_direct);
}

void CupsPrintingTest::tablePrintButtonsSendTheirJobs() {
    PrintingProgram program;
    InstallTableWindows(*program.frame, program.loan, *program.jobs);
    const std::pair<int, const char*> tables[] = {{CmdPaymentTable, "payment-table"},
                                                  {CmdMortgageTable, "mortgage-table"}};
    for (const auto& [command, what] : tables) {
        program.frame->runCommand(command);
        auto* window =
            qobject_cast<ComparisonWindow*>(program.frame->mdiArea()->activeSubWindow()->widget());
        QVERIFY(window);
        const int before = NewestJob(m_queue).Id;
        bool looked = false;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (!looked && program.jobs->jobRunning()) {
                looked = true;
                // The window that asked waits, and no PRINT can start a second job.
                QVERIFY(!window->isEnabled());
                QVERIFY(!window->printButton()->isEnabled());
                QVERIFY(!program.frame->isCommandEnabled(CmdPrint));
            }
        });
        watcher.start(0);
        window->printButton()->click();
        watcher.stop();
        QVERIFY(looked);
        QVERIFY(window->isEnabled());
        QVERIFY(window->printButton()->isEnabled());
        const QueueJob job = NewestJob(m_queue);
        QVERIFY(job.Id > before);
        // The same as the printout written straight to a file.
        const QString direct = m_folder.filePath(QStringLiteral("%1.pdf").arg(what));
        QCOMPARE(RunCli({"print", "--what", what, "--pdf", direct}).ExitCode, 0);
        QCOMPARE(CompletedJobText(m_queue, job.Id), PdfText(direct));
    }
}

void CupsPrintingTest::abortLeavesNoFinishedJob() {
    PrintingProgram program;
    const int before = NewestJob(m_queue).Id;
    program.printWhile([&] {
        if (AbortDialog* dialog = program.jobs->abortDialog(); dialog && dialog->isVisible()) {
            dialog->abortButton()->click();
        }
    });
    const QueueJob job = NewestJob(m_queue);
    QVERIFY(job.Id > before);
    QCOMPARE(FinalState(m_queue, job.Id), IPP_JSTATE_CANCELED);
    QVERIFY(JobPdf(job.Id, 2000).isEmpty());
    QVERIFY(program.frame->isEnabled());
}

void CupsPrintingTest::closingDuringAJobEndsItFirst() {
    PrintingProgram program;
    const int before = NewestJob(m_queue).Id;
    bool closed = false;
    program.printWhile([&] {
        if (!closed) {
            closed = true;
            program.frame->close();
            // The frame stays until the job has ended.
            QVERIFY(program.frame->isVisible());
        }
    });
    QVERIFY(closed);
    QTRY_VERIFY(!program.frame->isVisible());
    const QueueJob job = NewestJob(m_queue);
    QVERIFY(job.Id > before);
    QCOMPARE(FinalState(m_queue, job.Id), IPP_JSTATE_CANCELED);
}

void CupsPrintingTest::aQueueThatTakesNoJobsRefusesTheDocument() {
    QVERIFY(CupsCommand("cupsreject", {m_queue}));
    PrintingProgram program;
    const int before = NewestJob(m_queue).Id;
    {
        BoxAnswerer boxes({QMessageBox::Ok});
        program.frame->runCommand(CmdPrint);
        QCOMPARE(boxes.Texts, QStringList{"Unable to start print job"});
        QCOMPARE(boxes.Captions, QStringList{"PRINT"});
    }
    QVERIFY(CupsCommand("cupsaccept", {m_queue}));
    QCOMPARE(NewestJob(m_queue).Id, before);
    QVERIFY(program.frame->isEnabled());
    QVERIFY(!program.jobs->jobRunning());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const auto skipped = SkipWithoutCupsServer()) {
        return *skipped;
    }
    CupsPrintingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CupsPrintingTest.moc"
