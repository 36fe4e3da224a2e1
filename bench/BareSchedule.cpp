/*
 * Builds the plain schedule text of a level-payment loan, which the benchmark compares with the
 * program's own. The periodic rate and the payment, rounded up to the cent, are worked out once. A
 * loop then charges each payment's interest, rounded up to the cent, and reduces the balance. It
 * writes one row per payment, a yearly interest line after every year's last period and a closing
 * total, all into one preallocated string. Money formats the larger sums.
 */
#include "bench/BareSchedule.h"

#include <cmath>
#include <cstdio>

namespace quorvane::bench {
namespace {

const char* const Months[12] = {"January  ", "February ", "March    ", "April    ",
                                "May      ", "June     ", "July     ", "August   ",
                                "September", "October  ", "November ", "December "};

// Two decimals with a comma before the thousands and the millions; below 1,000.00 "%7.2f".
void Money(char* out, std::size_t room, double amount) {
    const long long cents = std::llround(amount * 100.0);
    // Below 100000 cents the sum fits "%7.2f" without separators; negative sums also take this
    // branch.
    if (cents < 100000) {
        std::snprintf(out, room, "%7.2f", static_cast<double>(cents) / 100.0);
        return;
    }
    char reversed[32];
    int n = 0;
    long long rest = cents;
    // The digit < 4 condition keeps at least four positions, though every sum reaching here
    // already has six or more digits.
    for (int digit = 0; rest > 0 || digit < 4; ++digit) {
        if (digit == 2) {
            reversed[n++] = '.';
        } else if (digit == 5 || digit == 8) {
            reversed[n++] = ',';
        }
        reversed[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    for (int i = 0; i < n; ++i) {
        out[i] = reversed[n - 1 - i];
    }
    out[n] = '\0';
}

} // namespace

std::string BareScheduleText(const BareLoan& loan) {
    // For example, 20 % at 24 payments a year gives 20 / 2400, about 0.008333 per period.
    const double r = loan.RatePercent / (loan.NumPay * 100);
    const double exact = r / (1.0 - 1.0 / std::pow(1 + r, loan.PaymentCount)) * loan.Amount;
    const double payment = std::ceil(exact * 100.0) * 0.01;
    // This is 1 for monthly loans and 2 for semi-monthly ones, so period / perMonth is the month
    // index 0 to 11.
    const int perMonth = loan.NumPay / 12;

    // Reserves 96 bytes per row plus 4096 for the year and total lines, so each snprintf writes
    // into room already there; resize trims the rest at the end.
    std::string text(static_cast<std::size_t>(loan.PaymentCount) * 96 + 4096, '\0');
    std::size_t used = 0;
    char money[32];
    double balance = loan.Amount;
    double yearInterest = 0.0;
    double totalInterest = 0.0;
    int year = loan.Year;
    for (int j = 1; j <= loan.PaymentCount; ++j) {
        const int period = (j - 1) % loan.NumPay;
        const double interest = std::ceil(r * balance * 100.0) * 0.01;
        const double before = balance;
        balance -= payment - interest;
        yearInterest += interest;
        totalInterest += interest;
        char* out = text.data() + used;
        const std::size_t room = text.size() - used;
        const char* label = Months[period / perMonth];
        // When the principal part of the payment would exceed what is owed, this is the final row:
        // the whole balance is shown as principal and the new balance as 0.00.
        if (payment - interest > before) {
            used += std::snprintf(out, room, " %9s      \t%7.2f\t\t%7.2f\t\t%7.2f\r\n", label,
                                  before, interest, 0.0);
        } else {
            Money(money, sizeof money, balance);
            used += std::snprintf(out, room, " %9s      \t%7.2f\t\t%7.2f\t\t%s\r\n", label,
                                  payment - interest, interest, money);
        }
        // The year line follows a year's last period, or the final payment when that comes earlier
        // in the year.
        if (period == loan.NumPay - 1 || j == loan.PaymentCount) {
            Money(money, sizeof money, yearInterest);
            used += std::snprintf(text.data() + used, text.size() - used,
                                  "\r\n\t\t       Interest paid for %d: $ %s\r\n\r\n", year, money);
            yearInterest = 0.0;
            ++year;
        }
    }
    Money(money, sizeof money, totalInterest);
    used += std::snprintf(text.data() + used, text.size() - used,
                          "\r\n\t\t       Total Interest Paid: $ %s", money);
    text.resize(used);
    return text;
}

} // namespace quorvane::bench
