/*
 * A table holds one rule per field, and RuleOf finds a field's rule in it. ReadLoanField parses a
 * text exactly and passes the number to CheckLoanValue, which tests the rule's range. For NumPay a
 * choice test replaces the range test. FindLoanProblem runs these checks and CheckTerm over a
 * whole loan in the dialogs' field order and reports the first refusal. Term has no row in the
 * table, so CheckTerm alone judges it.
 */
#include "engine/LoanRules.h"

#include "engine/NumberText.h"
#include "engine/ProfileFile.h"
#include "resources/QuorvaStrings.h"

#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

// Message is the string number handed back whenever the value falls outside Low..High.
struct Rule {
    LoanField Field;
    bool Decimal;      // amount and rate; every other field holds a whole number
    std::size_t Chars; // decimal fields: the characters read
    double Low;        // the accepted range, both ends included
    double High;
    int Message;
};

// Message 832 names the longest term.
static_assert(MaxSchedulePayments == 851);

// The order here does not matter for lookup. The 1..24 range of NumPay is never the deciding test,
// because CheckLoanValue replaces it with the choice test.
constexpr Rule Rules[] = {
    {LoanField::Amount, true, AmountTextChars, 1000.0, 99999999.99, QuorvaText::AmountRange},
    {LoanField::Rate, true, IntrateTextChars, 1.0, 20.0, QuorvaText::RateRange},
    {LoanField::Years, false, 0, 0, 35, QuorvaText::YearsRange},
    {LoanField::Months, false, 0, 0, 11, QuorvaText::MonthsRange},
    {LoanField::Year, false, 0, 1900, 2100, QuorvaText::StartYearRange},
    {LoanField::Balloon, false, 0, 0, MaxSchedulePayments, QuorvaText::BalloonRange},
    {LoanField::Days, false, 0, 1, 59, QuorvaText::DaysRange},
    {LoanField::NumPay, false, 0, 1, 24, QuorvaText::NumPayChoice},
    {LoanField::StartMonth, false, 0, 0, 11, QuorvaText::StartMonthChoice},
    {LoanField::YearEnd, false, 0, 0, 11, QuorvaText::YearEndChoice},
};

// This is a linear search over the table. Term has no row, so it returns nullptr for Term.
const Rule* RuleOf(LoanField field) {
    const auto* found = std::find_if(std::begin(Rules), std::end(Rules),
                                     [field](const Rule& rule) { return rule.Field == field; });
    return found != std::end(Rules) ? found : nullptr;
}

bool IsNumPayChoice(double value) {
    return value == 1 || value == 4 || value == 12 || value == 24;
}

} // namespace

FieldReading CheckLoanValue(LoanField field, double value) {
    const Rule* rule = RuleOf(field);
    // A field without a rule, which is only Term, is passed through as accepted with message 0.
    if (rule == nullptr) {
        return {value, 0};
    }
    // NaN fails both comparisons, so it is refused too.
    bool accepted = value >= rule->Low && value <= rule->High;
    // This overrides the range result, so 6 payments a year is refused even though it lies within
    // 1..24.
    if (field == LoanField::NumPay) {
        accepted = IsNumPayChoice(value);
    }
    return {value, accepted ? 0 : rule->Message};
}

FieldReading ReadLoanField(LoanField field, std::string_view text) {
    const Rule* rule = RuleOf(field);
    // Term reads as value 0 with message 0, that is, as accepted.
    if (rule == nullptr) {
        return {};
    }
    std::optional<double> value;
    // The decimal fields parse only the text as cut to the rule's Chars. The whole-number fields
    // go through ParseExactInteger, so "3.5" years gives no value and is refused.
    if (rule->Decimal) {
        value = ParseExactDecimal(CutText(text, rule->Chars));
    } else if (const auto whole = ParseExactInteger(text)) {
        value = static_cast<double>(*whole);
    }
    if (!value) {
        // Nothing readable: the field reads as 0, as the spins show it, and is refused.
        return {0.0, rule->Message};
    }
    return CheckLoanValue(field, *value);
}

int CheckTerm(int years, int months) {
    return years > 0 || months > 0 ? 0 : QuorvaText::TermWithoutPayments;
}

// The text is checked first, and the figure only if the text passes. For example, AmountText
// "100000.00" with Amount 500 is refused by the figure's range.
LoanProblem FindLoanProblem(const LoanRecord& loan) {
    // The amount and rate are refused when either their text or the figure in use is.
    const auto textAndFigure = [](LoanField field, const std::string& text, double figure) {
        const FieldReading read = ReadLoanField(field, text);
        return read.accepted() ? CheckLoanValue(field, figure).Message : read.Message;
    };
    const struct {
        LoanField Field;
        int Message;
    } checks[] = {
        {LoanField::Amount, textAndFigure(LoanField::Amount, loan.AmountText, loan.Amount)},
        {LoanField::Rate, textAndFigure(LoanField::Rate, loan.IntrateText, loan.Intrate)},
        {LoanField::Years, CheckLoanValue(LoanField::Years, loan.Years).Message},
        {LoanField::Months, CheckLoanValue(LoanField::Months, loan.Months).Message},
        {LoanField::Term, CheckTerm(loan.Years, loan.Months)},
        {LoanField::Year, CheckLoanValue(LoanField::Year, loan.Year).Message},
        {LoanField::Balloon, CheckLoanValue(LoanField::Balloon, loan.Balloon).Message},
        {LoanField::NumPay, CheckLoanValue(LoanField::NumPay, loan.NumPay).Message},
        {LoanField::Days, CheckLoanValue(LoanField::Days, loan.Pday).Message},
        {LoanField::StartMonth, CheckLoanValue(LoanField::StartMonth, loan.Stmnth).Message},
        {LoanField::YearEnd, CheckLoanValue(LoanField::YearEnd, loan.Enmnth).Message},
    };
    // The first non-zero message in array order wins. For example, Years 0 and Months 0 each pass
    // their own ranges, so Term is what refuses them.
    for (const auto& check : checks) {
        if (check.Message != 0) {
            return {check.Field, check.Message};
        }
    }
    // A default LoanProblem carries message 0, which converts to false.
    return {};
}

} // namespace quorvane
