#include "print/gui/PrintJobs.h"

#include "engine/LoanRecord.h"
#include "engine/TextFormat.h"
#include "print/gui/AbortDialog.h"
#include "print/gui/PrintTargets.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/FrameHost.h"
#include "shell/platform/MessageBox.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace quorvane {
namespace {

const QString Caption = QStringLiteral("PRINT");

QString Text(int number) {
    return QString::fromUtf8(QuorvaStringOrEmpty(number));
}

// Messages go over the window that has the focus, as they would have without a job.
QWidget* FocusWindow(QWidget* owner) {
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return owner;
}

class WaitCursor final {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    void restore() {
        if (m_shown) {
            QApplication::restoreOverrideCursor();
            m_shown = false;
        }
    }

  private:
    bool m_shown = true;
};

std::unique_ptr<PageDevice> QueueDevice(const HeldPrinter& printer,
                                        std::function<void()> betweenPages) {
    return OpenQueueDevice(printer.Queue, printer.Settings, std::move(betweenPages));
}

} // namespace

PrintJobs::PrintJobs(const LoanRecord& loan, FrameHost& frame, QObject* parent,
                     DeviceFactory devices, DefaultQueue defaultQueue)
    : QObject(parent), m_loan(loan), m_frame(frame),
      m_devices(devices ? std::move(devices) : DeviceFactory(QueueDevice)),
      m_defaultQueue(defaultQueue ? std::move(defaultQueue) : DefaultQueue([] {
          return QPrinterInfo::defaultPrinterName();
      })) {}

PrintJobs::~PrintJobs() {
    delete m_dialog;
}

std::optional<HeldPrinter> PrintJobs::makePrinter() const {
    const QString queue = m_printerChosen ? m_chosenQueue : m_defaultQueue();
    if (queue.isEmpty()) {
        return std::nullopt;
    }
    return HeldPrinter{queue, PrinterSettings::Of(m_loan)};
}

void PrintJobs::choosePrinter(const QString& queue, const QString& device) {
    m_printerChosen = true;
    m_chosenQueue = queue;
    m_chosenDevice = device;
    m_held = makePrinter();
}

QString PrintJobs::nextQueue() const {
    if (m_printerChosen) {
        return m_held ? m_held->Queue : QString();
    }
    return m_defaultQueue();
}

std::unique_ptr<QPrinter> PrintJobs::previewPrinter() const {
    if (m_printerChosen && m_held) {
        return MakePrinter(m_held->Queue, m_held->Settings);
    }
    return MakePrinter(m_defaultQueue(), PrinterSettings::Of(m_loan));
}

void PrintJobs::abortJob() {
    if (m_running) {
        m_userAbort = true;
    }
}

void PrintJobs::startPrintJob(QWidget* owner, const PrintRequest& request,
                              const Printout& printout) {
    // The menus and buttons of every window ask jobRunning() first; this is the last guard.
    if (m_running || !printout) {
        return;
    }
    m_running = true;
    emit jobStarted();
    runJob(owner, request, printout);
    m_running = false;
    emit jobFinished();
}

void PrintJobs::runJob(QWidget* owner, const PrintRequest& request, const Printout& printout) {
    const QPointer<QWidget> ownerAlive(owner);
    WaitCursor cursor;
    if (!m_printerChosen) {
        m_held = makePrinter();
    }
    if (!m_held) {
        cursor.restore();
        MessageBox::Show(FocusWindow(owner), Text(request.FailureText), Caption, MbIconStop);
        return;
    }
    const auto device =
        m_devices(*m_held, [] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    if (!device->StartDocument(request.DocumentName)) {
        cursor.restore();
        MessageBox::Show(FocusWindow(owner), QStringLiteral("Unable to start print job"), Caption,
                         MbIconStop);
        // The next job makes its printer afresh (or, with a printer chosen in Printer Setup,
        // says it cannot print until one is chosen again).
        m_held.reset();
        return;
    }

    m_userAbort = false;
    try {
        m_dialog = new AbortDialog(QString::fromUtf8(request.JobTitle), owner);
    } catch (const std::bad_alloc&) {
        // The document is open in the queue: end it as aborted, so nothing half made is left
        // there, before saying so.
        device->AbortDocument();
        cursor.restore();
        MessageBox::Show(FocusWindow(owner), QStringLiteral("NULL Abort window handle"), Caption,
                         MbIconStop);
        return;
    }
    connect(m_dialog, &AbortDialog::abortRequested, this, [this] {
        m_frame.showStatusText(QuorvaText::StatusBlank);
        m_userAbort = true;
    });
    m_frame.showStatusText(QuorvaText::StatusPrinting);
    m_dialog->show();
    if (owner) {
        owner->setEnabled(false);
    }

    const PrintOutcome outcome = printout(*device, m_userAbort);

    cursor.restore();
    if (ownerAlive) {
        ownerAlive->setEnabled(true);
    }
    delete m_dialog;
    // The abort hint has no meaning once the job is over.
    m_frame.showStatusText(QuorvaText::StatusBlank);
    if (outcome.End == PrintEnd::Lost) {
        MessageBox::Show(FocusWindow(ownerAlive),
                         QStringLiteral("Unable to send the print job to the printer: %1")
                             .arg(QString::fromStdString(device->FailureText())),
                         Caption, MbIconStop);
    }
    reportSubstitutedFace(ownerAlive, outcome);
}

void PrintJobs::reportSubstitutedFace(QWidget* owner, const PrintOutcome& outcome) {
    const QString face = QString::fromStdString(outcome.MissingFace);
    if (face.isEmpty() || m_facesReported.contains(face)) {
        return;
    }
    m_facesReported.insert(face);
    MessageBox::Show(
        owner,
        QString::fromStdString(Format(QuorvaStringOrEmpty(QuorvaText::PrinterFontMissing),
                                      outcome.MissingFace.c_str(), outcome.SubstituteFace.c_str())),
        Caption, MbIconExclamation);
}

} // namespace quorvane
