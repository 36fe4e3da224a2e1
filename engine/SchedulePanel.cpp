/*
 * Fills the Amortization Schedule panel from a single ScheduleLinesFor pass. When there is a
 * problem, only the message is returned. Otherwise the result holds the eight summary fields, the
 * schedule text written from those same lines, and the panel loan for the dialogs.
 */
#include "engine/SchedulePanel.h"

#include "engine/MoneyFormat.h"
#include "engine/ScheduleLines.h"
#include "engine/TextFormat.h"

namespace quorvane {

SchedulePanelContent FillSchedulePanel(const LoanRecord& loan) {
    SchedulePanelContent content;
    const ScheduleLines lines = ScheduleLinesFor(loan);
    content.Problem = lines.Problem;
    if (!content.Problem.empty()) {
        return content;
    }
    const std::string count = Format("%d", lines.PaymentCount);
    // The payment amount comes from the computed lines, while the other fields show the loan as it
    // was given. Enmnth indexes MonthNames directly, which is only reached after the loan check
    // has accepted the loan.
    content.Fields = {
        {420, "Loan Amount:", Format("$ %s", FormatMoney(loan.Amount).c_str())},
        {421, "Interest Rate:", loan.IntrateText},
        {441, "Balloon Payment:", Format("%d", loan.Balloon)},
        {431, "Payments:", count},
        {444, "Year End:", MonthNames[static_cast<std::size_t>(loan.Enmnth)]},
        {432, "Payment Amount:", Format("$ %s", FormatMoney(lines.Payment).c_str())},
        {440, "Year:", Format("%d", loan.Year)},
        {442, "Annual Payments:", Format("%d", loan.NumPay)},
    };
    content.Schedule = WriteScheduleText(lines);
    content.Loan = PanelLoanOf(loan);
    return content;
}

} // namespace quorvane
