/*
 * Turns a loan's listed schedule into chart data: balance points from the loan date through each
 * payment with interest to date, and yearly bars of principal and interest. A second series, from
 * the additional-payment projection, shows the balances when every payment carries an extra
 * amount. The remaining functions produce the chart's texts: dollar amounts, point and bar
 * details, the series name, and a comma-separated export of both series and the bars. LoanChartFor
 * must run first, since FasterBalancesFor reads the PanelLoan it stores.
 */
#include "engine/LoanChart.h"

#include "engine/MoneyFormat.h"
#include "engine/ScheduleLines.h"
#include "engine/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace quorvane {

namespace {

BalancePoint PointAt(const PaymentCalendar& calendar, int number, double balance,
                     double interestToDate) {
    BalancePoint point;
    point.Number = number;
    point.Date = PaymentDate(calendar, number);
    point.Years = YearsOf(point.Date);
    point.Balance = balance;
    point.InterestToDate = interestToDate;
    return point;
}

YearBar BarOf(std::span<const ListedPayment> payments, int year, double centre,
              double interest) {
    YearBar bar;
    bar.Year = year;
    bar.Centre = centre;
    // `payments` must not be empty, since its first and last numbers are read.
    bar.FirstPayment = payments.front().Number;
    bar.LastPayment = payments.back().Number;
    for (const ListedPayment& payment : payments) {
        bar.Principal += payment.Principal;
    }
    bar.Interest = interest;
    return bar;
}

// A reporting year ends with its year-end month (December for quarterly loans) in the year
// its exports name; its bar stands over the twelve months before that end.
double ReportingYearCentre(const LoanRecord& loan, const ReportingYear& year) {
    // Quarterly loans end their reporting year in December, index 11.
    const int endMonth = loan.NumPay == 4 ? 11 : loan.Enmnth;
    // A year ending in December (11) is centred at year + 0.5. A year ending in June (5) is
    // centred at year + 0.0, halfway between the previous July and that June.
    return year.Year + (endMonth + 1) / 12.0 - 0.5;
}

std::vector<YearBar> YearBarsOf(const LoanRecord& loan, const ScheduleLines& lines) {
    std::vector<YearBar> bars;
    // With one payment a year, each payment is its own bar, centred in its year and carrying its
    // own interest.
    if (lines.NumPay == 1) {
        for (const ListedPayment& payment : lines.Payments) {
            bars.push_back(
                BarOf({&payment, 1}, payment.Year, payment.Year + 0.5, payment.Interest));
        }
        return bars;
    }
    for (const ReportingYear& year : lines.Years) {
        // The bar is labelled with the year of its last payment.
        bars.push_back(BarOf(lines.PaymentsOf(year), year.LastPaymentYear,
                             ReportingYearCentre(loan, year), year.Interest));
    }
    return bars;
}

} // namespace

LoanChart LoanChartFor(const LoanRecord& loan) {
    LoanChart chart;
    const ScheduleLines lines = ScheduleLinesFor(loan);
    // With a problem, the chart is returned holding only that problem.
    chart.Problem = lines.Problem;
    if (!chart.Problem.empty()) {
        return chart;
    }
    chart.Loan = PanelLoanOf(loan);
    chart.Title = Format("%s at %s %%: %d payments of %s", ChartMoney(loan.Amount).c_str(),
                         loan.IntrateText.c_str(), static_cast<int>(lines.Payments.size()),
                         ChartMoney(lines.Payment).c_str());
    chart.Amount = loan.Amount;
    chart.Payment = lines.Payment;
    chart.TotalInterest = lines.TotalInterest;

    const PaymentCalendar& calendar = chart.Loan.Calendar;
    chart.Balances.reserve(lines.Payments.size() + 1);
    // Point 0 is the loan date, with the full amount and no interest yet.
    chart.Balances.push_back(PointAt(calendar, 0, loan.Amount, 0.0));
    double interestToDate = 0.0;
    for (const ListedPayment& payment : lines.Payments) {
        interestToDate += payment.Interest;
        chart.Balances.push_back(
            PointAt(calendar, payment.Number, payment.Balance, interestToDate));
    }
    chart.Years = YearBarsOf(loan, lines);
    return chart;
}

