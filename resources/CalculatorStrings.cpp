/*
 * Holds the calculator's message texts in an array indexed directly by string number, and looks
 * one up with a bounds check instead of a search.
 */
#include "resources/CalculatorStrings.h"

#include <array>

namespace quorvane {

namespace {

constexpr std::array<const char*, 13> Texts = {
    "",
    "Window creation failed !",
    "Could not locate\n Library: %s !",
    "Years must be between 0 and 40 !",
    "Months must be between 0 and 11 !",
    "Amount must be between $.00\n and $99,999,999.99 !",
    "Interest rate must be between 0.00% and 20.00% !",
    "You must enter three variables !",
    "The payment is less than the amount\n divided by the number of payments !",
    "No interest rate up to 99.99% gives\n a payment this large !",
    "The payment does not cover the interest,\n so the loan is never paid off !",
    "The payment takes more than 1000 years\n to pay off the loan !",
    "Payment must be between $.00\n and $99,999,999.99 !",
};

} // namespace

const char* CalculatorStringText(int number) {
    // Only numbers 1 to 12 index the array; 0, negatives and 13 or more all give the empty
    // literal, so entry 0 is never read.
    return number > 0 && number < static_cast<int>(Texts.size()) ? Texts[number] : "";
}

} // namespace quorvane
