/*
 * Implements the base the Payment Table and Mortgage Table windows share. The constructor sets up
 * the font, a disabled PRINT button, F1 help and the status text. refresh() runs the subclass's
 * followLoan() and buildSheet(), and stores and repaints the sheet only when it differs from the
 * one held. paintEvent draws each SheetText in the font fontOf picks, wrapped when WrapWidth is
 * set, then hands the painter to paintDecoration. Activation and resizing both call refresh, so
 * the texts follow both loan changes and the window's width.
 */
#include "shell/gui/ComparisonWindow.h"

#include "resources/QuorvaStrings.h"
#include "shell/gui/SheetAccessible.h"
#include "shell/platform/FrameHost.h"
#include "shell/platform/PictureButton.h"
#include "shell/platform/WindowHelpKey.h"

#include <QCloseEvent>
#include <QPainter>

#include <algorithm>

namespace quorvane {

ComparisonWindow::ComparisonWindow(LoanRecord& loan, FrameHost& frame, const char* className,
                                   int statusText, int helpTopic, QPoint printAt, QWidget* parent)
    : QWidget(parent), m_loan(loan), m_frame(frame), m_statusText(statusText),
      m_helpTopic(helpTopic), m_font(QStringLiteral("Arial")),
      m_print(new PictureButton(QStringLiteral(":/pictures/toolbar/1307.svg"),
                                QStringLiteral(":/pictures/toolbar/3307.svg"),
                                QStringLiteral(":/pictures/toolbar/5307.svg"), this)) {
    InstallSheetAccessible();
    setObjectName(className);
    // The system window colour behind the texts.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // 8 points on this screen, rounded as the old MulDiv did.
    m_font.setPixelSize((8 * logicalDpiY() + 36) / 72);
    m_font.setWeight(QFont::Normal);

    m_print->setObjectName("307");
    m_print->setText(QStringLiteral("PRINT"));
    m_print->setAccessibleName(QStringLiteral("PRINT"));
    m_print->setGeometry(QRect(printAt, m_print->sizeHint()));
    // The button stays disabled until setPrintHandler supplies something to run.
    m_print->setEnabled(false);
    // The lambda reads m_printHandler at click time, so a handler set later takes effect without
    // reconnecting.
    connect(m_print, &PictureButton::clicked, this, [this] {
        if (m_printHandler) {
            m_printHandler();
        }
    });
    TakeHelpKey(*this, [this] { m_frame.showHelpTopic(m_helpTopic); });
    // The text shows as soon as the window is made, before it is activated.
    m_frame.showStatusText(m_statusText);
}

void ComparisonWindow::setPrintHandler(std::function<void()> print) {
    m_printHandler = std::move(print);
    // An empty std::function converts to false, so passing {} disables the button again.
    m_print->setEnabled(static_cast<bool>(m_printHandler));
}

void ComparisonWindow::refresh() {
    followLoan();
    Sheet sheet = buildSheet();
    // Sheets compare by value. An unchanged sheet costs neither a repaint nor a SheetChanged call.
    if (sheet == m_sheet) {
        return;
    }
    m_sheet = std::move(sheet);
    update();
    SheetAccessible::SheetChanged(this);
}

const SheetText* ComparisonWindow::textAt(int row, int column) const {
    // Linear search in the order the texts were added; the first one whose row and column both
    // match wins.
    for (const SheetText& text : m_sheet) {
        if (text.Row == row && text.Column == column) {
            return &text;
        }
    }
    return nullptr;
}

QString ComparisonWindow::Label(int number) {
    return QString::fromUtf8(QuorvaStringOrEmpty(number));
}

int ComparisonWindow::textWidth(const QString& text) const {
    return QFontMetrics(m_font).horizontalAdvance(text);
}

void ComparisonWindow::AddLabel(Sheet& sheet, int number, QPoint at, int row, int column) {
    sheet.append({Label(number), at, Qt::black, row, column});
}

int ComparisonWindow::addLoanLines(Sheet& sheet, const std::string& amount,
                                   const std::string& rate) const {
    // Each label's end is measured first, so each value can start 10 pixels after it. A label 80
    // pixels wide gives labelEnd 85 and puts its value at x = 95.
    const int w1 = labelEnd(Label(QuorvaText::LoanAmountLabel));
    const int w2 = labelEnd(Label(QuorvaText::InterestRateLabel));
    AddLabel(sheet, QuorvaText::LoanAmountLabel, {5, 10});
    AddLabel(sheet, QuorvaText::InterestRateLabel, {5, 25});
    sheet.append({Text(amount), {w1 + 10, 10}, SheetRed});
    sheet.append({Text(rate), {w2 + 10, 25}, SheetRed});
    return w1;
}

void ComparisonWindow::addMessage(Sheet& sheet, const std::string& message, QPoint at) const {
    SheetText text{QString::fromStdString(message), at, Qt::black};
    // The message wraps 5 pixels short of the right edge, but never in less than 100. In a
    // 300-wide window, a message at x = 10 wraps at 285; one at x = 250 would get 45 and takes 100
    // instead.
    text.WrapWidth = std::max(width() - at.x() - 5, 100);
    sheet.append(text);
}

QFont ComparisonWindow::fontOf(const SheetText& text) const {
    const int width = textWidth(text.Text);
    // With no MaxWidth (zero or less), or with a text that already fits, the shared font is used
    // unchanged.
    if (text.MaxWidth <= 0 || width <= text.MaxWidth) {
        return m_font;
    }
    QFont narrower = m_font;
    // Stretch becomes the percentage that fits, floored at 50. A 150-pixel text with MaxWidth 120
    // gets 100 * 120 / 150 = 80. A text more than twice too wide stays at 50 and still overflows.
    narrower.setStretch(std::max(50, 100 * text.MaxWidth / width));
    return narrower;
}

QRect ComparisonWindow::textRect(const SheetText& text) const {
    const QFontMetrics metrics(fontOf(text));
    if (text.WrapWidth > 0) {
        // The 1000-pixel height only bounds the area that boundingRect measures in; the rectangle
        // it returns is as tall as the wrapped lines.
        return metrics.boundingRect(QRect(text.At, QSize(text.WrapWidth, 1000)), Qt::TextWordWrap,
                                    text.Text);
    }
    // An unwrapped text is one line: as wide as its advance, as tall as the font, with At as its
    // top left corner.
    return QRect(text.At, QSize(metrics.horizontalAdvance(text.Text), metrics.height()));
}

bool ComparisonWindow::event(QEvent* event) {
    // The frame comes back to the front, after a dialog or a file was opened for instance:
    // show the loan as it is now.
    if (event->type() == QEvent::WindowActivate) {
        refresh();
    }
    return QWidget::event(event);
}

void ComparisonWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Every resize shows the window's status text again.
    m_frame.showStatusText(m_statusText);
    // A message wraps within the window's width.
    refresh();
}

void ComparisonWindow::closeEvent(QCloseEvent* event) {
    // Closing blanks the line and is never refused.
    m_frame.showStatusText(QuorvaText::StatusBlank);
    event->accept();
}

void ComparisonWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const SheetText& text : m_sheet) {
        painter.setFont(fontOf(text));
        painter.setPen(text.Colour);
        if (text.WrapWidth > 0) {
            painter.drawText(textRect(text), Qt::TextWordWrap, text.Text);
        } else {
            // drawText at a point places the baseline there. Adding the ascent puts At at the
            // text's top, matching textRect.
            painter.drawText(text.At + QPoint(0, painter.fontMetrics().ascent()), text.Text);
        }
    }
    // Font and pen are reset to the plain font and a cosmetic pen in the window-text colour.
    // Otherwise paintDecoration would inherit the last text's narrowed font and colour.
    painter.setFont(m_font);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    paintDecoration(painter);
}

} // namespace quorvane
