/*
 * Gives the printing tests their view of the fixture's CUPS server. The folder comes from
 * QUORVANE_CUPS_DIR, settings come from key=value lines in its fixture.env, and jobs come from
 * cupsGetJobs2 on the default connection. A test first calls SkipWithoutCupsServer and exits with
 * the code it returns, if any. CompletedJobText then polls the job until it ends, waits for its
 * PDF in OUTPUT_DIR, reads the PDF through pdftotext and deletes it. A failing step returns one
 * line that says what went wrong. Every wait pumps the Qt event loop through QTest::qWait while it
 * polls.
 */
#include "tests/shell/CupsServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace quorvane::test {

QString CupsServerDir() {
    return qEnvironmentVariable("QUORVANE_CUPS_DIR");
}

// The first line starting with KEY= wins, and the rest of that line comes back untrimmed. A
// missing file or key gives an empty string. Example: the line OUTPUT_DIR=/tmp/out with key
// OUTPUT_DIR matches the prefix OUTPUT_DIR=, and mid(11) returns /tmp/out.
QString FixtureValue(const QString& key) {
    QFile file(CupsServerDir() + "/fixture.env");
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

std::optional<int> SkipWithoutCupsServer() {
    QFile unavailable(CupsServerDir() + "/unavailable");
    // The server counts as present only when the folder is set and holds no readable unavailable
    // file; that file's text becomes the reason printed below.
    if (!CupsServerDir().isEmpty() && !unavailable.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // ctest reports the test as skipped, with this reason in its output.
    std::printf("Skipped: no CUPS print server for the tests: %s\n",
                CupsServerDir().isEmpty() ? "QUORVANE_CUPS_DIR is not set"
                                          : unavailable.readAll().trimmed().constData());
    return 77;
}

QList<QueueJob> JobsOf(const QString& queue) {
    cups_job_t* jobs = nullptr;
    // CUPS_WHICHJOBS_ALL includes finished jobs, and 0 for myjobs takes every user's jobs; a count
    // of zero or below leaves the loop empty.
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<QueueJob> list;
    for (int i = 0; i < count; ++i) {
        list << QueueJob{jobs[i].id, jobs[i].state};
    }
    cupsFreeJobs(count, jobs);
    return list;
}

// The highest id wins: jobs 3, 7 and 5 give 7. An empty queue gives the default job, id 0 and
// pending.
QueueJob NewestJob(const QString& queue) {
    QueueJob newest;
    for (const QueueJob& job : JobsOf(queue)) {
        if (job.Id > newest.Id) {
            newest = job;
        }
    }
    return newest;
}

ipp_jstate_t FinalState(const QString& queue, int id) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        for (const QueueJob& job : JobsOf(queue)) {
            // Of the IPP job states only canceled, aborted and completed pass this test; stopped
            // and the earlier states keep the poll going.
            if (job.Id == id && job.State >= IPP_JSTATE_STOPPED &&
                job.State != IPP_JSTATE_STOPPED) {
                return job.State;
            }
        }
        QTest::qWait(100);
    }
    // After 60 s of 100 ms polls, pending stands for the timeout, which CompletedJobText reads as
    // not completed.
    return IPP_JSTATE_PENDING;
}

QString JobPdf(int id, int waitMs) {
    const QDir output(FixtureValue("OUTPUT_DIR"));
    // For id 12 this matches printer-job_12.pdf but not job_112.pdf. The do-while looks once even
    // when waitMs is 0.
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

QStringList PdfText(const QString& path) {
    QProcess tool;
    tool.start("pdftotext", {"-layout", path, "-"});
    // A program that cannot start, runs past 30 s or exits non-zero yields one line naming the
    // file, so a text comparison fails with a readable message.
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

QStringList CompletedJobText(const QString& queue, int id) {
    if (FinalState(queue, id) != IPP_JSTATE_COMPLETED) {
        return {QStringLiteral("job %1 did not complete").arg(id)};
    }
    const QString pdf = JobPdf(id);
    if (pdf.isEmpty()) {
        return {QStringLiteral("the printer wrote no PDF for job %1").arg(id)};
    }
    const QStringList text = PdfText(pdf);
    // The file is removed whatever pdftotext returned.
    QFile::remove(pdf);
    return text;
}

bool CupsCommand(const QString& program, const QStringList& arguments) {
    // Its warnings (raw queues and PPDs are deprecated) would only clutter the test's output.
    QProcess command;
    command.start(program, arguments);
    // A crash can still report exit code 0, so the exit status is checked as well.
    return command.waitForFinished(30000) && command.exitStatus() == QProcess::NormalExit &&
           command.exitCode() == 0;
}

} // namespace quorvane::test
