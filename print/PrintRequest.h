// What a print command asks of the print job: which printout, the text that says it cannot
// print, the title the PRINT window shows, and the document name the print queue shows.
#pragma once

namespace quorvane {

enum class PrintoutKind {
    AmortizationSchedule = 1,
    PaymentTable = 2,
    MortgageTable = 3,
};

struct PrintRequest {
    PrintoutKind Printout = PrintoutKind::AmortizationSchedule;
    int FailureText = 0;           // string number: there is no printer to print on
    const char* JobTitle = "";     // "Sending <JobTitle> to print spooler."
    const char* DocumentName = ""; // the name of the document in the print queue
};

// The request of each printout: the schedule (File > Print), the payment table and the
// mortgage table (their windows' PRINT buttons).
const PrintRequest& PrintRequestFor(PrintoutKind printout);

} // namespace quorvane
