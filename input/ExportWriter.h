// The spreadsheet export (*.WKT): the loan's key figures and its schedule as comma-separated
// text with quoted labels and CR LF line ends, one row per payment, a subtotal per reporting
// year, the total and an end line. It formats the lines of ScheduleLines, computed afresh, and
// writes the file; asking for the file name and showing a failure are the File > Export
// command's.
#pragma once

#include "engine/FileReplace.h"
#include "engine/LoanRecord.h"
#include "engine/ScheduleLines.h"

#include <string>

namespace quorvane {

// The file's bytes for `loan` and its computed `lines`, which must hold a schedule (no Problem).
// A double quote inside the description is doubled, as spreadsheets read quoted texts.
std::string WriteExportText(const LoanRecord& loan, const ScheduleLines& lines);

// The file's bytes for `loan`, computed afresh; empty for a loan that cannot be scheduled.
std::string ExportText(const LoanRecord& loan);

// Computes the schedule once and writes the export of `loan` to `path` in one step (ReplaceFile:
// a failed write leaves any old file as it was). Returns an empty text, or the message to show:
// why the loan cannot be scheduled, or UnableToWrite's "Unable to Write\n <path>" with the
// reason. The loan, CurrentFileName included, is left as it was.
std::string ExportSchedule(const LoanRecord& loan, const std::string& path,
                           ReadOnlyFiles readOnly = ReadOnlyFiles::Refuse);

} // namespace quorvane
