// The figures of the balance chart: the balance after each payment against the payment's date,
// the principal and interest paid in each reporting year, and the faster schedule an extra
// amount with every payment gives. The schedule's figures come from ScheduleLines, the faster
// schedule from the Additional Payments projection, the dates from PaymentCalendar; the chart
// window and quorva-cli only draw and print these.
#pragma once

#include "engine/AdditionalPayment.h"
#include "engine/LoanRecord.h"
#include "engine/PanelLoan.h"
#include "engine/PaymentCalendar.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct BalancePoint {
    int Number = 0; // the payment; 0 is the loan date, when the whole amount is owed
    CalendarDate Date;
    double Years = 0.0;   // the date on the chart's time axis (YearsOf)
    double Balance = 0.0; // owed after the payment
    double InterestToDate = 0.0;
};

// What was paid in one reporting year of the schedule, under the year the schedule's subtotal
// names. An annual loan has a single reporting year for its whole term; its chart has one for
// each payment, that is for each calendar year, instead.
struct YearBar {
    int Year = 0;
    double Centre = 0.0; // the middle of the reporting year on the time axis
    int FirstPayment = 0;
    int LastPayment = 0;
    double Principal = 0.0;
    double Interest = 0.0; // the schedule's subtotal
};

struct LoanChart {
    // Why the loan cannot be scheduled; when set, nothing else below is filled.
    std::string Problem;
    // "$ 100,000.00 at 10.25 %: 360 payments of $ 896.11"
    std::string Title;
    PanelLoan Loan; // the loan an extra amount is projected on, as Larger Payments does
    double Amount = 0.0;
    double Payment = 0.0;
    std::vector<BalancePoint> Balances; // the loan date, then every listed payment
    std::vector<YearBar> Years;
    double TotalInterest = 0.0;

    const BalancePoint& Payoff() const { return Balances.back(); }
};

// The chart of `loan` as it is now; the loan is only read.
LoanChart LoanChartFor(const LoanRecord& loan);

struct FasterBalances {
    // Why the chart's loan cannot take an extra amount (Larger Payments' answer for Rule-of-78
    // loans); when set, nothing else below is filled.
    std::string Refusal;
    // New duration, payoff date, interest saved and their texts; or, in its Problem, why the
    // amount is refused (a negative one), and then there are no balances.
    AdditionalPaymentEffect Effect;
    std::vector<BalancePoint> Balances; // the loan date, then each larger payment
};

// The faster schedule when the amount typed as `extraText` goes with every payment, read as
// the Additional Payments field reads it. The payment that clears the loan leaves 0.
FasterBalances FasterBalancesFor(const LoanChart& chart, std::string_view extraText);

// "$ 896.11": an amount as the chart's texts and tables write it, without the blanks that line
// amounts up in the schedule's columns.
std::string ChartMoney(double value);

// The texts the chart shows when the pointer rests on a point or a bar, also its table's and
// its file's figures. A point: "Payment 230: 02/15/2011", or "Loan date: 12/16/1991" for
// point 0, then "Balance: $ ..." and "Interest to date: $ ...", one a line.
std::string PointDetails(const BalancePoint& point);
// "1992: payments 1 to 12", then "Principal: $ ..." and "Interest: $ ...".
std::string YearDetails(const YearBar& bar);
// The name of the faster schedule's line: "Balance paying $ 100.00 more".
std::string FasterName(const FasterBalances& faster);

// Every figure of the chart as comma-separated lines with a heading line each: the balances
// (with the faster schedule's beside them when there is one) and the years. A chart file
// carries it as its description, for screen readers and scripts.
std::string ChartFiguresText(const LoanChart& chart, const FasterBalances* faster);

} // namespace quorvane
