// What a screen reader gets from the schedule box: a read-only, multi-line text holding the
// whole schedule (lines separated by '\n'), its selection (whole lines) and where each
// character is on screen. Offsets count characters of that text.
#pragma once

#include <QAccessibleWidget>

namespace quorvane {

class ScheduleBox;

class ScheduleBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ScheduleBoxAccessible(ScheduleBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Where line `line` of `box` begins in the text.
    static int LineOffset(const ScheduleBox* box, int line);
    // Fills `event` with the box's selection as offsets.
    static void SetSelectionOffsets(const ScheduleBox* box, QAccessibleTextSelectionEvent& event);

  private:
    ScheduleBox* box() const;
    int lineOf(int offset) const;
    int lineEnd(int line) const; // the offset of the line's end, before its '\n'
};

// Makes every ScheduleBox answer screen readers through ScheduleBoxAccessible. Once is enough;
// further calls do nothing.
void InstallScheduleBoxAccessible();

} // namespace quorvane
