#include "cli/PrintCommand.h"

#include "cli/CliCommand.h"
#include "cli/CommandSupport.h"
#include "engine/DayNumber.h"
#include "engine/FileReplace.h"
#include "input/LoanEntry.h"
#include "print/PrintRequest.h"
#include "print/Printout.h"
#include "print/gui/CupsDocumentSink.h"
#include "print/gui/PrintTargets.h"

#include <QGuiApplication>
#include <QPrinterInfo>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace quorvane::cli {
namespace {

// Where the printout goes: exactly one of --pdf and --printer, each once.
struct Destination {
    QString PdfPath;
    QString Queue;
};

std::optional<Destination> DestinationOf(const CommandLine& line, std::ostream& err) {
    const auto pdf = line.Values("pdf");
    const auto printer = line.Values("printer");
    if (pdf.size() + printer.size() != 1 || (!pdf.empty() && pdf.front().empty()) ||
        (!printer.empty() && printer.front().empty())) {
        err << "quorva-cli print: give either --pdf OUT.pdf or --printer NAME, once\n";
        return std::nullopt;
    }
    if (!pdf.empty()) {
        return Destination{QString::fromLocal8Bit(pdf.front()), {}};
    }
    return Destination{{}, QString::fromStdString(printer.front())};
}

// Qt's own notes (a missing runtime folder, say) are not for the command line's user.
void DropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(message), stderr);
        std::abort();
    }
}

// Fonts and the printer's page need Qt's graphics, though no window is ever shown.
class Graphics final {
  public:
    Graphics() : m_previous(qInstallMessageHandler(DropQtMessages)), m_app(m_argc, m_argv) {
        // Qt has just set the user's locale; the loan core formats numbers the "C" way.
        std::setlocale(LC_NUMERIC, "C");
    }
    ~Graphics() { qInstallMessageHandler(m_previous); }
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

  private:
    int m_argc = 3;
    char m_name[11] = "quorva-cli";
    char m_option[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_name, m_option, m_platform, nullptr};
    QtMessageHandler m_previous;
    QGuiApplication m_app;
};

// Which printout --what names: the schedule when it is not given.
std::optional<PrintoutKind> PrintoutOf(const CommandLine& line, std::ostream& err) {
    const auto what = line.Values("what");
    if (what.empty()) {
        return PrintoutKind::AmortizationSchedule;
    }
    const std::pair<const char*, PrintoutKind> names[] = {
        {"schedule", PrintoutKind::AmortizationSchedule},
        {"payment-table", PrintoutKind::PaymentTable},
        {"mortgage-table", PrintoutKind::MortgageTable},
    };
    for (const auto& [name, kind] : names) {
        if (what.size() == 1 && what.front() == name) {
            return kind;
        }
    }
    err << "quorva-cli print: give --what schedule, payment-table or mortgage-table, once\n";
    return std::nullopt;
}

} // namespace

int RunPrint(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const auto arguments = SplitLoanArguments("print", line, nullptr, err);
    const auto destination = arguments ? DestinationOf(line, err) : std::nullopt;
    const auto kind = destination ? PrintoutOf(line, err) : std::nullopt;
    if (!kind) {
        return ExitUsage;
    }
    LoanRecord loan;
    if (!LoadScheduleLoan("print", *arguments, line, loan, err) ||
        !ApplyTableSteps("print", line, loan, err)) {
        return ExitRefused;
    }
    // Printed after "Beginning:" when the loan's Datesw asks for it.
    TakeFirstPaymentDateOfToday(loan);
    const PreparedPrintout printout = PreparePrintout(*kind, loan);
    if (Refused("print", printout.Problem, err)) {
        return ExitRefused;
    }

    const Graphics graphics;
    const PrinterSettings settings = PrinterSettings::Of(loan);
    std::unique_ptr<PrinterPageDevice> device;
    if (destination->Queue.isEmpty()) {
        device = OpenPdfFileDevice(destination->PdfPath, settings);
    } else if (QPrinterInfo::printerInfo(destination->Queue).isNull()) {
        err << "quorva-cli print: there is no print queue \"" << destination->Queue.toStdString()
            << "\"\n";
        return ExitRefused;
    } else {
        device = OpenQueueDevice(destination->Queue, settings);
    }

    const PrintRequest& request = PrintRequestFor(*kind);
    if (!device->StartDocument(request.DocumentName)) {
        err << "quorva-cli print: Unable to start print job: " << device->FailureText() << '\n';
        return ExitRefused;
    }
    const bool neverAborted = false;
    const PrintOutcome outcome = printout.Run(*device, neverAborted);
    if (!outcome.MissingFace.empty()) {
        err << "quorva-cli print: the printer font \"" << outcome.MissingFace
            << "\" is not installed: printed in \"" << outcome.SubstituteFace << "\"\n";
    }
    if (outcome.End != PrintEnd::Ended) {
        // Worded as the export words a file it cannot write, or as the print job does.
        err << "quorva-cli print: "
            << (destination->Queue.isEmpty()
                    ? UnableToWrite(destination->PdfPath.toStdString(), device->FailureText())
                    : "Unable to send the print job to the printer: " + device->FailureText())
            << '\n';
        return ExitRefused;
    }
    if (const auto* job = dynamic_cast<const CupsDocumentSink*>(device->sink())) {
        // The job's name in the queue, as lp and lpstat name it.
        out << destination->Queue.toStdString() << '-' << job->jobId() << '\n';
    }
    return 0;
}

} // namespace quorvane::cli
