// What the Payment Table and Mortgage Table windows share: the contents of a single MDI window
// that paints texts (its Sheet) in an 8-point font at fixed places, built from the one loan;
// its PRINT button (307), status text and help topic (F1 anywhere in it). Each kind builds
// its own sheet and controls. The sheet is built anew when the loan may have changed
// (refresh()), and the window repaints only when it differs.
#pragma once

#include "engine/LoanRecord.h"
#include "shell/gui/SheetText.h"

#include <QFont>
#include <QWidget>

#include <functional>

class QPainter;

namespace quorvane {

class FrameHost;
class PictureButton;

class ComparisonWindow : public QWidget {
    Q_OBJECT
  public:
    int statusText() const { return m_statusText; }
    int helpTopic() const { return m_helpTopic; }
    const Sheet& sheet() const { return m_sheet; }
    // The text at `row` and `column` of the table, heads included, or nullptr.
    const SheetText* textAt(int row, int column) const;
    // Where `text` is painted, in the window's coordinates.
    QRect textRect(const SheetText& text) const;
    // The font of the painted texts and the small controls: 8-point Arial.
    const QFont& sheetFont() const { return m_font; }
    // The font `text` is painted in: the sheet's, narrowed to fit its MaxWidth.
    QFont fontOf(const SheetText& text) const;

    PictureButton* printButton() const { return m_print; }
    // What the PRINT button does; without it (nothing can print yet) the button is disabled.
    void setPrintHandler(std::function<void()> print);

    // Builds the sheet from the loan as it is now; repaints when it changed.
    void refresh();

  protected:
    ComparisonWindow(LoanRecord& loan, FrameHost& frame, const char* className, int statusText,
                     int helpTopic, QPoint printAt, QWidget* parent);

    virtual Sheet buildSheet() const = 0;
    // Brings the window's own controls to the loan's settings, before each refresh: another
    // loan may have been opened under them.
    virtual void followLoan() {}
    // Drawn after the texts, in the same font and with the default pen.
    virtual void paintDecoration(QPainter&) const {}

    // String-table text `number`; a text of the core.
    static QString Label(int number);
    static QString Text(const std::string& text) { return QString::fromStdString(text); }
    // The width of `text` in the sheet's font; plus 5, where a value starts after its label.
    int textWidth(const QString& text) const;
    int labelEnd(const QString& text) const { return textWidth(text) + 5; }
    // Adds string-table text `number` at `at` in black.
    static void AddLabel(Sheet& sheet, int number, QPoint at, int row = -1, int column = -1);
    // Adds "Loan Amount:" with `amount` on the first line and "Interest Rate:" with `rate` on
    // the second, each value in red just after its label. Returns where the first label ends.
    int addLoanLines(Sheet& sheet, const std::string& amount, const std::string& rate) const;
    // Adds `message` (why the loan cannot be shown) wrapped across the window from `at`.
    void addMessage(Sheet& sheet, const std::string& message, QPoint at) const;

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    LoanRecord& m_loan;
    FrameHost& m_frame;

  private:
    int m_statusText;
    int m_helpTopic;
    QFont m_font;
    PictureButton* m_print;
    std::function<void()> m_printHandler;
    Sheet m_sheet;
};

} // namespace quorvane
