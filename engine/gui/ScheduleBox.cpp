#include "engine/gui/ScheduleBox.h"

#include "engine/gui/ScheduleBoxAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace quorvane {
namespace {

// The widest amounts the loan dialogs allow, as the text writes them: a principal or interest
// of "99999999.99" and a balance of "99,999,999.99". The stops leave room for these whatever
// the loan, so every schedule has the same columns; a hand-edited file with larger figures
// widens them.
constexpr int WidestAmount = 11;
constexpr int WidestBalance = 13;
// Blanks between one column's end and the widest amount of the next.
constexpr int Gap = 2;
// The blank border around the text, as a text box leaves it.
constexpr qreal Margin = 4;
// Wide enough for any line: lines are never wrapped.
constexpr qreal NoWrapWidth = 1e6;

} // namespace

ScheduleBox::~ScheduleBox() = default;

ScheduleBox::ScheduleBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("401");
    // A fixed pitch keeps the labels one width, so every row reaches its first stop from the
    // same place; Liberation Mono comes with the program's fonts, any fixed font will do.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor(0, 0, 255));
    colours.setColor(QPalette::Base, QColor(255, 255, 255));
    setPalette(colours);
    m_option.setWrapMode(QTextOption::NoWrap);
    InstallScheduleBoxAccessible();
}

void ScheduleBox::setSchedule(const ScheduleTextLines& text) {
    m_text = text;
    m_layouts.clear();
    m_current = m_anchor = m_selectionStart = m_selectionEnd = -1;
    const ScheduleTextColumns& columns = m_text.Columns;
    const QFontMetricsF metrics(font());
    const qreal w = QFontInfo(font()).fixedPitch() ? metrics.horizontalAdvance(QLatin1Char('0'))
                                                   : metrics.maxWidth();

    // The amounts end on right-aligned stops, each followed by a left stop one character on
    // that the second tab of "\t\t" passes through. The subtotal and total lines, whose first
    // field is empty, stop at two left stops inside the label's width that the rows pass by.
    const int notes = std::max(columns.Label - 1, 1);
    const int principal = columns.Label + Gap + std::max(WidestAmount, columns.Principal);
    const int interest = principal + 1 + Gap + std::max(WidestAmount, columns.Interest);
    const int balance = interest + 1 + Gap + std::max(WidestBalance, columns.Balance);
    m_option.setTabs({
        {notes / 2 * w, QTextOption::LeftTab},
        {notes * w, QTextOption::LeftTab},
        {principal * w, QTextOption::RightTab},
        {(principal + 1) * w, QTextOption::LeftTab},
        {interest * w, QTextOption::RightTab},
        {(interest + 1) * w, QTextOption::LeftTab},
        {balance * w, QTextOption::RightTab},
    });
    m_columnEnds = {principal * w, interest * w, balance * w};
    m_longestLine = std::max(balance, notes + columns.Note) * w;

    // Every line is one line of the same font; a blank one measures the same as any other.
    QTextLayout sample;
    layOutLine(sample, -1);
    m_lineHeight = sample.lineAt(0).height();

    adjustScrollBars();
    viewport()->update();
    emit columnsMoved();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::TextUpdated);
        QAccessible::updateAccessibility(&changed);
    }
}

