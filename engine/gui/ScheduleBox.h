// The schedule box (401) of the schedule panel: the schedule text in a fixed-pitch font, blue on
// white, one line of the core's text a line, with tab stops that end each amount column on one
// line however wide its amounts are. It is a read-only view that lays out and paints only the
// lines in sight, so opening it costs the same for any length of loan. The user scrolls it by
// keyboard and mouse, selects whole lines (click, drag, Shift, Ctrl+A) and copies them as
// tab-separated text (Ctrl+C); screen readers read its text.
#pragma once

#include "engine/ScheduleText.h"

#include <QAbstractScrollArea>
#include <QTextOption>

#include <array>
#include <map>
#include <memory>

class QTextLayout;

namespace quorvane {

class ScheduleBox final : public QAbstractScrollArea {
    Q_OBJECT
  public:
    enum Column { Principal, Interest, Balance };

    explicit ScheduleBox(QWidget* parent = nullptr);
    ~ScheduleBox() override;

    // Shows `text` and sets the tab stops from its column widths.
    void setSchedule(const ScheduleTextLines& text);

    const ScheduleTextLines& schedule() const { return m_text; }
    int lineCount() const { return static_cast<int>(m_text.LineCount()); }
    QString lineText(int line) const;
    // The whole text, lines separated by '\n', as a screen reader reads it.
    QString toPlainText() const;

    // The selected lines, first to last, or -1 for both when none is.
    int selectionStart() const { return m_selectionStart; }
    int selectionEnd() const { return m_selectionEnd; }
    void selectLines(int first, int last);
    void selectAll();
    void clearSelection();
    // The selected lines, each ending in '\n'; their fields stay separated by tabs.
    QString selectedText() const;
    // Puts selectedText() on the clipboard.
    void copy() const;

    // The line the keyboard moves from, or -1 before the user has picked one.
    int currentLine() const { return m_current; }
    // Makes `line` the current line and scrolls it into sight.
    void setCurrentLine(int line);
    // The first line in sight.
    int topLine() const;
    // The line at `point` (viewport coordinates), or -1 below the last line.
    int lineAt(const QPoint& point) const;
    // Where line `line` is drawn, in viewport coordinates.
    QRectF lineRect(int line) const;
    // Where tab-separated field `field` of line `line` is drawn, from the left edge of the text.
    QRectF fieldRect(int line, int field) const;
    // Where character `column` of line `line` is drawn, and the character at `point` (viewport
    // coordinates) of the line there, for screen readers.
    QRectF characterRect(int line, int column) const;
    int columnAt(int line, const QPoint& point) const;

    // Where amount column `column` ends, in text coordinates from the left edge of the text,
    // and in this box's own coordinates as it is scrolled now.
    qreal columnEndInText(Column column) const;
    int columnEnd(Column column) const;

    // The width that shows every line without scrolling sideways.
    int fullWidth() const;

  signals:
    // The column ends moved on screen: new text, a new size or a sideways scroll.
    void columnsMoved();
    // The selection or the current line changed.
    void selectionChanged();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void layOutLine(QTextLayout& layout, int line) const;
    // The line laid out, kept while it stays in sight so repaints and scrolling by a line do
    // not lay it out again.
    const QTextLayout& laidOut(int line) const;
    void adjustScrollBars();
    void moveCurrent(int line, bool extend);
    void ensureVisible(int line);
    int linesInSight() const;

    ScheduleTextLines m_text;
    mutable std::map<int, std::unique_ptr<QTextLayout>> m_layouts;
    QTextOption m_option;
    qreal m_lineHeight = 0;
    std::array<qreal, 3> m_columnEnds{};
    qreal m_longestLine = 0;
    int m_current = -1;
    int m_anchor = -1;
    int m_selectionStart = -1;
    int m_selectionEnd = -1;
    bool m_shown = false;
};

} // namespace quorvane
