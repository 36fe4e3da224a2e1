// The shared shape of the schedule panel's two small dialogs: labelled rows inside a shaded
// frame (101) and an OK button (1) that closes the dialog. Each dialog fills its own rows.
#pragma once

#include <initializer_list>

class QDialog;
class QWidget;

namespace quorvane {

struct AnalysisRow {
    const char* Label; // nullptr: the field takes the whole row
    QWidget* Field;    // the label becomes its buddy
};

// Lays the rows out in `dialog`, adds the OK button and fixes the dialog at its natural size,
// with answer fields (labels) wide enough for any amount.
void LayOutAnalysisDialog(QDialog& dialog, std::initializer_list<AnalysisRow> rows);

} // namespace quorvane
