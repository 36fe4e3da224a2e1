// The printers a printout goes to: a CUPS print queue, a PDF file, and the printer the print
// preview draws on. Each is set up from the loan's five printer settings; the devices render
// at the printer's full resolution.
#pragma once

#include "print/gui/PrinterPageDevice.h"
#include "print/gui/PrinterSettings.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace quorvane {

// The CUPS queue's printer (its paper sizes, the margins it cannot print on, its resolution)
// with `settings` applied. An empty or unknown queue gives Qt's PDF printer with them instead.
std::unique_ptr<QPrinter> MakePrinter(const QString& queue, const PrinterSettings& settings);

// A device whose documents go to the CUPS queue `queue` as jobs.
std::unique_ptr<PrinterPageDevice> OpenQueueDevice(const QString& queue,
                                                   const PrinterSettings& settings,
                                                   std::function<void()> betweenPages = {});

// A device whose documents replace the PDF file at `path`.
std::unique_ptr<PrinterPageDevice> OpenPdfFileDevice(const QString& path,
                                                     const PrinterSettings& settings);

} // namespace quorvane
