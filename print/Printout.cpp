#include "print/Printout.h"

#include "engine/ScheduleLines.h"
#include "print/PrintSchedule.h"

#include <memory>

namespace quorvane {

PreparedPrintout PrepareSchedulePrintout(const LoanRecord& loan) {
    auto lines = std::make_shared<const ScheduleLines>(ScheduleLinesFor(loan));
    if (!lines->Problem.empty()) {
        return {lines->Problem, {}};
    }
    auto copy = std::make_shared<const LoanRecord>(loan);
    return {{}, [copy, lines](PageDevice& device, const bool& userAbort) {
                PrintPage page(device, userAbort, copy->Font, ScheduleTabCount);
                return PrintSchedule(*copy, *lines, page);
            }};
}

} // namespace quorvane
