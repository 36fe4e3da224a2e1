// The main program's string table: every text the user sees that is not a fixed literal of a
// window, found by its number. Menu texts live in QuorvaMenu; pictures in pictures/.
#pragma once

namespace quorvane {

// The numbers of the strings the program asks for, each named once. A menu command's status
// text has the command's own number (QuorvaCommands.h).
namespace QuorvaText {
inline constexpr int WindowCreationFailed = 6;
// The labels of the comparison tables and their printouts.
inline constexpr int LoanAmountLabel = 9;
inline constexpr int InterestRateLabel = 10;
inline constexpr int PaymentsLabel = 11;
inline constexpr int RatesLabel = 12;
inline constexpr int IncrementAmountLabel = 13;
inline constexpr int YearsLabel = 15;
inline constexpr int MonthlyLabel = 16;
inline constexpr int TotalLabel = 17;
inline constexpr int StatusEditVariables = 21;
// A blank status line: shown when a window or dialog that set a text goes away.
inline constexpr int StatusBlank = 22;
inline constexpr int StatusOpen = 23;
inline constexpr int StatusSaveAs = 24;
inline constexpr int StatusParameters = 25;
inline constexpr int StatusAbout = 27;
inline constexpr int StatusSchedule = 28;
inline constexpr int StatusPcStatus = 29;
inline constexpr int StatusPaymentTable = 30;
inline constexpr int StatusExport = 31;
inline constexpr int StatusPrinterSetup = 32;
inline constexpr int StatusCalculator = 33;
// Shown while a print job runs.
inline constexpr int StatusPrinting = 35;
inline constexpr int StatusMortgageTable = 36;
inline constexpr int StatusAdditionalPayments = 37;
inline constexpr int StatusRemainingBalance = 38;
// The schedule printout's title, column heading, yearly and total interest lines and its end.
inline constexpr int ScheduleTitle = 39;
inline constexpr int ScheduleHeading = 40;
inline constexpr int ScheduleYearInterest = 41;
inline constexpr int ScheduleTotalInterest = 42;
inline constexpr int ScheduleEnd = 43;
inline constexpr int StatusCompanion = 44;
inline constexpr int IncrementRateLabel = 45;
// The balance chart window's own status text.
inline constexpr int StatusChart = 46;
inline constexpr int InterestTypeConflictTitle = 800;
inline constexpr int InterestTypeConflict = 801;
inline constexpr int CalculatorMissing = 802;
inline constexpr int CompanionMissing = 803;
inline constexpr int YearsRange = 804;
inline constexpr int MonthsRange = 805;
inline constexpr int AmountRange = 806;
inline constexpr int RateRange = 807;
// The program's version, as About shows it.
inline constexpr int VersionText = 808;
inline constexpr int SettingsFileName = 809;
inline constexpr int ProductName = 810;
// A print job has no printer to print on.
inline constexpr int CannotPrintAmortization = 811;
inline constexpr int CannotPrintPaymentTable = 812;
inline constexpr int CannotPrintMortgageTable = 813;
inline constexpr int ParameterFileFilter = 814;
inline constexpr int ExportFileFilter = 815;
inline constexpr int RecentFileGone = 816;
inline constexpr int OnlyFirstFileOpened = 817;
inline constexpr int FirstPaymentDateRange = 830;
inline constexpr int StartYearRange = 831;
inline constexpr int BalloonRange = 832;
inline constexpr int DaysRange = 833;
inline constexpr int TermWithoutPayments = 834;
inline constexpr int NumPayChoice = 835;
inline constexpr int StartMonthChoice = 836;
inline constexpr int YearEndChoice = 837;
inline constexpr int FiguresTooLarge = 838;
inline constexpr int NegativeAdditionalPayment = 839;
// The loan's printer font is not installed (two %s: that face, the one printed instead).
inline constexpr int PrinterFontMissing = 850;
// A paper size the loan cannot keep (two %s: that size, the one the loan keeps).
inline constexpr int PaperSizeWithoutCode = 851;
} // namespace QuorvaText

// The text of string `number`, or nullptr when the table has none.
const char* QuorvaString(int number);

// The text of string `number`, or an empty text, for callers that show whatever there is.
const char* QuorvaStringOrEmpty(int number);

} // namespace quorvane
