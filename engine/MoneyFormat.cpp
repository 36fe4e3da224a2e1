#include "engine/MoneyFormat.h"

#include "engine/TextFormat.h"

#include <cmath>

namespace quorvane {

std::string FormatMoney(double amount) {
    std::string text;
    AppendMoney(text, amount);
    return text;
}

void AppendMoney(std::string& text, double amount) {
    double cents = std::round(amount * 100.0) / 100.0;
    if (cents == 0.0) {
        cents = 0.0; // no "-0.00"
    }
    if (!(cents >= 1000.0) || std::isinf(cents)) { // NaN and infinity have no digits to group
        AppendFixed2(text, cents, 7);
        return;
    }
    // The whole digits come from "%.2f" instead of an integer cast, so amounts past any integer
    // type still get their separators in the right place.
    const std::size_t start = text.size();
    AppendFixed2(text, cents, 0);
    const std::size_t point = text.size() - 3 - start;
    text.insert(start + point - 3, 1, ',');
    if (point > 6) {
        text.insert(start + point - 6, 1, ',');
    }
}

} // namespace quorvane
