#include "engine/MoneyFormat.h"

#include "engine/TextFormat.h"

#include <cmath>

namespace quorvane {

std::string FormatMoney(double amount) {
    std::string text;
    AppendMoney(text, amount);
    return text;
}

namespace {

// Below this, amount x 100 is a double at most an eighth apart from its neighbours, so rounding
// it to whole cents gives the cents the amount's text shows, and the text read back shows the
// same again. From here on the product's spacing grows to a half and a whole cent, and rounding
// it could move a read-back amount by a cent: printf's own rounding of the amount is used.
constexpr double NoCentsToRound = 1e13;

} // namespace

void AppendMoney(std::string& text, double amount) {
    double cents =
        std::fabs(amount) < NoCentsToRound ? std::round(amount * 100.0) / 100.0 : amount;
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
