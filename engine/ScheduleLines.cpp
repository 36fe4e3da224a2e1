/*
 * Computes a copy of the loan once and lists its schedule, grouped into reporting years.
 * ScheduleLinesFor checks the inputs, computes, checks the figures, and then walks payments 1 to
 * the last listed one while a period counter runs through the calendar year. ListPayment fills
 * each row's amounts according to its form. A reporting year closes at its year-end period or at
 * the last listed payment.
 */
#include "engine/ScheduleLines.h"

#include "engine/PaymentEngine.h"

#include <algorithm>

namespace quorvane {

namespace {

// `k` must be at least 1, because a closing or balloon row pays the balance of row k-1 as its
// principal. For those two forms Balance is left at 0.
ListedPayment ListPayment(const LoanRecord& computed, int k, int period, int year) {
    const ScheduleRow& row = computed.Schedule[static_cast<std::size_t>(k)];
    const double before = computed.Schedule[static_cast<std::size_t>(k) - 1].Balance;
    ListedPayment payment;
    payment.Number = k;
    payment.Period = period;
    payment.Year = year;
    payment.Label = PeriodLabel(computed.NumPay, period);
    payment.Form = RowFormOf(computed, k);
    payment.Interest = row.Interest;
    if (payment.Form == RowForm::Ordinary) {
        payment.Principal = computed.Payment - row.Interest;
        payment.Balance = row.Balance;
    } else {
        payment.Principal = before;
    }
    return payment;
}

} // namespace

ScheduleLines ScheduleLinesFor(const LoanRecord& loan) {
    ScheduleLines lines;
    lines.Problem = CheckScheduleInputs(loan);
    if (!lines.Problem.empty()) {
        return lines;
    }
    // The check and the computation work on a copy, so the caller's loan keeps its working fields.
    LoanRecord computed = loan;
    ComputeLoanSchedule(computed);
    lines.Problem = CheckScheduleFigures(computed);
    if (!lines.Problem.empty()) {
        return lines;
    }
    lines.NumPay = computed.NumPay;
    lines.PaymentCount = computed.PaymentCount;
    lines.Payment = computed.Payment;

    // The period index runs through the calendar year and turns the calendar year over when it
    // passes the last period; a reporting year ends after the year-end period, or early at the
    // last listed payment.
    const ReportingPeriods periods = ReportingPeriodsFor(computed);
    // Bounded by the schedule's rows, so the listing never reads past the schedule's end.
    const int last =
        std::min(LastListedPayment(computed), static_cast<int>(computed.Schedule.size()) - 1);
    lines.Payments.reserve(static_cast<std::size_t>(std::max(last, 0)));
    int calendarYear = computed.Year;
    int p = periods.First;
    ReportingYear year;
    for (int k = 1; k <= last; ++k, ++p) {
        // For example, a monthly loan whose first payment falls in period 10 lists periods 10 and
        // 11. The counter then wraps to 0, and the calendar year goes up by one.
        if (p == computed.NumPay) {
            p = 0;
            ++calendarYear;
        }
        lines.Payments.push_back(ListPayment(computed, k, p, calendarYear));
        const double interest = lines.Payments.back().Interest;
        year.Interest += interest;
        lines.TotalInterest += interest;
        // Only the first reporting year takes its number from the calendar. Each later year counts
        // one up from the year before it, even when it is cut short by the last payment.
        if (k == last || p == periods.YearEnd) {
            year.Count = lines.Payments.size() - year.First;
            year.LastPaymentYear = calendarYear;
            year.Year = lines.Years.empty() ? calendarYear : lines.Years.back().Year + 1;
            lines.Years.push_back(year);
            year = ReportingYear{};
            // The next reporting year starts at the index the next payment will take.
            year.First = lines.Payments.size();
        }
    }
    return lines;
}

} // namespace quorvane
