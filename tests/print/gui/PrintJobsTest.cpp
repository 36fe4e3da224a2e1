// The print job's rules, on the recording page device: the printer it uses, its messages, the
// PRINT window and the owner while it runs, Abort, and one job at a time.
#include "print/gui/PrintJobs.h"
#include "engine/LoanRecord.h"
#include "print/PrintRequest.h"
#include "print/Printout.h"
#include "print/gui/AbortDialog.h"
#include "resources/QuorvaStrings.h"
#include "tests/print/RecordingPageDevice.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace quorvane::test {
namespace {

// The amortization schedule's print request; every job in these tests prints it.
const PrintRequest& Schedule() {
    return PrintRequestFor(PrintoutKind::AmortizationSchedule);
}

// A program's print jobs over recording devices, with a default queue the test sets.
struct Jobs {
    LoanRecord Loan;
    TestFrame Frame;
    RecordingPageDevice Device;
    QString DefaultQueue = "Office";
    QList<HeldPrinter> Opened; // the printer of every device opened
    // Members are built in declaration order, so Loan and Frame exist before PrintJobs receives
    // references to them. The opener records each printer it opens and remembers Device.Frames at
    // that moment. OnPage therefore gets page numbers counted within this job: if an earlier job
    // left 2 frames, this job's first ejection is frame 3 and reaches OnPage as page 1.
    // betweenPages runs before OnPage. The last lambda supplies the default queue, and an empty
    // queue means there is no printer.
    PrintJobs Printing{Loan, Frame, nullptr,
                       [this](const HeldPrinter& printer, std::function<void()> betweenPages) {
                           Opened << printer;
                           const int frames = Device.Frames;
                           Device.OnNewFrame = [this, betweenPages, frames](int frame) {
                               betweenPages();
                               if (OnPage) {
                                   OnPage(frame - frames);
                               }
                           };
                           return Borrow(Device);
                       },
                       [this] { return DefaultQueue; }};
    // Runs while page n of the job is ejected.
    std::function<void(int page)> OnPage;

