/*
 * Exposes a ScheduleBox to screen readers as read-only multi-line text, mapping character offsets
 * onto the box's lines and its whole-line selection. A factory installed once per process builds
 * this interface for each ScheduleBox. Offsets count each line break as one character, derived
 * from the core's line starts, so LineOffset and its inverse lineOf underlie every text,
 * selection, cursor and geometry query.
 */
#include "engine/gui/ScheduleBoxAccessible.h"

#include "engine/gui/ScheduleBox.h"

#include <algorithm>

namespace quorvane {
namespace {

// Returning null for any other object leaves it to the other installed factories.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    auto* box = qobject_cast<ScheduleBox*>(object);
    return box ? new ScheduleBoxAccessible(box) : nullptr;
}

} // namespace

void InstallScheduleBoxAccessible() {
    // The static's initializer runs once, so repeated calls install the factory only one time.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

ScheduleBoxAccessible::ScheduleBoxAccessible(ScheduleBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

// The static cast holds because MakeAccessible builds this interface only for a ScheduleBox.
ScheduleBox* ScheduleBoxAccessible::box() const {
    return static_cast<ScheduleBox*>(widget());
}

// Handing out the text interface lets assistive tools query this object for text, selection,
// cursor and character geometry.
void* ScheduleBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ScheduleBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString ScheduleBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return box()->toPlainText();
    }
    return QAccessibleWidget::text(kind);
}

int ScheduleBoxAccessible::LineOffset(const ScheduleBox* box, int line) {
    // Each line before it ends in CR LF in the core's text and in one '\n' here.
    const auto& starts = box->schedule().LineStarts;
    if (line <= 0 || starts.empty()) {
        return 0;
    }
    // Past the last line it gives the total length, one less per line break: 4 lines in 100 bytes
    // give 97.
    if (line >= static_cast<int>(starts.size())) {
        return static_cast<int>(box->schedule().Text.size() - (starts.size() - 1));
    }
    // A line starting at byte 60 after 3 line breaks sits at offset 57, one byte less for each
    // break.
    return static_cast<int>(starts[static_cast<std::size_t>(line)]) - line;
}

void ScheduleBoxAccessible::SetSelectionOffsets(const ScheduleBox* box,
                                                QAccessibleTextSelectionEvent& event) {
    if (box->selectionStart() < 0) {
        event.setSelection(-1, -1);
        return;
    }
    // The end is the start of the line after the last selected one, so the selection takes in that
    // line's '\n' too.
    event.setSelection(LineOffset(box, box->selectionStart()),
                       LineOffset(box, box->selectionEnd() + 1));
}

// Binary search for the last line whose start offset is at most `offset`; the middle rounds up so
// `first = middle` always advances. Offsets past the end fall on the last line, and an empty box
// gives 0.
int ScheduleBoxAccessible::lineOf(int offset) const {
    int first = 0;
    int last = box()->lineCount() - 1;
    while (first < last) {
        const int middle = (first + last + 1) / 2;
        if (LineOffset(box(), middle) <= offset) {
            first = middle;
        } else {
            last = middle - 1;
        }
    }
    return std::max(first, 0);
}

int ScheduleBoxAccessible::lineEnd(int line) const {
    return LineOffset(box(), line) + static_cast<int>(box()->lineText(line).size());
}

void ScheduleBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->selectionStart() >= 0) {
        *startOffset = LineOffset(box(), box()->selectionStart());
        *endOffset = std::min(LineOffset(box(), box()->selectionEnd() + 1), characterCount());
    }
}

int ScheduleBoxAccessible::selectionCount() const {
    return box()->selectionStart() >= 0 ? 1 : 0;
}

void ScheduleBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ScheduleBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->clearSelection();
    }
}

void ScheduleBoxAccessible::setSelection(int, int startOffset, int endOffset) {
    // The box selects whole lines: every line the range touches.
    const int first = lineOf(std::min(startOffset, endOffset));
    const int last = lineOf(std::max(std::max(startOffset, endOffset) - 1, 0));
    box()->selectLines(first, std::max(first, last));
}

int ScheduleBoxAccessible::cursorPosition() const {
    // Before the user picks a line, currentLine is -1, so the cursor reports the start of the
    // text.
    return LineOffset(box(), std::max(box()->currentLine(), 0));
}

void ScheduleBoxAccessible::setCursorPosition(int position) {
    box()->setCurrentLine(lineOf(position));
}

QString ScheduleBoxAccessible::text(int startOffset, int endOffset) const {
    startOffset = std::clamp(startOffset, 0, characterCount());
    // A negative end stands for the end of the text.
    endOffset = endOffset < 0 ? characterCount() : std::clamp(endOffset, 0, characterCount());
    QString text;
    for (int line = lineOf(startOffset); line < box()->lineCount(); ++line) {
        const int begin = LineOffset(box(), line);
        if (begin >= endOffset) {
            break;
        }
        // The line and the '\n' after it, cut to the range.
        QString piece = box()->lineText(line);
        // The '\n' goes only between lines, matching how LineOffset counts them.
        if (line + 1 < box()->lineCount()) {
            piece += QLatin1Char('\n');
        }
        const int from = std::max(startOffset - begin, 0);
        // For a line beginning at 20 and the range 25 to 28, from is 5 and the length taken is 3.
        text += piece.mid(from, endOffset - begin - from);
    }
    return text;
}

QString ScheduleBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    // Word, character and other boundaries go to the base class's handling.
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    const int line = lineOf(offset);
    *startOffset = LineOffset(box(), line);
    *endOffset = std::min(LineOffset(box(), line + 1), characterCount());
    return text(*startOffset, *endOffset);
}

int ScheduleBoxAccessible::characterCount() const {
    return LineOffset(box(), box()->lineCount());
}

QRect ScheduleBoxAccessible::characterRect(int offset) const {
    const int line = lineOf(offset);
    const QRectF rect = box()->characterRect(line, offset - LineOffset(box(), line));
    // The box gives viewport coordinates; shifting by the viewport's global origin gives the
    // screen rectangle a screen reader uses.
    const QPoint origin = box()->viewport()->mapToGlobal(QPoint(0, 0));
    return rect.toAlignedRect().translated(origin);
}

int ScheduleBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inView = box()->viewport()->mapFromGlobal(point);
    const int line = box()->lineAt(inView);
    if (line < 0) {
        return -1;
    }
    // Clamping to the line's end keeps a point to the right of the text on that line instead of
    // spilling into the next.
    return std::min(LineOffset(box(), line) + box()->columnAt(line, inView), lineEnd(line));
}

void ScheduleBoxAccessible::scrollToSubstring(int startIndex, int) {
    box()->setCurrentLine(lineOf(startIndex));
}

// No text attributes are reported, so the range is empty at the offset.
QString ScheduleBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

} // namespace quorvane
