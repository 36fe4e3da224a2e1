#include "engine/SchedulePanel.h"

#include "engine/MoneyFormat.h"
#include "engine/PaymentEngine.h"
#include "engine/ScheduleLayout.h"
#include "engine/ScheduleText.h"
#include "engine/TextFormat.h"

namespace quorvane {

SchedulePanelContent FillSchedulePanel(LoanRecord& loan) {
    SchedulePanelContent content;
    content.Problem = CheckScheduleLoan(loan);
    if (!content.Problem.empty()) {
        return content;
    }
    ComputeLoanSchedule(loan);
    const std::string count = Format("%d", loan.PaymentCount);
    content.Fields = {
        {420, "Loan Amount:", Format("$ %s", FormatMoney(loan.Amount).c_str())},
        {421, "Interest Rate:", loan.IntrateText},
        {441, "Balloon Payment:", Format("%d", loan.Balloon)},
        {431, "Payments:", count},
        {444, "Year End:", MonthNames[static_cast<std::size_t>(loan.Enmnth)]},
        {432, "Payment Amount:", Format("$ %s", FormatMoney(loan.Payment).c_str())},
        {440, "Year:", Format("%d", loan.Year)},
        {442, "Annual Payments:", Format("%d", loan.NumPay)},
    };
    content.Text = ScheduleText(loan);
    content.Loan = PanelLoanOf(loan);
    return content;
}

} // namespace quorvane
