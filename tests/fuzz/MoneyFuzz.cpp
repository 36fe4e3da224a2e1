// Amounts as every view writes them: FormatMoney's grouped amounts and the "%*.2f" shortcut of
// the schedule writers. The input is two lines: the amount (any double strtod reads, hex and
// infinities included) and a field width.
#include "engine/MoneyFormat.h"
#include "engine/NumberText.h"
#include "engine/TextFormat.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdlib>
#include <string>

using namespace quorvane;
using quorvane::fuzz::LineOf;

namespace {

std::string WithoutSeparators(std::string text) {
    std::erase(text, ',');
    return text;
}

// Where the separators belong: before the thousands and the millions, nowhere else.
bool SeparatorsInPlace(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t point = text.find('.');
    if (first == std::string::npos || point == std::string::npos) {
        return false;
    }
    const std::string whole = text.substr(first, point - first);
    const std::string digits = WithoutSeparators(whole);
    std::string expected = digits;
    if (digits.size() > 3) {
        expected.insert(digits.size() - 3, 1, ',');
    }
    if (digits.size() > 6) {
        expected.insert(digits.size() - 6, 1, ',');
    }
    return whole == expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const std::string amountLine(LineOf(input, 0));
    const double amount = std::strtod(amountLine.c_str(), nullptr);
    const int width = std::abs(std::atoi(std::string(LineOf(input, 1, "7")).c_str()) % 40);
    const std::string where = "amount " + Format("%a (%.17g)", amount, amount);

    // The shortcut writes what printf writes, byte for byte.
    std::string fixed;
    AppendFixed2(fixed, amount, width);
    const std::string printed = Format("%*.2f", width, amount);
    FUZZ_REQUIRE(fixed == printed, where + " width " + std::to_string(width) + ": " + fixed +
                                       " but printf " + printed);

    if (!std::isfinite(amount)) {
        return 0;
    }
    // A finite amount shows as a number to the cent: no infinity, no "-0.00", separators only
    // from 1,000.00 up, and "%7.2f" below that.
    const std::string money = FormatMoney(amount);
    const std::string plain = WithoutSeparators(money);
    const std::string shown = where + " shown as " + money;
    FUZZ_REQUIRE(money.find("inf") == std::string::npos && money.find("nan") == std::string::npos,
                 shown);
    const double read = ParseDecimal(plain);
    FUZZ_REQUIRE(std::fabs(read - amount) <= 0.005 + std::fabs(amount) * 1e-15, shown);
    FUZZ_REQUIRE(read != 0.0 || money == "   0.00", shown);
    if (read >= 1000.0) {
        FUZZ_REQUIRE(SeparatorsInPlace(money), shown);
    } else {
        FUZZ_REQUIRE(money == Format("%7.2f", read), shown);
    }
    // Read back and shown again, it is the same text.
    FUZZ_REQUIRE(FormatMoney(read) == money, shown + ", read back as " + FormatMoney(read));
    return 0;
}
