// The schedule text written as plainly as it can be, for the benchmark to hold the program's
// own schedule and text against: level payment, interest rounded up to cents, each row
// formatted with one snprintf into one buffer. It knows monthly and semi-monthly loans with a
// December year end, no odd first period and no balloon, which is all the comparison needs.
#pragma once

#include <string>

namespace quorvane::bench {

struct BareLoan {
    double Amount = 0.0;
    double RatePercent = 0.0;
    int NumPay = 12; // 12 or 24
    int PaymentCount = 0;
    int Year = 1992; // first payment in January of this year
};

std::string BareScheduleText(const BareLoan& loan);

} // namespace quorvane::bench
