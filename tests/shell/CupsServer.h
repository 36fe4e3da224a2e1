// The private CUPS server of the printing tests (tests/print/cups-fixture.sh), as the tests
// see it: the fixture's settings, the jobs of a queue and the PDFs its printer writes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cups/cups.h>

#include <optional>

namespace quorvane::test {

// The folder of the server's files (QUORVANE_CUPS_DIR).
QString CupsServerDir();

// A value of the fixture's settings (fixture.env): QUEUE, SECOND_QUEUE, OUTPUT_DIR.
QString FixtureValue(const QString& key);

// When the fixture has no server to offer, the exit code that makes ctest report the test as
// skipped (77), after saying why; nothing when the server is there.
std::optional<int> SkipWithoutCupsServer();

struct QueueJob {
    int Id = 0;
    ipp_jstate_t State = IPP_JSTATE_PENDING;
};

QList<QueueJob> JobsOf(const QString& queue);
QueueJob NewestJob(const QString& queue);

// Waits until job `id` has left the queue's active states; returns its last state.
ipp_jstate_t FinalState(const QString& queue, int id);

// The PDF the printer wrote for job `id`, once it is there; empty after `waitMs`.
QString JobPdf(int id, int waitMs = 30000);

// The text of a PDF as pdftotext -layout reads it, one line per text line, blanks collapsed:
// two renderings of the same printout read the same even where they space words differently.
QStringList PdfText(const QString& path);

// The text of job `id` once the queue has completed it, its PDF then removed; instead, a line
// that says what went wrong.
QStringList CompletedJobText(const QString& queue, int id);

// Runs a CUPS administration command (lpadmin, cupsaccept, ...) quietly; true when it
// succeeded.
bool CupsCommand(const QString& program, const QStringList& arguments);

} // namespace quorvane::test
