// The printer's own setup, which Printer Setup's Setup button opens for the selected queue:
// Qt's page setup for that queue (the paper sizes it has, the orientation) with the paper
// source and the number of copies beside them, opened with the loan's five printer settings.
// OK writes what the dialog shows into the loan and marks the loan modified, even when nothing
// changed; Cancel changes nothing. The queue's own settings are never changed: the loan's
// settings go with each job.
#pragma once

#include <QString>

class QWidget;

namespace quorvane {

struct LoanRecord;

// The dialog's result, with the numbers the setup has always answered with.
enum class DriverSetupResult {
    Done = 6,
    DriverNotFound = 7, // the queue is not there
    InvalidDriver = 8,  // the queue is there, but it cannot be opened as a printer
    OutOfMemory = 9,
};

DriverSetupResult ShowDriverSetup(QWidget* owner, const QString& queue, LoanRecord& loan);

} // namespace quorvane
