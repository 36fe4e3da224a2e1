/*
 * Finds the one missing value of the companion calculator's monthly loan from the other three.
 * Figure checks all five field texts, reads them into CalculatorValues and derives the payment
 * count and monthly rate. It then takes the first of payment, amount, rate and term that is zero
 * as missing. It calls the matching Solve routine, which writes its answer back into the same
 * values, and formats it for the dialog. Every refusal goes through Refuse, which sets the message
 * and the field to focus.
 */
#include "calc/CalculatorSolver.h"

#include "engine/PaymentEngine.h"
#include "engine/TextFormat.h"
#include "resources/CalculatorStrings.h"

#include <cmath>

namespace quorvane {

namespace {

// 1/1200 as the nearest double: rates are multiplied by it, not divided by 1200.
constexpr double PerMonthPercent = 1.0 / 1200.0;

// Half a cent: payments are shown to the cent, so nearer than this is a match.
constexpr double ShownPrecision = 0.005;

// The payment of `amount` over `count` months at monthly rate x.
double PaymentAt(double amount, int count, double x) {
    // At a zero rate the amount is split evenly; for example 1200 over 12 payments is 100.
    return x == 0.0 ? amount / count : AnnuityFactor(x, count) * amount;
}

} // namespace

void SolvePayment(CalculatorValues& values) {
    const int n = values.PaymentCount;
    // With no payments the payment is 0, and the division is never reached.
    values.Payment = n > 0 ? PaymentAt(values.Amount, n, values.PeriodicRate) : 0.0;
}

void SolveAmount(CalculatorValues& values) {
    const double r = values.PeriodicRate;
    const int n = values.PaymentCount;
    if (n <= 0) {
        values.Amount = 0.0;
    } else if (r == 0.0) {
        values.Amount = values.Payment * n;
    } else {
        values.Amount = values.Payment / AnnuityFactor(r, n);
    }
}

RateSearch SolveRate(CalculatorValues& values) {
    const double amount = values.Amount;
    const int n = values.PaymentCount;
    const double payment = values.Payment;
    // Written negated, so that a NaN amount is also refused.
    if (!(amount > 0.0) || n <= 0) {
        return RateSearch::NoLoan;
    }
    // For a positive amount the payment rises steadily with the rate, so one root is bracketed
    // by the two ends once the payment lies between theirs.
    double low = 0.0;
    // The upper end as a monthly rate: 99.99 / 1200, about 0.0833.
    double high = MaxSolvedRate * PerMonthPercent;
    // A payment more than half a cent below the even split needs a negative rate.
    if (payment < PaymentAt(amount, n, low) - ShownPrecision) {
        return RateSearch::PaymentTooSmall;
    }
    // Also negated so that a NaN payment counts as too large.
    if (!(payment <= PaymentAt(amount, n, high) + ShownPrecision)) {
        return RateSearch::PaymentTooLarge;
    }
    double rate = 0.0;
    // A payment at or within half a cent above the top payment takes the top rate.
    if (payment >= PaymentAt(amount, n, high)) {
        rate = high;
    } else if (payment > PaymentAt(amount, n, low)) {
        for (int step = 0; step < 200 && high - low > 1e-15; ++step) {
            const double middle = (low + high) / 2;
            if (PaymentAt(amount, n, middle) < payment) {
                low = middle;
            } else {
                high = middle;
            }
        }
        rate = (low + high) / 2;
    }
    values.PeriodicRate = rate;
    // Converts back to percent a year; for example a monthly 0.005 gives 6.00.
    values.Rate = (12 * 100) * rate;
    return RateSearch::Found;
}

TermSearch SolveTerm(CalculatorValues& values) {
    // That is 12000 monthly payments.
    const int limit = 12 * MaxSolvedTermYears;
    double balance = values.Amount;
    for (int k = 1; k <= limit; ++k) {
        const double interest = RoundUpCents(balance * values.PeriodicRate);
        // A payment that does not exceed the month's interest never lowers the balance, so the
        // search stops at once rather than running to the limit.
        if (values.Payment - interest <= 0.0) {
            return TermSearch::NeverPaidOff;
        }
        balance -= values.Payment - interest;
        // The payment that takes the balance to zero or below is the last one, so k is the count.
        if (balance <= 0.0) {
            values.PaymentCount = k;
            return TermSearch::Found;
        }
    }
    return TermSearch::TooLong;
}

namespace {

// Fills in the message number, its text and the field to focus, and keeps whatever the result
// already holds.
FigureResult Refuse(FigureResult result, int message, int field) {
    result.MessageNumber = message;
    result.Message = CalculatorStringText(message);
    result.FocusField = field;
    return result;
}

} // namespace

FigureResult Figure(const CalculatorFields& typed) {
    FigureResult result;
    result.Shown = typed;
    // Each entry holds references, so the loop's writes land in amountRead through paymentRead for
    // use below.
    FieldCheck amountRead, rateRead, yearsRead, monthsRead, paymentRead;
    const struct {
        int Field;
        const std::string& Text;
        FieldCheck& Read;
    } fields[] = {
        {AmountField, typed.Amount, amountRead},    {RateField, typed.Rate, rateRead},
        {YearsField, typed.Years, yearsRead},       {MonthsField, typed.Months, monthsRead},
        {PaymentField, typed.Payment, paymentRead},
    };
    // The checks run in field order, and the first refusal is the result.
    for (const auto& field : fields) {
        field.Read = CheckCalculatorField(field.Field, field.Text);
        if (!field.Read.Accepted) {
            return Refuse(std::move(result), field.Read.MessageNumber, field.Field);
        }
    }

    CalculatorValues& v = result.Values;
    v.AmountText = CalculatorFieldText(AmountField, typed.Amount);
    v.RateText = CalculatorFieldText(RateField, typed.Rate);
    v.PaymentText = CalculatorFieldText(PaymentField, typed.Payment);
    v.Amount = amountRead.Value;
    v.Rate = rateRead.Value;
    v.Years = yearsRead.Number;
    v.Months = monthsRead.Number;
    v.Payment = paymentRead.Value;
    v.PaymentsPerYear = 12;

    // For example, 30 years and 2 months give 362 payments.
    v.PaymentCount = v.PaymentsPerYear * v.Years + v.Months;
    v.PeriodicRate = v.Rate * PerMonthPercent;
    const bool amount = v.Amount != 0.0;
    const bool rate = v.Rate != 0.0;
    const bool term = v.PaymentCount != 0;

    // Payment is tested first, so a zero payment is the one solved even when other fields are zero
    // too; those must then all be given.
    if (v.Payment == 0.0) {
        result.Missing = CalculatorVariable::Payment;
        if (!(amount && rate && term)) {
            return Refuse(std::move(result), ThreeVariablesText, PaymentField);
        }
        SolvePayment(v);
        result.Shown.Payment = Format("%7.2f", v.Payment);
        result.FocusField = PaymentField;
    } else if (!amount) {
        result.Missing = CalculatorVariable::Amount;
        if (!(rate && term)) {
            return Refuse(std::move(result), ThreeVariablesText, AmountField);
        }
        SolveAmount(v);
        result.Shown.Amount = Format("%7.2f", v.Amount);
        result.FocusField = AmountField;
    } else if (!rate) {
        result.Missing = CalculatorVariable::Rate;
        // SolveRate's own guard covers a zero amount.
        if (!term) {
            return Refuse(std::move(result), ThreeVariablesText, RateField);
        }
        switch (SolveRate(v)) {
        case RateSearch::Found:
            break;
        case RateSearch::NoLoan:
            return Refuse(std::move(result), ThreeVariablesText, RateField);
        case RateSearch::PaymentTooSmall:
            return Refuse(std::move(result), PaymentBelowEvenSplitText, PaymentField);
        case RateSearch::PaymentTooLarge:
            return Refuse(std::move(result), PaymentAboveRateLimitText, PaymentField);
        }
        result.Shown.Rate = Format("%5.2f", v.Rate);
        result.FocusField = RateField;
    } else if (!term) {
        result.Missing = CalculatorVariable::Term;
        switch (SolveTerm(v)) {
        case TermSearch::Found:
            break;
        case TermSearch::NeverPaidOff:
            return Refuse(std::move(result), PaymentBelowInterestText, PaymentField);
        case TermSearch::TooLong:
            return Refuse(std::move(result), TermTooLongText, PaymentField);
        }
        // Splits the count back into a term; for example 362 gives 30 years and 2 months.
        v.Years = v.PaymentCount / 12;
        v.Months = v.PaymentCount - 12 * v.Years;
        result.Shown.Years = Format("%d", v.Years);
        result.Shown.Months = Format("%d", v.Months);
        result.FocusField = YearsField;
    }
    // With all four given, Missing stays None and nothing is solved.
    return result;
}

} // namespace quorvane
