// The five printer settings a loan carries, in the codes its files store (the codes of the
// Windows printer drivers the file format was made for), and how they map onto Qt's printer
// settings and CUPS job options. This is the one table of that mapping: the print jobs apply it,
// and Printer Setup reads Qt's settings back through it. A code the table does not know leaves
// the printer's own default in place (and stays in the loan, so it is written back to the file).
#pragma once

#include "print/gui/CupsDocumentSink.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <optional>

namespace quorvane {

struct LoanRecord;

struct PrinterSettings {
    int Orientation = 1;    // 1 portrait, 2 landscape
    int PaperSize = 1;      // 1 Letter, 5 Legal, 9 A4, ...
    int DefaultSource = 1;  // 1 the printer's usual tray, 2 lower, 4 manual feed, ...
    int TruetypeOption = 1; // how a driver prints TrueType text; kept and passed on untouched
    int Copies = 1;

    static PrinterSettings Of(const LoanRecord& loan);
    // Writes the five codes back into the loan.
    void storeIn(LoanRecord& loan) const;
};

// Each code's Qt value, or nothing for a code the table does not know; and back.
std::optional<QPageLayout::Orientation> OrientationForCode(int code);
std::optional<int> CodeForOrientation(QPageLayout::Orientation orientation);
std::optional<QPageSize> PageSizeForCode(int code);
std::optional<int> CodeForPageSize(const QPageSize& size);
std::optional<QPrinter::PaperSource> PaperSourceForCode(int code);
std::optional<int> CodeForPaperSource(QPrinter::PaperSource source);
// The CUPS "InputSlot" choice of a paper source code; nothing for the printer's usual tray.
std::optional<QByteArray> InputSlotForCode(int code);
// The paper source code of an "InputSlot" choice; nothing for a choice the table does not know.
std::optional<int> CodeForInputSlot(const QByteArray& slot);
// A number of copies a print queue takes (1 to 9999).
std::optional<int> CopiesForCode(int code);

// Sets the printer's orientation, page size, paper source and copy count from `settings`.
void ApplyPrinterSettings(const PrinterSettings& settings, QPrinter& printer);

// The CUPS options a job of `printer` (already set up by ApplyPrinterSettings) carries.
CupsDocumentSink::Options CupsOptionsFor(const PrinterSettings& settings, const QPrinter& printer);

} // namespace quorvane
