#include "shell/gui/PrintCommands.h"

#include "print/PrintRequest.h"
#include "print/Printout.h"
#include "print/gui/PrintJobs.h"
#include "print/gui/PrintPreviewWindow.h"
#include "print/gui/PrinterSetupDialog.h"
#include "resources/QuorvaCommands.h"
#include "shell/gui/FrameWindow.h"
#include "shell/platform/MessageBox.h"

#include <QCloseEvent>
#include <QPrinter>
#include <QTimer>

namespace quorvane {
namespace {

const PrintRequest& ScheduleRequest() {
    return PrintRequestFor(PrintoutKind::AmortizationSchedule);
}

// The printout `kind` as the loan is now, or nothing after telling `owner` why it cannot be
// printed.
Printout PrepareOrExplain(QWidget* owner, PrintoutKind kind, const LoanRecord& loan) {
    PreparedPrintout prepared = PreparePrintout(kind, loan);
    if (!prepared.Problem.empty()) {
        MessageBox::Show(owner, QString::fromStdString(prepared.Problem), QStringLiteral("PRINT"),
                         MbIconStop);
    }
    return std::move(prepared.Run);
}

// A close of the frame while a job runs stops the job, and the frame closes when it has ended
// (asking about unsaved changes as any close does), so no job is cut off half sent.
class CloseAfterJob final : public QObject {
  public:
    CloseAfterJob(FrameWindow& frame, PrintJobs& jobs)
        : QObject(&frame), m_frame(frame), m_jobs(jobs) {
        connect(&jobs, &PrintJobs::jobFinished, this, [this] {
            if (m_closeWanted) {
                m_closeWanted = false;
                QTimer::singleShot(0, &m_frame, [this] { m_frame.close(); });
            }
        });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_frame && event->type() == QEvent::Close && m_jobs.jobRunning()) {
            m_jobs.abortJob();
            m_closeWanted = true;
            event->ignore();
            return true;
        }
        return false;
    }

  private:
    FrameWindow& m_frame;
    PrintJobs& m_jobs;
    bool m_closeWanted = false;
};

void ShowPreview(FrameWindow& frame, PrintJobs& jobs, const Printout& printout) {
    std::unique_ptr<QPrinter> printer = jobs.previewPrinter();
    printer->setDocName(QString::fromUtf8(ScheduleRequest().DocumentName));
    PrintPreviewWindow preview(std::move(printer), printout, &frame);
    bool printWanted = false;
    QObject::connect(&preview, &PrintPreviewWindow::printRequested, &frame,
                     [&printWanted] { printWanted = true; });
    // Said over the pages, once they show, when the loan's face is not installed.
    QTimer::singleShot(0, &preview, [&preview, &jobs] {
        jobs.reportSubstitutedFace(&preview, preview.outcome());
    });
    preview.exec();
    if (printWanted) {
        jobs.startPrintJob(&frame, ScheduleRequest(), printout);
    }
}

} // namespace

PrintJobs& InstallPrinting(FrameWindow& frame, LoanRecord& loan) {
    auto* jobs = new PrintJobs(loan, frame, &frame);
    const auto noJobRunning = [jobs] { return !jobs->jobRunning(); };
    frame.setCommandHandler(
        CmdPrint,
        [&frame, &loan, jobs] {
            PrintLoan(*jobs, &frame, PrintoutKind::AmortizationSchedule, loan);
        },
        noJobRunning);
    frame.setCommandHandler(
        CmdPrintPreview,
        [&frame, &loan, jobs] {
            if (const Printout printout =
                    PrepareOrExplain(&frame, PrintoutKind::AmortizationSchedule, loan)) {
                ShowPreview(frame, *jobs, printout);
            }
        },
        noJobRunning);
    // A printer chosen during a job would wait for the job's pages: not while one runs.
    frame.setCommandHandler(
        CmdPrintSetup, [&frame, &loan, jobs] { RunPrinterSetup(loan, *jobs, frame); },
        noJobRunning);
    QObject::connect(jobs, &PrintJobs::jobStarted, &frame, &FrameWindow::refreshCommandStates);
    QObject::connect(jobs, &PrintJobs::jobFinished, &frame, &FrameWindow::refreshCommandStates);
    frame.installEventFilter(new CloseAfterJob(frame, *jobs));
    return *jobs;
}

void PrintLoan(PrintJobs& jobs, QWidget* owner, PrintoutKind kind, const LoanRecord& loan) {
    if (const Printout printout = PrepareOrExplain(owner, kind, loan)) {
        jobs.startPrintJob(owner, PrintRequestFor(kind), printout);
    }
}

} // namespace quorvane