QString ScheduleBox::lineText(int line) const {
    if (line < 0 || line >= lineCount()) {
        return {};
    }
    const std::string_view text = m_text.Line(static_cast<std::size_t>(line));
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString ScheduleBox::toPlainText() const {
    QString text;
    text.reserve(static_cast<qsizetype>(m_text.Text.size()));
    for (int line = 0; line < lineCount(); ++line) {
        if (line > 0) {
            text += QLatin1Char('\n');
        }
        text += lineText(line);
    }
    return text;
}

void ScheduleBox::selectLines(int first, int last) {
    if (lineCount() == 0) {
        return;
    }
    first = std::clamp(first, 0, lineCount() - 1);
    last = std::clamp(last, 0, lineCount() - 1);
    m_selectionStart = std::min(first, last);
    m_selectionEnd = std::max(first, last);
    viewport()->update();
    emit selectionChanged();
    if (QAccessible::isActive()) {
        QAccessibleTextSelectionEvent selection(this, 0, 0);
        ScheduleBoxAccessible::SetSelectionOffsets(this, selection);
        QAccessible::updateAccessibility(&selection);
    }
}

void ScheduleBox::selectAll() {
    selectLines(0, lineCount() - 1);
}

void ScheduleBox::clearSelection() {
    m_selectionStart = m_selectionEnd = -1;
    viewport()->update();
    emit selectionChanged();
}

QString ScheduleBox::selectedText() const {
    QString text;
    if (m_selectionStart < 0) {
        return text;
    }
    for (int line = m_selectionStart; line <= m_selectionEnd; ++line) {
        text += lineText(line);
        text += QLatin1Char('\n');
    }
    return text;
}

void ScheduleBox::copy() const {
    if (m_selectionStart >= 0) {
        QApplication::clipboard()->setText(selectedText());
    }
}

void ScheduleBox::setCurrentLine(int line) {
    if (lineCount() == 0) {
        return;
    }
    m_current = std::clamp(line, 0, lineCount() - 1);
    ensureVisible(m_current);
    viewport()->update();
    emit selectionChanged();
}

int ScheduleBox::topLine() const {
    return verticalScrollBar()->value();
}

QRectF ScheduleBox::lineRect(int line) const {
    // At the very top the text keeps its margin above the first line; scrolled, the top line
    // starts at the top edge.
    const int top = topLine();
    const qreal y = (top == 0 ? Margin : 0) + (line - top) * m_lineHeight;
    return QRectF(0, y, viewport()->width(), m_lineHeight);
}

int ScheduleBox::lineAt(const QPoint& point) const {
    if (m_lineHeight <= 0) {
        return -1;
    }
    const int top = topLine();
    const qreal y = point.y() - (top == 0 ? Margin : 0);
    const int line = top + qFloor(y / m_lineHeight);
    return line < lineCount() ? std::max(line, 0) : -1;
}

void ScheduleBox::layOutLine(QTextLayout& layout, int line) const {
    layout.setText(lineText(line));
    layout.setFont(font());
    layout.setTextOption(m_option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setLeadingIncluded(true);
    textLine.setLineWidth(NoWrapWidth);
    textLine.setPosition(QPointF(Margin, 0));
    layout.endLayout();
}

const QTextLayout& ScheduleBox::laidOut(int line) const {
    std::unique_ptr<QTextLayout>& layout = m_layouts[line];
    if (!layout) {
        layout = std::make_unique<QTextLayout>();
        layOutLine(*layout, line);
    }
    return *layout;
}

QRectF ScheduleBox::fieldRect(int line, int field) const {
    const QString text = lineText(line);
    int start = 0;
    for (int f = 0; f < field; ++f) {
        start = text.indexOf(QLatin1Char('\t'), start);
        if (start < 0) {
            return {};
        }
        ++start;
    }
    int end = text.indexOf(QLatin1Char('\t'), start);
    if (end < 0) {
        end = static_cast<int>(text.size());
    }
    const QTextLine textLine = laidOut(line).lineAt(0);
    const qreal left = textLine.cursorToX(start) - Margin;
    const qreal right = textLine.cursorToX(end) - Margin;
    return QRectF(left, 0, right - left, m_lineHeight);
}

QRectF ScheduleBox::characterRect(int line, int column) const {
    const QTextLine textLine = laidOut(line).lineAt(0);
    const qreal left = textLine.cursorToX(column);
    const qreal right = textLine.cursorToX(column + 1);
    const QRectF row = lineRect(line);
    return QRectF(left - horizontalScrollBar()->value(), row.top(), std::max(right - left, 1.0),
                  row.height());
}

int ScheduleBox::columnAt(int line, const QPoint& point) const {
    return laidOut(line).lineAt(0).xToCursor(point.x() + horizontalScrollBar()->value());
}

qreal ScheduleBox::columnEndInText(Column column) const {
    return m_columnEnds[column];
}

int ScheduleBox::columnEnd(Column column) const {
    const qreal x =
        viewport()->geometry().x() - horizontalScrollBar()->value() + Margin + m_columnEnds[column];
    return qRound(x);
}

int ScheduleBox::fullWidth() const {
    const int margins = 2 * (frameWidth() + qCeil(Margin));
    return qCeil(m_longestLine) + margins + verticalScrollBar()->sizeHint().width() + 2;
}

int ScheduleBox::linesInSight() const {
    // Whole lines between the margins, the last one with a pixel to spare, as a text box counts
    // them for its scroll bar.
    if (m_lineHeight <= 0) {
        return 0;
    }
    const qreal room = viewport()->height() - 2 * Margin - 1;
    return std::max(0, qFloor(room / m_lineHeight));
}

void ScheduleBox::adjustScrollBars() {
    const int inSight = linesInSight();
    verticalScrollBar()->setRange(0, std::max(0, lineCount() - inSight));
    verticalScrollBar()->setPageStep(inSight);
    verticalScrollBar()->setSingleStep(1);
    const int width = qCeil(m_longestLine + 2 * Margin);
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
}

void ScheduleBox::ensureVisible(int line) {
    const int top = topLine();
    const int inSight = std::max(linesInSight(), 1);
    if (line < top) {
        verticalScrollBar()->setValue(line);
    } else if (line >= top + inSight) {
        verticalScrollBar()->setValue(line - inSight + 1);
    }
}

void ScheduleBox::moveCurrent(int line, bool extend) {
    if (lineCount() == 0) {
        return;
    }
    line = std::clamp(line, 0, lineCount() - 1);
    if (!extend || m_anchor < 0) {
        m_anchor = extend && m_current >= 0 ? m_current : line;
    }
    setCurrentLine(line);
    selectLines(m_anchor, line);
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent cursor(this, ScheduleBoxAccessible::LineOffset(this, line));
        QAccessible::updateAccessibility(&cursor);
    }
}

bool ScheduleBox::event(QEvent* event) {
    // Copy and Select All belong to the box while it has the focus, whatever the frame's menus
    // bind to the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void ScheduleBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const qreal x = -horizontalScrollBar()->value();
    const QRect dirty = event->rect();
    int line = topLine();
    // Only the lines in sight keep their layouts.
    m_layouts.erase(m_layouts.begin(), m_layouts.lower_bound(line));
    for (; line < lineCount(); ++line) {
        const QRectF row = lineRect(line);
        if (row.top() > dirty.bottom() + 1) {
            break;
        }
        if (row.bottom() < dirty.top()) {
            continue;
        }
        const bool selected = line >= m_selectionStart && line <= m_selectionEnd;
        if (selected) {
            painter.fillRect(row, palette().brush(group, QPalette::Highlight));
        }
        painter.setPen(
            palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        if (!m_text.Line(static_cast<std::size_t>(line)).empty()) {
            laidOut(line).draw(&painter, QPointF(x, row.top()));
        }
        if (line == m_current && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = row.toAlignedRect().adjusted(0, 0, -1, -1);
            focus.backgroundColor =
                palette().color(group, selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
    m_layouts.erase(m_layouts.upper_bound(topLine() + linesInSight() + 1), m_layouts.end());
}

void ScheduleBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    adjustScrollBars();
    emit columnsMoved();
}

void ScheduleBox::scrollContentsBy(int dx, int) {
    viewport()->update();
    if (dx != 0) {
        emit columnsMoved();
    }
}

void ScheduleBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    // The keyboard moves the current line, starting from the top line in sight; Shift extends
    // the selection from where it began.
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int from = m_current >= 0 ? m_current : topLine();
    const int page = std::max(linesInSight(), 1);
    switch (event->key()) {
    case Qt::Key_Down:
        moveCurrent(m_current >= 0 ? from + 1 : from, extend);
        break;
    case Qt::Key_Up:
        moveCurrent(m_current >= 0 ? from - 1 : from, extend);
        break;
    case Qt::Key_PageDown:
        moveCurrent(from + page, extend);
        break;
    case Qt::Key_PageUp:
        moveCurrent(from - page, extend);
        break;
    case Qt::Key_Home:
        moveCurrent(0, extend);
        break;
    case Qt::Key_End:
        moveCurrent(lineCount() - 1, extend);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left
                                                 ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
        break;
    default:
        event->ignore(); // F1 and the rest go on to the window
        return;
    }
    event->accept();
}

void ScheduleBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int line = lineAt(event->position().toPoint());
    if (line < 0) {
        return;
    }
    // A right click keeps a selection it falls in, for the menu to copy.
    if (event->button() == Qt::RightButton && line >= m_selectionStart && line <= m_selectionEnd) {
        return;
    }
    moveCurrent(line, event->modifiers() & Qt::ShiftModifier);
}

void ScheduleBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || m_anchor < 0) {
        return;
    }
    // Dragging past the top or bottom edge scrolls on, a line a move.
    const QPoint point = event->position().toPoint();
    int line = lineAt(point);
    if (point.y() < 0) {
        line = std::max(topLine() - 1, 0);
    } else if (line < 0 || point.y() >= viewport()->height()) {
        line = std::min(topLine() + linesInSight(), lineCount() - 1);
    }
    moveCurrent(line, true);
}

void ScheduleBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copyAction = menu.addAction(tr("&Copy"), this, &ScheduleBox::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(m_selectionStart >= 0);
    QAction* all = menu.addAction(tr("Select &All"), this, &ScheduleBox::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

void ScheduleBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ScheduleBox::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // The window opens with the schedule taking the keys, so they scroll it at once.
    if (!m_shown) {
        m_shown = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void ScheduleBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace quorvane