    Jobs() {
        Loan.Years = 4; // two pages on the recording device
        Frame.show();
    }
    // The tests read the device's state right after this returns, so the whole job runs, including
    // its pages and any Abort, before print returns.
    void print() { Printing.startPrintJob(&Frame, Schedule(), PrepareSchedulePrintout(Loan).Run); }
};

class PrintJobsTest : public QObject {
    Q_OBJECT
  private slots:
    void withoutAPrinterSaysSoAndDoesNothingElse();
    void aRefusedDocumentIsReportedAndThePrinterMadeAfresh();
    void whileItRunsThePrintWindowIsUpAndTheOwnerDisabled();
    void abortEnterEscapeAndClosingStopTheJob();
    void aChosenPrinterKeepsItsSettings();
    void aMissingFaceIsToldOncePerSession();
    void aDocumentThePrinterCannotTakeIsReported();
};

// With no default queue, the job shows one critical box and does nothing else: it opens no device,
// shows no status, leaves the owner enabled and sets no cursor.
void PrintJobsTest::withoutAPrinterSaysSoAndDoesNothingElse() {
    Jobs jobs;
    jobs.DefaultQueue.clear();
    BoxAnswerer boxes({QMessageBox::Ok});
    jobs.print();
    QCOMPARE(boxes.Texts, QStringList{"Can not print amortization"});
    QCOMPARE(boxes.Captions, QStringList{"PRINT"});
    QCOMPARE(boxes.Icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
    QVERIFY(jobs.Opened.isEmpty());
    QVERIFY(jobs.Frame.Statuses.isEmpty());
    QVERIFY(jobs.Frame.isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!jobs.Printing.jobRunning());
}

void PrintJobsTest::aRefusedDocumentIsReportedAndThePrinterMadeAfresh() {
    Jobs jobs;
    jobs.Device.RefuseDocument = true;
    BoxAnswerer boxes({QMessageBox::Ok});
    jobs.print();
    QCOMPARE(boxes.Texts, QStringList{"Unable to start print job"});
    QCOMPARE(boxes.Captions, QStringList{"PRINT"});
    QCOMPARE(jobs.Device.DocumentName, std::string("Amortization"));
    // StartDocument returns before setting End, so a refused document leaves End at NeverStarted.
    QCOMPARE(jobs.Device.End, DocumentEnd::NeverStarted);
    QVERIFY(!QApplication::overrideCursor());

    // The default printer is looked up again for the next job, which prints.
    jobs.Device.RefuseDocument = false;
    // A different default queue shows that the refused printer is not reused: the next job looks
    // the printer up again.
    jobs.DefaultQueue = "Upstairs";
    jobs.print();
    QCOMPARE(jobs.Opened.size(), 2);
    QCOMPARE(jobs.Opened[1].Queue, QString("Upstairs"));
    QCOMPARE(jobs.Device.End, DocumentEnd::Ended);
    // The job that succeeds adds no box to the one from the refusal.
    QCOMPARE(boxes.Texts.size(), 1);
}

void PrintJobsTest::whileItRunsThePrintWindowIsUpAndTheOwnerDisabled() {
    Jobs jobs;
    int started = 0;
    int finished = 0;
    connect(&jobs.Printing, &PrintJobs::jobStarted, [&] { ++started; });
    connect(&jobs.Printing, &PrintJobs::jobFinished, [&] { ++finished; });
    bool checked = false;
    // These checks run during the first page's ejection, in the middle of the job, and set checked
    // so that the test fails if the callback never ran.
    jobs.OnPage = [&](int page) {
        if (page != 1) {
            return;
        }
        AbortDialog* dialog = jobs.Printing.abortDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->objectName(), QString("AbortDlg"));
        QCOMPARE(dialog->windowTitle(), QString("PRINT"));
        QCOMPARE(Find<QLabel>(dialog, "462")->text(), QString("Amortization Schedule"));
        QPushButton* abort = Find<QPushButton>(dialog, "3");
        QVERIFY(abort && abort->isDefault() && abort->isEnabled());
        QVERIFY(!jobs.Frame.isEnabled());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(jobs.Frame.Statuses, QList<int>{QuorvaText::StatusPrinting});
        QVERIFY(jobs.Printing.jobRunning());
        QCOMPARE(started, 1);
        // A second job cannot start meanwhile.
        jobs.print();
        QCOMPARE(jobs.Opened.size(), 1);
        checked = true;
    };
    jobs.print();
    QVERIFY(checked);
    QCOMPARE(jobs.Device.End, DocumentEnd::Ended);
    // Four loan years take two pages, so a job that runs to the end ejects twice.
    QCOMPARE(jobs.Device.Frames, 2);
    QVERIFY(!jobs.Printing.abortDialog());
    QVERIFY(jobs.Frame.isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(jobs.Frame.Statuses.last(), QuorvaText::StatusBlank);
    QCOMPARE(finished, 1);
    QVERIFY(!jobs.Printing.jobRunning());
}

void PrintJobsTest::abortEnterEscapeAndClosingStopTheJob() {
    // Each of the four ways of answering the print window must stop the job the same way.
    const QList<std::pair<const char*, std::function<void(AbortDialog*)>>> answers = {
        {"Abort clicked", [](AbortDialog* dialog) { dialog->abortButton()->click(); }},
        {"Enter", [](AbortDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Return); }},
        {"Escape", [](AbortDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"closed", [](AbortDialog* dialog) { dialog->close(); }},
    };
    for (const auto& entry : answers) {
        // Named apart rather than bound: clang 14 cannot capture a structured binding.
        const char* const name = entry.first;
        const auto& answer = entry.second;
        Jobs jobs;
        // The answer comes during the first page's ejection, so the job stops after one frame and
        // aborts the document instead of ending it.
        jobs.OnPage = [&](int page) {
            if (page == 1) {
                AbortDialog* dialog = jobs.Printing.abortDialog();
                QVERIFY(dialog);
                answer(dialog);
                // The window stays up until the job has ended.
                QVERIFY(dialog->isVisible());
            }
        };
        jobs.print();
        QVERIFY2(jobs.Device.End == DocumentEnd::Aborted, name);
        QVERIFY2(jobs.Device.Frames == 1, name);
        QVERIFY2(jobs.Frame.Statuses.contains(QuorvaText::StatusBlank), name);
        QVERIFY2(jobs.Frame.isEnabled(), name);
        QVERIFY2(!jobs.Printing.abortDialog(), name);
    }
}

// The paper size in effect when the printer is chosen (9) stays with that printer for every later
// job, whatever the loan says afterwards.
void PrintJobsTest::aChosenPrinterKeepsItsSettings() {
    Jobs jobs;
    jobs.Loan.PaperSize = 9;
    jobs.Printing.choosePrinter("Laser");
    QVERIFY(jobs.Printing.printerChosen());
    // Settings changed after the choice reach no job until a printer is chosen again.
    jobs.Loan.PaperSize = 5;
    jobs.DefaultQueue = "Office";
    jobs.print();
    jobs.print();
    QCOMPARE(jobs.Opened.size(), 2);
    for (const HeldPrinter& printer : jobs.Opened) {
        QCOMPARE(printer.Queue, QString("Laser"));
        QCOMPARE(printer.Settings.PaperSize, 9);
    }
    // The chosen printer also decides which queue the next job reports.
    QCOMPARE(jobs.Printing.nextQueue(), QString("Laser"));

    // Once the chosen printer refuses a job, jobs say they cannot print until one is chosen.
    jobs.Device.RefuseDocument = true;
    BoxAnswerer boxes({QMessageBox::Ok});
    jobs.print();
    jobs.print();
    QCOMPARE(boxes.Texts, (QStringList{"Unable to start print job", "Can not print amortization"}));
    jobs.Device.RefuseDocument = false;
    jobs.Printing.choosePrinter("Laser");
    jobs.print();
    QCOMPARE(jobs.Opened.last().Settings.PaperSize, 5);
}

// Two jobs use the missing face, yet the substitution message appears only once, and the document
// still ends normally.
void PrintJobsTest::aMissingFaceIsToldOncePerSession() {
    Jobs jobs;
    jobs.Device.MissingFace = "Old Face";
    jobs.Loan.Font = "Old Face";
    BoxAnswerer boxes({QMessageBox::Ok});
    jobs.print();
    jobs.print();
    QCOMPARE(boxes.Texts,
             QStringList{"The printer font \"Old Face\" is not installed: the printout "
                         "uses \"Fallback Sans\", the nearest installed face."});
    QCOMPARE(boxes.Captions, QStringList{"PRINT"});
    QCOMPARE(jobs.Device.End, DocumentEnd::Ended);
}

// When EndDocument fails, the message carries the device's FailureText, and the owner is enabled
// again.
void PrintJobsTest::aDocumentThePrinterCannotTakeIsReported() {
    Jobs jobs;
    jobs.Device.FailEnd = true;
    jobs.Device.Failure = "the queue is gone";
    BoxAnswerer boxes({QMessageBox::Ok});
    jobs.print();
    QCOMPARE(boxes.Texts,
             QStringList{"Unable to send the print job to the printer: the queue is gone"});
    QVERIFY(jobs.Frame.isEnabled());
}

} // namespace
} // namespace quorvane::test

// QTEST_MAIN builds the QApplication that the widgets, message boxes and override cursor need.
QTEST_MAIN(quorvane::test::PrintJobsTest)
#include "PrintJobsTest.moc"
