#include "input/LoanEntry.h"

#include "engine/NumberText.h"
#include "engine/ProfileFile.h"
#include "input/LoanInput.h"

namespace quorvane {

namespace {

int Switch(bool yes) {
    return yes ? SwitchYes : SwitchNo;
}

int StoredNumber(const std::string& text) {
    return static_cast<int>(ParseUnsigned(text, 32767));
}

} // namespace

void ApplyEditVariables(const EditVariablesEntry& entry, LoanRecord& loan) {
    loan.Intsw = Switch(entry.Simple);
    loan.Bfsw = Switch(entry.PrintByFor);
    loan.Descsw = Switch(entry.PrintDescription);
    loan.Years = ReadWholeNumber(entry.Years);
    loan.Months = ReadWholeNumber(entry.Months);
    loan.AmountText = CutText(entry.Amount, AmountTextChars);
    loan.IntrateText = CutText(entry.Rate, IntrateTextChars);
    loan.Description = CutText(entry.Description, LineTextChars);
    std::string* byTexts[] = {&loan.Bname, &loan.Badd, &loan.Bcity};
    std::string* forTexts[] = {&loan.Fname, &loan.Fadd, &loan.Fcity};
    for (std::size_t line = 0; line < 3; ++line) {
        const std::size_t limit = line == 2 ? CityTextChars : LineTextChars;
        *byTexts[line] = CutText(entry.By[line], limit);
        *forTexts[line] = CutText(entry.For[line], limit);
    }
    DeriveLoanFields(loan);
    loan.Modified = true;
}

void ApplyParameters(const ParametersEntry& entry, LoanRecord& loan) {
    loan.Year = StoredNumber(entry.Year);
    loan.Balloon = StoredNumber(entry.Balloon);
    loan.Pday = StoredNumber(entry.Days);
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
}

void SetFirstPaymentOffset(LoanRecord& loan, int offset) {
    loan.FirstPaymentOffset = offset;
    loan.FirstPaymentDateText = FirstPaymentDateFor(loan.Today, offset);
}

} // namespace quorvane
