/*
 * Builds the printers and page devices that printouts go to. MakePrinter uses the named CUPS queue
 * when Qt knows it, and otherwise a PDF-format printer, then applies the loan's settings. The
 * queue device sends its output to a CupsDocumentSink, and the file device sends it to a
 * PdfFileSink.
 */
#include "print/gui/PrintTargets.h"

#include "print/gui/PdfFileSink.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace quorvane {

std::unique_ptr<QPrinter> MakePrinter(const QString& queue, const PrinterSettings& settings) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setCreator(QStringLiteral("Quorvane"));
    // An empty name skips the lookup, and a queue Qt does not know gives a null info, so both
    // cases end as PDF output.
    if (!queue.isEmpty() && !QPrinterInfo::printerInfo(queue).isNull()) {
        printer->setPrinterName(queue);
    } else {
        printer->setOutputFormat(QPrinter::PdfFormat);
    }
    ApplyPrinterSettings(settings, *printer);
    return printer;
}

std::unique_ptr<PrinterPageDevice> OpenQueueDevice(const QString& queue,
                                                   const PrinterSettings& settings,
                                                   std::function<void()> betweenPages) {
    auto printer = MakePrinter(queue, settings);
    // CupsOptionsFor reads the media key from this printer, so MakePrinter must have applied the
    // settings before this line.
    auto sink = std::make_unique<CupsDocumentSink>(queue, CupsOptionsFor(settings, *printer));
    return std::make_unique<PrinterPageDevice>(std::move(printer), std::move(sink),
                                               std::move(betweenPages));
}

std::unique_ptr<PrinterPageDevice> OpenPdfFileDevice(const QString& path,
                                                     const PrinterSettings& settings) {
    // The empty queue always gives the PDF printer, and no between-pages callback is passed.
    return std::make_unique<PrinterPageDevice>(MakePrinter(QString(), settings),
                                               std::make_unique<PdfFileSink>(path));
}

} // namespace quorvane
