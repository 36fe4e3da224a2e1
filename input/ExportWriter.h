// The spreadsheet export (*.WKT): the loan's key figures and its schedule as comma-separated
// text with quoted labels and CR LF line ends, one row per payment, a subtotal per reporting
// year, the total and an end line. It computes the schedule afresh and writes the file; asking
// for the file name and showing a failure are the File > Export command's.
#pragma once

#include "engine/FileReplace.h"
#include "engine/LoanRecord.h"

#include <string>

namespace quorvane {

// The file's bytes for `loan`, whose working fields are left holding the computed schedule;
// empty for a loan CheckScheduleLoan refuses. A double quote inside the description is doubled, as
// spreadsheets read quoted texts.
std::string ExportText(LoanRecord& loan);

// Writes the export of `loan` to `path` in one step (ReplaceFile: a failed write leaves any old
// file as it was). Returns an empty text, or the message to show: why the loan cannot be
// scheduled, or UnableToWrite's "Unable to Write\n <path>" with the reason.
// CurrentFileName is not touched.
std::string ExportSchedule(LoanRecord& loan, const std::string& path,
                           ReadOnlyFiles readOnly = ReadOnlyFiles::Refuse);

} // namespace quorvane
