// The decimal and whole-number readers every field, file and command line goes through, and the
// loan fields' rules built on them. The input is the text read.
#include "engine/LoanRules.h"
#include "engine/NumberText.h"
#include "engine/TextFormat.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

using namespace quorvane;
using quorvane::fuzz::Quoted;

namespace {

void CheckDecimal(std::string_view text) {
    std::size_t used = 0;
    const double value = ParseDecimal(text, &used);
    const std::string where = "text " + Quoted(text) + " read as " + Format("%.17g", value);
    FUZZ_REQUIRE(!std::isnan(value), where);
    FUZZ_REQUIRE(used <= text.size(), where);
    FUZZ_REQUIRE(used > 0 || value == 0.0, where);
    // Only the characters it says it read count.
    const std::string number(text.substr(0, used));
    FUZZ_REQUIRE(ParseDecimal(number) == value, where);
    // What was read is an ordinary decimal number: strtod reads it the same way, unless it lies
    // beyond a double's range.
    errno = 0;
    const double reference = std::strtod(number.c_str(), nullptr);
    if (errno != ERANGE) {
        FUZZ_REQUIRE(reference == value, where + ", strtod " + Format("%.17g", reference));
    }
    // Written out in full and read again, and written as the programs show amounts and read
    // again, the value stays what it was.
    if (std::isfinite(value)) {
        const std::string full = Format("%.17g", value);
        FUZZ_REQUIRE(ParseDecimal(full) == value, where + ", again from " + full);
        const std::string cents = Format("%.2f", value);
        FUZZ_REQUIRE(Format("%.2f", ParseDecimal(cents)) == cents, where + ", " + cents);
    }
}

void CheckInteger(std::string_view text) {
    std::size_t used = 0;
    const int value = ParseInteger(text, &used);
    const std::string where = "text " + Quoted(text) + " read as " + std::to_string(value);
    FUZZ_REQUIRE(value >= -32768 && value <= 32767, where);
    FUZZ_REQUIRE(used <= text.size(), where);
    FUZZ_REQUIRE(used > 0 || value == 0, where);
    // strtol on what was read, held at the ends of the 16-bit range the record's fields keep.
    const std::string number(text.substr(0, used));
    errno = 0;
    long reference = std::strtol(number.c_str(), nullptr, 10);
    reference = reference < -32768 ? -32768 : reference > 32767 ? 32767 : reference;
    FUZZ_REQUIRE(reference == value, where + ", strtol " + std::to_string(reference));
    FUZZ_REQUIRE(ParseInteger(std::to_string(value)) == value, where);
}

void CheckUnsigned(std::string_view text) {
    // The limits the programs read payment numbers and whole-number fields with.
    for (const long limit : {0L, 852L, 32767L, 99999L}) {
        const long value = ParseUnsigned(text, limit);
        const std::string where =
            "text " + Quoted(text) + " limit " + std::to_string(limit) + " read as " +
            std::to_string(value);
        FUZZ_REQUIRE(value >= 0 && value <= limit, where);
        FUZZ_REQUIRE(ParseUnsigned(std::to_string(value), limit) == value, where);
    }
}

void CheckExactReaders(std::string_view text) {
    const std::string where = "text " + Quoted(text);
    // A number too large for a double is told from one that is 0: strtod overflows on it.
    std::size_t used = 0;
    ParseDecimal(text, &used);
    const std::string number(text.substr(0, used));
    errno = 0;
    const double reference = std::strtod(number.c_str(), nullptr);
    const bool overflows = used > 0 && errno == ERANGE && std::isinf(reference);
    FUZZ_REQUIRE(ReadsPastADouble(text) == overflows, where);

    // The exact readers take a text that is one number and blanks, and read it as the leading
    // readers do; written out and read again, the value stays.
    const bool onlyNumber = used > 0 && text.find_first_not_of(" \t", used) == std::string::npos;
    const auto decimal = ParseExactDecimal(text);
    FUZZ_REQUIRE(decimal.has_value() == onlyNumber, where);
    if (decimal) {
        FUZZ_REQUIRE(*decimal == ParseDecimal(text), where);
        FUZZ_REQUIRE(ParseExactDecimal(Format("%.17g", *decimal)) == *decimal, where);
    }
    if (const auto whole = ParseExactInteger(text)) {
        FUZZ_REQUIRE(*whole >= -1000000000 && *whole <= 1000000000, where);
        FUZZ_REQUIRE(ParseExactInteger(std::to_string(*whole)) == *whole, where);
        const std::string digits(text.substr(text.find_first_not_of(" \t")));
        const long expected =
            std::clamp(std::strtol(digits.c_str(), nullptr, 10), -1000000000L, 1000000000L);
        FUZZ_REQUIRE(*whole == expected, where + " read as " + std::to_string(*whole));
    }
}

// Every field of a loan: a value accepted is within the field's rule, and the same value typed
// plainly is accepted as the same value.
void CheckLoanFields(std::string_view text) {
    for (const LoanField field :
         {LoanField::Amount, LoanField::Rate, LoanField::Years, LoanField::Months, LoanField::Year,
          LoanField::Balloon, LoanField::Days, LoanField::NumPay, LoanField::StartMonth,
          LoanField::YearEnd}) {
        const FieldReading read = ReadLoanField(field, text);
        const std::string where = "text " + Quoted(text) + " in field " +
                                  std::to_string(static_cast<int>(field)) + " read as " +
                                  Format("%.17g", read.Value);
        if (!read.accepted()) {
            continue;
        }
        FUZZ_REQUIRE(CheckLoanValue(field, read.Value).accepted(), where);
        const bool decimal = field == LoanField::Amount || field == LoanField::Rate;
        const std::string plain =
            decimal ? Format("%.2f", read.Value) : std::to_string(static_cast<long>(read.Value));
        const FieldReading again = ReadLoanField(field, plain);
        FUZZ_REQUIRE(again.accepted(), where + ", typed as " + plain);
        FUZZ_REQUIRE(decimal ? std::fabs(again.Value - read.Value) <= 0.005 + 1e-9
                             : again.Value == read.Value,
                     where + ", typed as " + plain);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    CheckDecimal(text);
    CheckInteger(text);
    CheckUnsigned(text);
    CheckExactReaders(text);
    CheckLoanFields(text);
    return 0;
}
