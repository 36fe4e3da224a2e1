#include "engine/ScheduleText.h"

#include "engine/MoneyFormat.h"
#include "engine/ScheduleLayout.h"
#include "engine/TextFormat.h"

#include <algorithm>

namespace quorvane {

namespace {

std::string Amount(double value) {
    return Format("%7.2f", value);
}

void AppendYearSubtotal(std::string& text, int year, double interest) {
    text += Format("\r\n\t\t       Interest paid for %d: ", year);
    text += Format("$ %s\r\n\r\n", FormatMoney(interest).c_str());
}

void AppendRow(std::string& text, const LoanRecord& loan, int j) {
    const ScheduleRow& row = loan.Schedule[static_cast<std::size_t>(j)];
    const ScheduleRow& before = loan.Schedule[static_cast<std::size_t>(j) - 1];
    switch (RowFormOf(loan, j)) {
    case RowForm::Balloon:
        text += Format("\t%9s", Amount(before.Balance).c_str());
        text += Format("\t\t%s", Amount(row.Interest).c_str());
        text += Format("\t\t%s\r\n", Amount(0).c_str());
        break;
    case RowForm::Closing:
        text += Format("\t%s", Amount(before.Balance).c_str());
        text += Format("\t\t%s", Amount(row.Interest).c_str());
        text += Format("\t\t%s\r\n", Amount(0).c_str());
        break;
    case RowForm::Ordinary:
        text += Format("\t%s", Amount(loan.Payment - row.Interest).c_str());
        text += Format("\t\t%s", Amount(row.Interest).c_str());
        text += Format("\t\t%s\r\n", FormatMoney(row.Balance).c_str());
        break;
    }
}

} // namespace

std::string ScheduleText(const LoanRecord& loan) {
    // The subtotal carries the calendar year of the row it follows; the running year turns
    // over when the period index passes the last period of a calendar year.
    const ReportingPeriods periods = ReportingPeriodsFor(loan);
    const int last = std::min(LastListedPayment(loan), static_cast<int>(loan.Schedule.size()) - 1);
    int year = loan.Year;
    double yearInterest = 0.0;
    double totalInterest = 0.0;
    int p = periods.First;
    std::string text;
    for (int j = 1; j <= last; ++j) {
        if (p == loan.NumPay) {
            p = 0;
            ++year;
        }
        if (loan.NumPay == 1) {
            text += Format(" %-9d      ", year);
        } else {
            text += Format(" %9s      ", PeriodLabel(loan.NumPay, p).c_str());
        }
        AppendRow(text, loan, j);
        const double interest = loan.Schedule[static_cast<std::size_t>(j)].Interest;
        yearInterest += interest;
        totalInterest += interest;
        if (j == last) {
            AppendYearSubtotal(text, year, yearInterest);
            text += Format("\r\n\t\t       Total Interest Paid: $ %s",
                           FormatMoney(totalInterest).c_str());
        } else if (p == periods.YearEnd) {
            AppendYearSubtotal(text, year, yearInterest);
            yearInterest = 0.0;
        }
        ++p;
    }
    return text;
}

} // namespace quorvane
