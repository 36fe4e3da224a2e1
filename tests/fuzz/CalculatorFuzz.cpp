// Quorvling's field checks and solver, through Figure as the window and `quorva-cli solve` run
// it. The input is five lines, the fields as typed: amount, rate, years, months, payment (a
// missing line is an empty field, which holds one blank).
#include "calc/CalculatorSolver.h"
#include "engine/NumberText.h"
#include "engine/TextFormat.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <string>

using namespace quorvane;
using quorvane::fuzz::LineOf;
using quorvane::fuzz::Quoted;
using quorvane::fuzz::ShowsBadFigure;

namespace {

constexpr const char* Blank = " ";
// Half a cent: what showing a figure to the cent may change it by.
constexpr double HalfCent = 0.005;

std::string Describe(const CalculatorFields& fields) {
    return "fields " + Quoted(fields.Amount) + " " + Quoted(fields.Rate) + " " +
           Quoted(fields.Years) + " " + Quoted(fields.Months) + " " + Quoted(fields.Payment);
}

std::string& FieldText(CalculatorFields& fields, int field) {
    switch (field) {
    case AmountField:
        return fields.Amount;
    case RateField:
        return fields.Rate;
    case YearsField:
        return fields.Years;
    case MonthsField:
        return fields.Months;
    default:
        return fields.Payment;
    }
}

// Whether a figure the solver showed can be typed back as it stands: the field reads all of it,
// accepts it, and does not take it for the mark of the figure to find (0). Solved values beyond
// a field's range (a rate up to 99.99 %, a term up to 1000 years, an amount over the amount
// field's limit) or its length are shown all the same; those are not put back.
bool CanPutBack(int field, const std::string& shown) {
    const std::size_t first = shown.find_first_not_of(' ');
    const std::string whole = first == std::string::npos ? "" : shown.substr(first);
    const FieldCheck check = CheckCalculatorField(field, shown);
    return check.Accepted && check.Value != 0.0 && CalculatorFieldText(field, shown) == whole;
}

double Tolerance(double value) {
    return 1e-9 * (1.0 + std::fabs(value));
}

// Figure again with the solved value in place and `blanked` emptied.
FigureResult PutBack(const FigureResult& solved, int blanked, const std::string& where) {
    CalculatorFields fields = solved.Shown;
    FieldText(fields, blanked) = Blank;
    FigureResult again = Figure(fields);
    FUZZ_REQUIRE(again.MessageNumber == 0,
                 where + ", put back as " + Describe(fields) + ": " + again.Message);
    return again;
}

void CheckRoundTrip(const FigureResult& solved, const std::string& where) {
    const CalculatorValues& v = solved.Values;
    const CalculatorFields& shown = solved.Shown;
    switch (solved.Missing) {
    case CalculatorVariable::Payment: {
        // The payment shown, with rate and term, gives back the amount, to the cent plus what
        // showing the payment to the cent moves it by.
        if (!CanPutBack(PaymentField, shown.Payment)) {
            return;
        }
        const FigureResult again = PutBack(solved, AmountField, where);
        const double amount = ParseDecimal(again.Shown.Amount);
        const double moved =
            std::fabs(ParseDecimal(shown.Payment) - v.Payment) * (v.Amount / v.Payment);
        FUZZ_REQUIRE(std::fabs(amount - v.Amount) <= HalfCent + moved + Tolerance(v.Amount),
                     where + ", amount again " + again.Shown.Amount);
        break;
    }
    case CalculatorVariable::Amount: {
        if (!CanPutBack(AmountField, shown.Amount)) {
            return;
        }
        const FigureResult again = PutBack(solved, PaymentField, where);
        const double payment = ParseDecimal(again.Shown.Payment);
        const double moved =
            std::fabs(ParseDecimal(shown.Amount) - v.Amount) * (v.Payment / v.Amount);
        FUZZ_REQUIRE(std::fabs(payment - v.Payment) <= HalfCent + moved + Tolerance(v.Payment),
                     where + ", payment again " + again.Shown.Payment);
        break;
    }
    case CalculatorVariable::Rate: {
        // The rate found gives the payment typed, to the half cent; the rate shown gives it
        // up to what showing the rate to two decimals moves the payment by.
        CalculatorValues exact = v;
        SolvePayment(exact);
        FUZZ_REQUIRE(std::fabs(exact.Payment - v.Payment) <= HalfCent + Tolerance(v.Payment),
                     where + Format(", rate %.17g gives %.17g", v.Rate, exact.Payment));
        if (!CanPutBack(RateField, shown.Rate)) {
            return;
        }
        const FigureResult again = PutBack(solved, PaymentField, where);
        const double payment = ParseDecimal(again.Shown.Payment);
        const double moved = std::fabs(again.Values.Payment - exact.Payment);
        FUZZ_REQUIRE(std::fabs(payment - v.Payment) <=
                         2 * HalfCent + moved + Tolerance(v.Payment),
                     where + ", payment again " + again.Shown.Payment);
        break;
    }
    case CalculatorVariable::Term: {
        // The term found is the first one the payment pays off: the level payment for it is no
        // more than the payment typed, and one payment fewer would need at least that payment
        // less the cent that rounding each month's interest up can add.
        if (!CheckCalculatorField(YearsField, shown.Years).Accepted) {
            return;
        }
        const FigureResult again = PutBack(solved, PaymentField, where);
        const double payment = ParseDecimal(again.Shown.Payment);
        FUZZ_REQUIRE(payment <= v.Payment + HalfCent + Tolerance(v.Payment),
                     where + ", payment again " + again.Shown.Payment);
        if (v.PaymentCount > 1) {
            CalculatorValues shorter = v;
            shorter.PaymentCount = v.PaymentCount - 1;
            SolvePayment(shorter);
            FUZZ_REQUIRE(shorter.Payment >= v.Payment - 0.01 - Tolerance(v.Payment),
                         where + Format(", %d payments need only %.17g", shorter.PaymentCount,
                                        shorter.Payment));
        }
        break;
    }
    case CalculatorVariable::None:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const CalculatorFields typed{
        std::string(LineOf(input, 0, Blank)), std::string(LineOf(input, 1, Blank)),
        std::string(LineOf(input, 2, Blank)), std::string(LineOf(input, 3, Blank)),
        std::string(LineOf(input, 4, Blank))};
    const std::string where = Describe(typed);

    const FigureResult result = Figure(typed);
    if (result.MessageNumber != 0) {
        // A refusal says why and points at a field.
        FUZZ_REQUIRE(!result.Message.empty(), where);
        FUZZ_REQUIRE(result.FocusField == AmountField || result.FocusField == RateField ||
                         result.FocusField == YearsField || result.FocusField == MonthsField ||
                         result.FocusField == PaymentField,
                     where);
        return 0;
    }
    if (result.Missing == CalculatorVariable::None) {
        return 0;
    }
    // The figure found is a plain number.
    const CalculatorFields& shown = result.Shown;
    const std::string solved = where + ", shown as " + Describe(shown);
    switch (result.Missing) {
    case CalculatorVariable::Payment:
        FUZZ_REQUIRE(!ShowsBadFigure(shown.Payment), solved);
        break;
    case CalculatorVariable::Amount:
        FUZZ_REQUIRE(!ShowsBadFigure(shown.Amount), solved);
        break;
    case CalculatorVariable::Rate:
        FUZZ_REQUIRE(!ShowsBadFigure(shown.Rate), solved);
        break;
    case CalculatorVariable::Term:
        FUZZ_REQUIRE(!ShowsBadFigure(shown.Years) && !ShowsBadFigure(shown.Months), solved);
        break;
    case CalculatorVariable::None:
        break;
    }
    CheckRoundTrip(result, solved);
    return 0;
}
