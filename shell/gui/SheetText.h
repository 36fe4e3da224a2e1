// One text that a comparison window paints at a fixed place of its client area: a label, a
// value, or a cell of the window's one table. The window paints its list of them, and a
// screen reader reads the same list (SheetAccessible), so what is heard is what is shown.
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

namespace quorvane {

struct SheetText {
    QString Text;
    QPoint At; // the top left corner of the text
    QColor Colour;
    // The place in the window's table, heads included: row 0 holds the column heads and
    // column 0 the row heads (the corner names the row heads). -1: not in the table.
    int Row = -1;
    int Column = -1;
    // A message wraps within this width from At; 0 for a text on one line.
    int WrapWidth = 0;
    // A text on one line wider than this is drawn narrower to fit; 0 for no limit.
    int MaxWidth = 0;

    bool InTable() const { return Row >= 0 && Column >= 0; }
    bool operator==(const SheetText&) const = default;
};

using Sheet = QList<SheetText>;

// The colours the comparison windows paint their values in.
inline const QColor SheetRed{255, 0, 0};
inline const QColor SheetBlue{0, 0, 255};

} // namespace quorvane
