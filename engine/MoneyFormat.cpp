#include "engine/MoneyFormat.h"

#include "engine/TextFormat.h"

#include <cmath>

namespace quorvane {

std::string FormatMoney(double amount) {
    double cents = std::round(amount * 100.0) / 100.0;
    if (cents == 0.0) {
        cents = 0.0; // no "-0.00"
    }
    if (!(cents >= 1000.0) || std::isinf(cents)) { // NaN and infinity have no digits to group
        return Format("%7.2f", cents);
    }
    // The whole digits come from "%.2f" instead of an integer cast, so amounts past any integer
    // type still get their separators in the right place.
    std::string text = Format("%.2f", cents);
    const std::size_t point = text.find('.');
    text.insert(point - 3, ",");
    if (point > 6) {
        text.insert(point - 6, ",");
    }
    return text;
}

} // namespace quorvane
