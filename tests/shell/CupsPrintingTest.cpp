// Printing through a real CUPS print server: the private server of the test fixture
// (tests/print/cups-fixture.sh) with a PDF printer as its default queue. File > Print in the
// program and quorva-cli print --printer both make a job whose PDF holds the same text as the
// printout written straight to a PDF file; Abort, and closing the program mid-job, leave a
// cancelled job and no PDF behind; no second job starts while one runs; a queue that takes no
// jobs refuses the document.
#include "print/gui/AbortDialog.h"
#include "shell/gui/ComparisonWindow.h"
#include "shell/gui/TableWindows.h"
#include "shell/platform/PictureButton.h"
#include "tests/shell/PrintingProgram.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cups/cups.h>

#include <cstdio>
#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

const QString ServerDir = qEnvironmentVariable("QUORVANE_CUPS_DIR");

// The fixture's settings file: QUEUE and OUTPUT_DIR.
QString FixtureValue(const QString& key) {
    QFile file(ServerDir + "/fixture.env");
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(key.toUtf8() + '=')) {
            return QString::fromUtf8(line.mid(key.size() + 1));
        }
    }
    return {};
}

struct QueueJob {
    int Id = 0;
    ipp_jstate_t State = IPP_JSTATE_PENDING;
};

QList<QueueJob> JobsOf(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<QueueJob> list;
    for (int i = 0; i < count; ++i) {
        list << QueueJob{jobs[i].id, jobs[i].state};
    }
    cupsFreeJobs(count, jobs);
    return list;
}

QueueJob NewestJob(const QString& queue) {
    QueueJob newest;
    for (const QueueJob& job : JobsOf(queue)) {
        if (job.Id > newest.Id) {
            newest = job;
        }
    }
    return newest;
}

// Waits until job `id` has left the queue's active states; returns its last state.
ipp_jstate_t FinalState(const QString& queue, int id) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        for (const QueueJob& job : JobsOf(queue)) {
            if (job.Id == id && job.State >= IPP_JSTATE_STOPPED &&
                job.State != IPP_JSTATE_STOPPED) {
                return job.State;
            }
        }
        QTest::qWait(100);
    }
    return IPP_JSTATE_PENDING;
}

// The PDF the printer wrote for job `id`, once it is there.
QString JobPdf(int id, int waitMs = 30000) {
    const QDir output(FixtureValue("OUTPUT_DIR"));
    const QString pattern = QStringLiteral("*job_%1.pdf").arg(id);
    QElapsedTimer clock;
    clock.start();
    do {
        const QStringList found = output.entryList({pattern}, QDir::Files);
        if (!found.isEmpty()) {
            return output.filePath(found.first());
        }
        QTest::qWait(100);
    } while (clock.elapsed() < waitMs);
    return {};
}

// The text of a PDF as pdftotext -layout reads it, one line per text line, blanks collapsed:
// two renderings of the same printout read the same even where they space words differently.
QStringList PdfText(const QString& path) {
    QProcess tool;
    tool.start("pdftotext", {"-layout", path, "-"});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        return {QStringLiteral("pdftotext failed on ") + path};
    }
    QStringList lines;
    for (QString line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n')) {
        line = line.simplified();
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    return lines;
}

// The text of job `id` once the queue has completed it, its PDF then removed; instead, a line
// that says what went wrong.
QStringList CompletedJobText(const QString& queue, int id) {
    if (FinalState(queue, id) != IPP_JSTATE_COMPLETED) {
        return {QStringLiteral("job %1 did not complete").arg(id)};
    }
    const QString pdf = JobPdf(id);
    if (pdf.isEmpty()) {
        return {QStringLiteral("the printer wrote no PDF for job %1").arg(id)};
    }
    const QStringList text = PdfText(pdf);
    QFile::remove(pdf);
    return text;
}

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
    QCOMPARE(QProcess::execute("cupsreject", {m_queue}), 0);
    PrintingProgram program;
    const int before = NewestJob(m_queue).Id;
    {
        BoxAnswerer boxes({QMessageBox::Ok});
        program.frame->runCommand(CmdPrint);
        QCOMPARE(boxes.Texts, QStringList{"Unable to start print job"});
        QCOMPARE(boxes.Captions, QStringList{"PRINT"});
    }
    QCOMPARE(QProcess::execute("cupsaccept", {m_queue}), 0);
    QCOMPARE(NewestJob(m_queue).Id, before);
    QVERIFY(program.frame->isEnabled());
    QVERIFY(!program.jobs->jobRunning());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFile unavailable(ServerDir + "/unavailable");
    if (ServerDir.isEmpty() || unavailable.open(QIODevice::ReadOnly)) {
        // ctest reports the test as skipped, with this reason in its output.
        std::printf("Skipped: no CUPS print server for the tests: %s\n",
                    ServerDir.isEmpty() ? "QUORVANE_CUPS_DIR is not set"
                                        : unavailable.readAll().trimmed().constData());
        return 77;
    }
    CupsPrintingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CupsPrintingTest.moc"