FasterBalances FasterBalancesFor(const LoanChart& chart, std::string_view extraText) {
    FasterBalances faster;
    faster.Refusal = AdditionalPaymentRefusal(chart.Loan);
    if (!faster.Refusal.empty()) {
        return faster;
    }
    faster.Effect = ShowAdditionalPaymentEffect(chart.Loan, extraText);
    if (!faster.Effect.Problem.empty()) {
        return faster;
    }
    const std::vector<ScheduleRow>& rows = faster.Effect.Projection;
    const PaymentCalendar& calendar = chart.Loan.Calendar;
    faster.Balances.reserve(rows.size());
    // Row 0 of the projection holds the loan amount.
    faster.Balances.push_back(PointAt(calendar, 0, rows.front().Balance, 0.0));
    double interestToDate = 0.0;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        interestToDate += rows[k].Interest;
        // The payment that clears the loan pays only what is left.
        const double balance = k + 1 == rows.size() ? std::max(rows[k].Balance, 0.0)
                                                      : rows[k].Balance;
        faster.Balances.push_back(
            PointAt(calendar, static_cast<int>(k), balance, interestToDate));
    }
    return faster;
}

std::string ChartMoney(double value) {
    std::string text = FormatMoney(value);
    // FormatMoney's leading spaces are stripped so "$ " sits right against the digits.
    text.erase(0, text.find_first_not_of(' '));
    return "$ " + text;
}

std::string PointDetails(const BalancePoint& point) {
    const std::string date = DateText(point.Date);
    std::string text = point.Number == 0 ? Format("Loan date: %s", date.c_str())
                                         : Format("Payment %d: %s", point.Number, date.c_str());
    text += "\nBalance: " + ChartMoney(point.Balance);
    text += "\nInterest to date: " + ChartMoney(point.InterestToDate);
    return text;
}

std::string YearDetails(const YearBar& bar) {
    return Format("%d: payments %d to %d\nPrincipal: %s\nInterest: %s", bar.Year,
                  bar.FirstPayment, bar.LastPayment, ChartMoney(bar.Principal).c_str(),
                  ChartMoney(bar.Interest).c_str());
}

std::string FasterName(const FasterBalances& faster) {
    // An amount too large to hold (1e999) clears the loan with the first payment.
    if (!std::isfinite(faster.Effect.Additional)) {
        return "Balance paying it all with the first payment";
    }
    return "Balance paying " + ChartMoney(faster.Effect.Additional) + " more";
}

std::string ChartFiguresText(const LoanChart& chart, const FasterBalances* faster) {
    // A refused loan drops the two extra columns. A negative amount leaves Balances empty, but the
    // columns still appear, blank.
    const bool withFaster = faster != nullptr && faster->Refusal.empty();
    std::string text = chart.Title + "\n\nPayment,Date,Balance,Interest to date";
    if (withFaster) {
        text += ",Balance paying more,Interest to date paying more";
    }
    text += '\n';
    // The row count is the longer of the two series. A row past the regular series takes its
    // number and date from the faster point.
    const std::size_t rows =
        std::max(chart.Balances.size(), withFaster ? faster->Balances.size() : std::size_t{0});
    for (std::size_t i = 0; i < rows; ++i) {
        const BalancePoint& point =
            i < chart.Balances.size() ? chart.Balances[i] : faster->Balances[i];
        text += Format("%d,%s,", point.Number, DateText(point.Date).c_str());
        if (i < chart.Balances.size()) {
            text += Format("%.2f,%.2f", point.Balance, point.InterestToDate);
        } else {
            // With no regular point, the balance and interest columns stay empty and only the
            // separator is added.
            text += ',';
        }
        if (withFaster && i < faster->Balances.size()) {
            text += Format(",%.2f,%.2f", faster->Balances[i].Balance,
                           faster->Balances[i].InterestToDate);
        } else if (withFaster) {
            // Once the faster series has ended, its two columns stay blank so every row keeps the
            // same number of fields.
            text += ",,";
        }
        text += '\n';
    }
    text += "\nYear,First payment,Last payment,Principal,Interest\n";
    // One line per bar, with the same year, payment range, principal and interest as the chart's
    // bars.
    for (const YearBar& bar : chart.Years) {
        text += Format("%d,%d,%d,%.2f,%.2f\n", bar.Year, bar.FirstPayment, bar.LastPayment,
                       bar.Principal, bar.Interest);
    }
    return text;
}

} // namespace quorvane
