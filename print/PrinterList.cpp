/*
 * Builds Printer Setup's list lines from the installed queues, sorts them by their shown text with
 * letter case ignored, and finds lines by queue name or by device string.
 */
#include "print/PrinterList.h"

#include "print/DeviceString.h"

#include <algorithm>
#include <cctype>

namespace quorvane {
namespace {

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    // Compares character by character through tolower on unsigned values, so "hp" and "HP" are
    // equal and neither is less.
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

bool ListOrder(const PrinterLine& a, const PrinterLine& b) {
    if (LessIgnoringCase(a.Shown, b.Shown)) {
        return true;
    }
    if (LessIgnoringCase(b.Shown, a.Shown)) {
        return false;
    }
    // Lines that read alike keep one order from fill to fill.
    return a.Device < b.Device;
}

} // namespace

std::vector<PrinterLine> PrinterLines(const std::vector<InstalledPrinter>& printers) {
    std::vector<PrinterLine> lines;
    lines.reserve(printers.size());
    for (const InstalledPrinter& printer : printers) {
        // find gives npos when there is no comma, and substr then keeps the whole text; "Make X1,
        // 2.0" gives "Make X1".
        const std::string driver = printer.MakeAndModel.substr(0, printer.MakeAndModel.find(','));
        lines.push_back({printer.Name + " on " + printer.Port,
                         DeviceString({printer.Name, driver, printer.Port}), printer.Name});
    }
    std::sort(lines.begin(), lines.end(), ListOrder);
    return lines;
}

std::string DeviceOfQueue(const std::vector<PrinterLine>& lines, std::string_view queue) {
    const auto line = std::find_if(lines.begin(), lines.end(), [queue](const PrinterLine& each) {
        return each.Queue == queue;
    });
    return line == lines.end() ? std::string() : line->Device;
}

std::size_t CurrentLine(const std::vector<PrinterLine>& lines, std::string_view current) {
    // An empty device string selects the first line without searching.
    if (current.empty()) {
        return 0;
    }
    const auto line = std::find_if(lines.begin(), lines.end(), [current](const PrinterLine& each) {
        return SamePrinter(each.Device, current);
    });
    // The index is of the first match in sorted order; 0 stands both for no match and for a match
    // on the first line.
    return line == lines.end() ? 0 : static_cast<std::size_t>(line - lines.begin());
}

} // namespace quorvane
