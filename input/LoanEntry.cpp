/*
 * Turns the texts of the Edit Variables and Parameters dialogs into loan fields. Each Check
 * function reads every field with its rule and reports the first refusal in the dialog's order.
 * Each Apply function calls its Check first and writes only when nothing is refused, then
 * rederives the dependent fields and marks the loan modified. Whole numbers are read again from
 * the already accepted texts.
 */
#include "input/LoanEntry.h"

#include "engine/NumberText.h"
#include "engine/ProfileFile.h"
#include "input/LoanInput.h"

namespace quorvane {

namespace {

int Switch(bool yes) {
    return yes ? SwitchYes : SwitchNo;
}

// The value of a field whose text its rule has accepted: a whole number.
int WholeNumber(LoanField field, const std::string& text) {
    // Only meant for text its rule has accepted, since Value is taken without looking at Message.
    return static_cast<int>(ReadLoanField(field, text).Value);
}

// The first refusal of `checks`, each a field and the message its check gave.
LoanProblem FirstProblem(std::initializer_list<LoanProblem> checks) {
    // Every check in the list has already run when the list is built; the order only decides which
    // refusal is returned.
    for (const LoanProblem& check : checks) {
        if (check) {
            return check;
        }
    }
    return {};
}

LoanProblem Read(LoanField field, const std::string& text) {
    return {field, ReadLoanField(field, text).Message};
}

// A list's value: the entry chosen, or the loan's own when nothing is (`choice` -1).
LoanProblem Chosen(LoanField field, int choice, int chosen, int kept) {
    // For the months, choice and chosen are the same number, so -1 falls back to the loan's month.
    return {field, CheckLoanValue(field, choice >= 0 ? chosen : kept).Message};
}

} // namespace

LoanProblem CheckEditVariables(const EditVariablesEntry& entry) {
    const LoanProblem fields = FirstProblem({
        Read(LoanField::Amount, entry.Amount),
        Read(LoanField::Rate, entry.Rate),
        Read(LoanField::Years, entry.Years),
        Read(LoanField::Months, entry.Months),
    });
    if (fields) {
        return fields;
    }
    // The term is judged only after all four fields pass, because WholeNumber needs accepted
    // texts.
    return {LoanField::Term, CheckTerm(WholeNumber(LoanField::Years, entry.Years),
                                       WholeNumber(LoanField::Months, entry.Months))};
}

LoanProblem ApplyEditVariables(const EditVariablesEntry& entry, LoanRecord& loan) {
    if (const LoanProblem problem = CheckEditVariables(entry)) {
        return problem;
    }
    loan.Intsw = Switch(entry.Simple);
    loan.Bfsw = Switch(entry.PrintByFor);
    loan.Descsw = Switch(entry.PrintDescription);
    loan.Years = WholeNumber(LoanField::Years, entry.Years);
    loan.Months = WholeNumber(LoanField::Months, entry.Months);
    loan.AmountText = CutText(entry.Amount, AmountTextChars);
    loan.IntrateText = CutText(entry.Rate, IntrateTextChars);
    loan.Description = CutText(entry.Description, LineTextChars);
    std::string* byTexts[] = {&loan.Bname, &loan.Badd, &loan.Bcity};
    std::string* forTexts[] = {&loan.Fname, &loan.Fadd, &loan.Fcity};
    for (std::size_t line = 0; line < 3; ++line) {
        // The third line of each address is the city and has its own length limit.
        const std::size_t limit = line == 2 ? CityTextChars : LineTextChars;
        *byTexts[line] = CutText(entry.By[line], limit);
        *forTexts[line] = CutText(entry.For[line], limit);
    }
    // Derived fields are worked out after every text is in place, so they follow the new values.
    DeriveLoanFields(loan);
    loan.Modified = true;
    return {};
}

LoanProblem CheckParameters(const ParametersEntry& entry, const LoanRecord& loan) {
    return FirstProblem({
        Read(LoanField::Year, entry.Year),
        Read(LoanField::Balloon, entry.Balloon),
        Chosen(LoanField::NumPay, entry.NumPayChoice, NumPayOfChoice(entry.NumPayChoice),
               loan.NumPay),
        Read(LoanField::Days, entry.Days),
        Chosen(LoanField::StartMonth, entry.StartMonth, entry.StartMonth, loan.Stmnth),
        Chosen(LoanField::YearEnd, entry.EndMonth, entry.EndMonth, loan.Enmnth),
    });
}

LoanProblem ApplyParameters(const ParametersEntry& entry, LoanRecord& loan) {
    if (const LoanProblem problem = CheckParameters(entry, loan)) {
        return problem;
    }
    loan.Year = WholeNumber(LoanField::Year, entry.Year);
    loan.Balloon = WholeNumber(LoanField::Balloon, entry.Balloon);
    loan.Pday = WholeNumber(LoanField::Days, entry.Days);
    // A list with no choice leaves the loan's value untouched, as CheckParameters judged that
    // value.
    if (entry.NumPayChoice >= 0) {
        loan.NumPay = NumPayOfChoice(entry.NumPayChoice);
    }
    loan.Datesw = entry.PrintDate ? 1 : 0;
    if (MonthChoiceIndex(entry.StartMonth) >= 0) {
        loan.Stmnth = entry.StartMonth;
    }
    if (MonthChoiceIndex(entry.EndMonth) >= 0) {
        loan.Enmnth = entry.EndMonth;
    }
    DeriveLoanFields(loan);
    loan.Modified = true;
    return {};
}

void SetFirstPaymentOffset(LoanRecord& loan, int offset) {
    loan.FirstPaymentOffset = offset;
    loan.FirstPaymentDateText = FirstPaymentDateFor(loan.Today, offset);
}

} // namespace quorvane
