// The lines of Printer Setup's list, one for each print queue: "name on port" as the user sees
// it, with the queue's device string, "name=driver,port", behind it; in the list's order; and
// which line the list opens at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct InstalledPrinter {
    std::string Name;         // the queue's name
    std::string MakeAndModel; // as the queue reports it: "Make Model, driver version"
    std::string Port;         // where the queue sends its jobs

    bool operator==(const InstalledPrinter&) const = default;
};

struct PrinterLine {
    std::string Shown;  // "name on port"
    std::string Device; // "name=driver,port"
    std::string Queue;  // the queue's name, as jobs are sent to it
};

// One line for each printer, sorted by what the user sees, letter case aside. The driver part
// of the device string is the make and model without what follows its first comma (usually
// the driver's version): a comma would end the driver part.
std::vector<PrinterLine> PrinterLines(const std::vector<InstalledPrinter>& printers);

// The device string of queue `queue`'s line, or an empty text when the list has none.
std::string DeviceOfQueue(const std::vector<PrinterLine>& lines, std::string_view queue);

// The index of the first line naming the printer `current` names (a device string; names and
// ports compared, letter case aside, drivers not); 0, the first line, when none does.
std::size_t CurrentLine(const std::vector<PrinterLine>& lines, std::string_view current);

} // namespace quorvane
