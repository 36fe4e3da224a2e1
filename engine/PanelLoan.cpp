/*
 * Copies a loan record's figures into a PanelLoan once. It later rebuilds that loan's schedule in
 * a caller's working record through PreparePayment and BuildSchedule.
 */
#include "engine/PanelLoan.h"

#include "engine/PaymentEngine.h"

#include <algorithm>

namespace quorvane {

PanelLoan PanelLoanOf(const LoanRecord& loan) {
    PanelLoan panel;
    panel.Amount = loan.Amount;
    panel.AnnualRate = loan.Intrate;
    panel.NumPay = loan.NumPay;
    // Months are added unscaled: 30 years at 12 a year plus 0 months gives 360.
    panel.PaymentCount = loan.NumPay * loan.Years + loan.Months;
    panel.Intsw = loan.Intsw;
    panel.OddDaysFactor = loan.OddDaysFactor;
    panel.Calendar = PaymentCalendarOf(loan);
    return panel;
}

void ComputePanelSchedule(const PanelLoan& panel, LoanRecord& work) {
    // These fields are set before PreparePayment runs, so the payment and the schedule use the
    // panel's interest type and first period.
    work.Intsw = panel.Intsw;
    work.OddDaysFactor = panel.OddDaysFactor;
    PreparePayment(work, panel.Amount, panel.AnnualRate, panel.NumPay,
                   std::clamp(panel.PaymentCount, 0, MaxSchedulePayments));
    BuildSchedule(work);
}

} // namespace quorvane
