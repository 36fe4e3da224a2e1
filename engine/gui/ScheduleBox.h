// The schedule box (401) of the schedule panel: the whole schedule text in a fixed-pitch font,
// blue on white, with tab stops that end each amount column on one line however wide its
// amounts are. The text is the core's, shown as it is; this class only decides where the tabs
// put it, and tells the column headings above it where the columns end.
#pragma once

#include <QPlainTextEdit>

#include <array>
#include <string>

namespace quorvane {

class ScheduleBox final : public QPlainTextEdit {
    Q_OBJECT
  public:
    enum Column { Principal, Interest, Balance };

    explicit ScheduleBox(QWidget* parent = nullptr);

    // Shows `text` (lines ending in CR LF) and sets the tab stops for its widest amounts.
    void setScheduleText(const std::string& text);

    // Where amount column `column` ends, in document coordinates from the left edge of the
    // text, and in this box's own coordinates as it is scrolled now.
    qreal columnEndInText(Column column) const;
    int columnEnd(Column column) const;

    // The width that shows every line without scrolling sideways.
    int fullWidth() const;

  signals:
    // The column ends moved on screen: new text, a new size or a sideways scroll.
    void columnsMoved();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    std::array<qreal, 3> m_columnEnds{};
    qreal m_longestLine = 0;
};

} // namespace quorvane
