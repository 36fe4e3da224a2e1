/*
 * Projects a loan's schedule with a fixed extra amount added to every payment. It builds the
 * regular schedule, then recomputes each row's interest and balance with the larger payment until
 * the balance reaches zero or below. It reports the shortened duration, the payoff date, the
 * interest saved and the rows up to that point. LoanChart calls AdditionalPaymentRefusal before
 * the projection, because simple interest on the balance does not fit a Rule-of-78 loan.
 */
#include "engine/AdditionalPayment.h"

#include "engine/MoneyFormat.h"
#include "engine/NumberText.h"
#include "engine/PaymentEngine.h"
#include "engine/TextFormat.h"
#include "resources/QuorvaStrings.h"

#include <limits>

namespace quorvane {

std::string AdditionalPaymentRefusal(const PanelLoan& loan) {
    return loan.IsRuleOf78() ? SimpleInterestOnlyText : "";
}

AdditionalPaymentEffect ShowAdditionalPaymentEffect(const PanelLoan& loan,
                                                    std::string_view additionalText) {
    // Only the first 9 characters count, so "1234567890" is read as 123456789.
    const std::string_view read = additionalText.substr(0, 9);
    double additional = ParseDecimal(read);
    // A number beyond a double becomes an infinity of the typed sign: a positive one clears the
    // loan at the first payment, and a negative one is refused below.
    if (ReadsPastADouble(read)) {
        const bool negative = read.substr(read.find_first_not_of(" \t")).front() == '-';
        additional = negative ? -std::numeric_limits<double>::infinity()
                              : std::numeric_limits<double>::infinity();
    }
    AdditionalPaymentEffect effect;
    if (additional < 0) {
        effect.Problem = QuorvaStringOrEmpty(QuorvaText::NegativeAdditionalPayment);
        return effect;
    }
    LoanRecord work;
    // The loop below overwrites the rows of `work`, but its Payment and TotalInterest stay those
    // of the regular schedule.
    ComputePanelSchedule(loan, work);
    const double largerPayment = additional + work.Payment;

    // Simple interest on the declining balance, as the schedule itself charges it, but with the
    // larger payment; it stops at the payment that clears the loan.
    const int count = work.PaymentCount;
    double projectedInterest = 0.0;
    int duration = count;
    for (int i = 1; i <= count; ++i) {
        const double f = i == 1 ? work.OddDaysFactor : 0.0;
        ScheduleRow& row = work.Schedule[static_cast<std::size_t>(i)];
        const double before = work.Schedule[static_cast<std::size_t>(i) - 1].Balance;
        // With a rate of 0.01 on a balance of 10,000.00 and no odd days, the interest is 100.00;
        // fractions of a cent are rounded up.
        row.Interest = RoundUpCents((1 + f) * work.PeriodicRate * before);
        // With a 300.00 payment and 100.00 extra, 10,000.00 - (400.00 - 100.00) leaves 9,700.00.
        row.Balance = before - (largerPayment - row.Interest);
        projectedInterest += row.Interest;
        // The duration stays at the scheduled count if the balance never reaches zero. The last
        // row may be a little below zero, and its full interest is counted.
        if (row.Balance <= 0) {
            duration = i;
            break;
        }
    }

    effect.Additional = additional;
    effect.NewDuration = duration;
    effect.InterestSaved = work.TotalInterest - projectedInterest;
    effect.PayoffDate = PaymentDate(loan.Calendar, duration);
    effect.DurationText = Format("%3.2d", duration);
    effect.SavedText = Format("$ %s", FormatMoney(effect.InterestSaved).c_str());
    effect.PayoffDateText = DateText(effect.PayoffDate);
    // Copies rows 0 to duration, which is duration + 1 rows.
    effect.Projection.assign(work.Schedule.begin(),
                             work.Schedule.begin() + static_cast<std::ptrdiff_t>(duration) + 1);
    return effect;
}

} // namespace quorvane
