#include "print/gui/PrinterSettings.h"

#include "engine/LoanRecord.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace quorvane {
namespace {

struct OrientationRow {
    int Code;
    QPageLayout::Orientation Orientation;
};

constexpr OrientationRow Orientations[] = {
    {1, QPageLayout::Portrait},
    {2, QPageLayout::Landscape},
};

// Paper trays. Code 1 names both "the only tray" and "the upper tray": it is the printer's
// usual tray, so it asks for no particular input slot.
struct SourceRow {
    int Code;
    QPrinter::PaperSource Source;
    const char* InputSlot; // the standard PPD choice of the CUPS "InputSlot" option
};

constexpr SourceRow Sources[] = {
    {1, QPrinter::OnlyOne, nullptr},
    {2, QPrinter::Lower, "Lower"},
    {3, QPrinter::Middle, "Middle"},
    {4, QPrinter::Manual, "Manual"},
    {5, QPrinter::Envelope, "Envelope"},
    {6, QPrinter::EnvelopeManual, "EnvManual"},
    {7, QPrinter::Auto, "Auto"},
    {8, QPrinter::Tractor, "Tractor"},
    {9, QPrinter::SmallFormat, "AnySmallFormat"},
    {10, QPrinter::LargeFormat, "AnyLargeFormat"},
    {11, QPrinter::LargeCapacity, "LargeCapacity"},
    {14, QPrinter::Cassette, "Cassette"},
    {15, QPrinter::FormSource, "FormSource"},
};

constexpr int MaxCopies = 9999;

// The `Out` column of the first row whose `In` column holds `value`, if any.
template <auto In, auto Out, class Row, std::size_t N, class Value>
auto Lookup(const Row (&rows)[N], const Value& value)
    -> std::optional<std::decay_t<decltype(rows[0].*Out)>> {
    const auto row = std::find_if(std::begin(rows), std::end(rows), [&value](const Row& candidate) {
        return candidate.*In == value;
    });
    if (row == std::end(rows)) {
        return std::nullopt;
    }
    return (*row).*Out;
}

} // namespace

PrinterSettings PrinterSettings::Of(const LoanRecord& loan) {
    return {loan.Orientation, loan.PaperSize, loan.DefaultSource, loan.TruetypeOption, loan.Copies};
}

void PrinterSettings::storeIn(LoanRecord& loan) const {
    loan.Orientation = Orientation;
    loan.PaperSize = PaperSize;
    loan.DefaultSource = DefaultSource;
    loan.TruetypeOption = TruetypeOption;
    loan.Copies = Copies;
}

std::optional<QPageLayout::Orientation> OrientationForCode(int code) {
    return Lookup<&OrientationRow::Code, &OrientationRow::Orientation>(Orientations, code);
}

std::optional<int> CodeForOrientation(QPageLayout::Orientation orientation) {
    return Lookup<&OrientationRow::Orientation, &OrientationRow::Code>(Orientations, orientation);
}

// The paper sizes are the Windows paper numbers, which Qt knows for every size it has.
std::optional<QPageSize> PageSizeForCode(int code) {
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (code <= 0 || id == QPageSize::Custom) {
        return std::nullopt;
    }
    return QPageSize(id);
}

// A size of the user's own has Windows' number for that (256), which names no size: it has no
// code, as every code must name the size it came from.
std::optional<int> CodeForPageSize(const QPageSize& size) {
    const int code = size.windowsId();
    if (!PageSizeForCode(code)) {
        return std::nullopt;
    }
    return code;
}

std::optional<QPrinter::PaperSource> PaperSourceForCode(int code) {
    return Lookup<&SourceRow::Code, &SourceRow::Source>(Sources, code);
}

std::optional<int> CodeForPaperSource(QPrinter::PaperSource source) {
    return Lookup<&SourceRow::Source, &SourceRow::Code>(Sources, source);
}

std::optional<QByteArray> InputSlotForCode(int code) {
    const auto slot = Lookup<&SourceRow::Code, &SourceRow::InputSlot>(Sources, code);
    if (!slot || !*slot) {
        return std::nullopt;
    }
    return QByteArray(*slot);
}

std::optional<int> CodeForInputSlot(const QByteArray& slot) {
    const auto row =
        std::find_if(std::begin(Sources), std::end(Sources), [&slot](const SourceRow& each) {
            return each.InputSlot && slot == each.InputSlot;
        });
    if (row == std::end(Sources)) {
        return std::nullopt;
    }
    return row->Code;
}

std::optional<int> CopiesForCode(int code) {
    if (code < 1 || code > MaxCopies) {
        return std::nullopt;
    }
    return code;
}

void ApplyPrinterSettings(const PrinterSettings& settings, QPrinter& printer) {
    if (const auto orientation = OrientationForCode(settings.Orientation)) {
        printer.setPageOrientation(*orientation);
    }
    if (const auto size = PageSizeForCode(settings.PaperSize)) {
        printer.setPageSize(*size);
    }
    if (const auto source = PaperSourceForCode(settings.DefaultSource)) {
        printer.setPaperSource(*source);
    }
    if (const auto copies = CopiesForCode(settings.Copies)) {
        printer.setCopyCount(*copies);
    }
}

CupsDocumentSink::Options CupsOptionsFor(const PrinterSettings& settings, const QPrinter& printer) {
    CupsDocumentSink::Options options;
    options.append({"media", printer.pageLayout().pageSize().key().toUtf8()});
    if (const auto copies = CopiesForCode(settings.Copies); copies && *copies > 1) {
        options.append({"copies", QByteArray::number(*copies)});
    }
    if (const auto slot = InputSlotForCode(settings.DefaultSource)) {
        options.append({"InputSlot", *slot});
    }
    return options;
}

} // namespace quorvane
