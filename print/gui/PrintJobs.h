// The program's print jobs, one at a time, on one printer: the system's default printer,
// looked up afresh for every job, until the user confirms a printer in Printer Setup; that
// printer, with the settings it was confirmed with, for the rest of the session.
//
// A job: wait cursor; the printer, or the request's "Can not print ..." message; the document
// opened in the print queue, or "Unable to start print job"; the "PRINT" window over the
// owner, which is disabled meanwhile; the printout, page by page, with the user interface
// kept alive between pages so that Abort works; then everything put back. While a job runs no
// other may start: print commands ask jobRunning() for their enabled state.
#pragma once

#include "print/PrintRequest.h"
#include "print/Printout.h"
#include "print/gui/AbortDialog.h"
#include "print/gui/PrinterSettings.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace quorvane {

class FrameHost;
struct LoanRecord;

// A printer the jobs print on: a CUPS queue and the settings its jobs are made with.
struct HeldPrinter {
    QString Queue;
    PrinterSettings Settings;
};

class PrintJobs final : public QObject {
    Q_OBJECT
  public:
    // Opens a page device for one job on `printer`; `betweenPages` runs at every page ejection.
    using DeviceFactory = std::function<std::unique_ptr<PageDevice>(
        const HeldPrinter& printer, std::function<void()> betweenPages)>;
    // The name of the system's default print queue; empty when there is none.
    using DefaultQueue = std::function<QString()>;

    // Real CUPS queues unless tests hand in their own.
    PrintJobs(const LoanRecord& loan, FrameHost& frame, QObject* parent = nullptr,
              DeviceFactory devices = {}, DefaultQueue defaultQueue = {});
    ~PrintJobs() override;

    // Runs `printout` as the job `request` describes, with `owner` as the window that asked.
    void startPrintJob(QWidget* owner, const PrintRequest& request, const Printout& printout);

    bool jobRunning() const { return m_running; }
    // Asks the running job to stop, as its Abort button does.
    void abortJob();

    // Printer Setup's OK: `queue` becomes the printer of every later job, with the loan's
    // settings as they are now. `device` is its device string, "name=driver,port".
    void choosePrinter(const QString& queue, const QString& device = {});
    bool printerChosen() const { return m_printerChosen; }
    // The device string of the printer chosen last; empty before one is chosen.
    QString chosenDevice() const { return m_chosenDevice; }
    // The queue the next job goes to, or empty when there is none.
    QString nextQueue() const;
    // A printer set up as the next job's would be, for the print preview (a PDF printer with
    // the loan's settings when there is no queue).
    std::unique_ptr<QPrinter> previewPrinter() const;

    // Tells the user, once a session for each face, that the loan's printer font is not
    // installed and which face stood in for it.
    void reportSubstitutedFace(QWidget* owner, const PrintOutcome& outcome);

    // The PRINT window of the running job.
    AbortDialog* abortDialog() const { return m_dialog; }

  signals:
    void jobStarted();
    void jobFinished();

  private:
    std::optional<HeldPrinter> makePrinter() const;
    void runJob(QWidget* owner, const PrintRequest& request, const Printout& printout);

    const LoanRecord& m_loan;
    FrameHost& m_frame;
    DeviceFactory m_devices;
    DefaultQueue m_defaultQueue;
    bool m_printerChosen = false;
    QString m_chosenQueue;
    QString m_chosenDevice;
    std::optional<HeldPrinter> m_held;
    bool m_running = false;
    bool m_userAbort = false;
    QPointer<AbortDialog> m_dialog;
    QSet<QString> m_facesReported;
};

} // namespace quorvane
