#include "print/ComparisonPrintout.h"

#include "resources/QuorvaStrings.h"

#include <string>

namespace quorvane {

void PrintTableTitle(PrintPage& page, const char* title, int bodyPoints) {
    page.SelectFont(14, FontWeightBold);
    page.LineNumber = 1;
    // The leading tab lets CentreFirstTab centre the title through the first stop.
    const std::string line = std::string("\t") + title;
    page.CentreFirstTab(line);
    page.PrintTextLine(line);
    page.SelectFont(bodyPoints, FontWeightNormal);
    page.LineNumber = 4;
    page.SetTabs({5, 20, 40, 50, 0, 0, 0, 0});
}

void StartTableLines(PrintPage& page, int bodyPoints) {
    page.SetTabs({3, 10, 20, 30, 40, 50, 60, 70});
    page.SelectFont(bodyPoints, FontWeightBold);
    page.LineNumber = 8;
}

const char* TableText(int number) {
    return QuorvaStringOrEmpty(number);
}

} // namespace quorvane
