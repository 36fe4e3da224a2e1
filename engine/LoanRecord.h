// The one loan of the running program: what the user entered, the display and printer
// settings that travel with it in parameter files, and the working fields the payment
// engine fills. Besides the fields derived from its own inputs (DeriveLoanFields) it does no
// arithmetic, and no file work of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

// Yes/no switches hold character codes because parameter files store them that way.
inline constexpr int SwitchYes = 89;
inline constexpr int SwitchNo = 78;

// The longest term the input dialogs accept: 24 payments a year for 35 years and 11 months.
// The schedule is sized for the loan up to this many payments; longer terms (only possible from
// a hand-edited file) are refused by CheckLoan rather than cut short.
inline constexpr int MaxSchedulePayments = 24 * 35 + 11;

struct ScheduleRow {
    double Balance = 0.0;
    double Interest = 0.0;
};

using DayNumber = std::int32_t;

struct LoanRecord {
    // Inputs, in the order of their keys in a parameter file.
    std::string AmountText = "100000.00";
    double Amount = 100000.00;
    std::string IntrateText = "10.25";
    double Intrate = 10.25;
    std::string Description = " ";
    std::string Bname = " ";
    std::string Badd = " ";
    std::string Bcity = " ";
    std::string Fname = " ";
    std::string Fadd = " ";
    std::string Fcity = " ";
    std::string Font = "Arial";
    int Year = 1992;
    int Balloon = 0;
    int NumPay = 12;
    int Stmnth = 0;
    int Enmnth = 11;
    int Years = 30;
    int Months = 0;
    int Increment = 1;
    int Intsw = SwitchYes;
    int Bfsw = SwitchNo;
    int Descsw = SwitchYes;
    int Datesw = 0;
    int Tool = SwitchYes;
    int Stat = SwitchYes;
    int Pday = 30;
    int Orientation = 1;
    int PaperSize = 1;
    int DefaultSource = 1;
    int TruetypeOption = 1;
    int Copies = 1;

    // Working fields of the payment engine; never stored.
    double Principal = 0.0;
    double PeriodicRate = 0.0;
    int PaymentCount = 0;
    double OddDaysFactor = 0.0;
    double Payment = 0.0;
    double TotalInterest = 0.0;
    std::vector<ScheduleRow> Schedule;

    // Program-wide values that go with the loan but are not stored in it.
    std::string SectionName = "Quorvane";
    std::string SettingsFileName = "QUORVA.INI";
    std::string CurrentFileName = "QUORVA.INI";
    std::string FirstPaymentDateText;
    DayNumber Today = 0;
    int FirstPaymentOffset = 30;
    bool Modified = false;
    // The rate step of the payment comparison table, in percentage points: .250 or .125 as
    // its list offers. The last choice holds for the whole run (also for a table opened
    // later, and for its printout); it is not saved.
    double RateIncrement = 0.25;

    bool IsRuleOf78() const { return Intsw == SwitchNo; }
};

// Month names padded to nine characters, January first.
extern const std::array<const char*, 12> MonthNames;

// The quarter labels used for four payments a year.
extern const std::array<const char*, 4> QuarterLabels;

// The payments-per-year choices of the Parameters dialog, as it lists them.
extern const std::array<const char*, 4> NumPayChoices;

// The label of payment period `period` (0-based within a calendar year) for `numPay` payments a
// year; annual loans are labelled with their year by the caller. Returns an empty text for a
// period or a payment frequency that has no label, never reading past a table.
const char* PeriodLabel(int numPay, int period);

// Sets every field that follows from the loan's inputs: Amount from AmountText and Intrate from
// IntrateText (each the leading number of its text, 0 without one), and OddDaysFactor from
// Pday, the fraction of a 30-day period by which the first period is longer or shorter.
// Whatever puts texts or values into a loan (a file, --set, the dialogs) calls it next, so the
// figures never lag behind what the loan shows and stores.
void DeriveLoanFields(LoanRecord& loan);

} // namespace quorvane
