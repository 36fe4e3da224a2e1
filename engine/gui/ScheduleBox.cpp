#include "engine/gui/ScheduleBox.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <string_view>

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

// Character counts of the text's columns. A payment row is "label\tprincipal\t\tinterest\t\t
// balance"; the subtotal and total lines are "\t\ttext".
struct TextColumns {
    int Label = 0; // the shortest row label
    int Principal = WidestAmount;
    int Interest = WidestAmount;
    int Balance = WidestBalance;
    int LongestNote = 0; // the longest subtotal or total text
};

TextColumns MeasureColumns(std::string_view text) {
    TextColumns columns;
    bool anyRow = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        start = end + 1;

        int fields[6] = {};
        int count = 0;
        std::size_t from = 0;
        while (count < 6) {
            const std::size_t tab = line.find('\t', from);
            fields[count++] =
                static_cast<int>((tab == std::string_view::npos ? line.size() : tab) - from);
            if (tab == std::string_view::npos) {
                break;
            }
            from = tab + 1;
        }
        if (count == 6 && fields[0] > 0) {
            columns.Label = anyRow ? std::min(columns.Label, fields[0]) : fields[0];
            anyRow = true;
            columns.Principal = std::max(columns.Principal, fields[1]);
            columns.Interest = std::max(columns.Interest, fields[3]);
            columns.Balance = std::max(columns.Balance, fields[5]);
        } else if (count == 3) {
            columns.LongestNote = std::max(columns.LongestNote, fields[2]);
        }
    }
    return columns;
}

} // namespace

ScheduleBox::ScheduleBox(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("401");
    // A fixed pitch keeps the labels one width, so every row reaches its first stop from the
    // same place; Liberation Mono comes with the program's fonts, any fixed font will do.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    setFont(font);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor(0, 0, 255));
    colours.setColor(QPalette::Base, QColor(255, 255, 255));
    setPalette(colours);
}

void ScheduleBox::setScheduleText(const std::string& text) {
    const TextColumns columns = MeasureColumns(text);
    const QFontMetricsF metrics(font());
    const qreal w = QFontInfo(font()).fixedPitch() ? metrics.horizontalAdvance(QLatin1Char('0'))
                                                   : metrics.maxWidth();

    // The amounts end on right-aligned stops, each followed by a left stop one character on
    // that the second tab of "\t\t" passes through. The subtotal and total lines, whose first
    // field is empty, stop at two left stops inside the label's width that the rows pass by.
    const int notes = std::max(columns.Label - 1, 1);
    const int principal = columns.Label + Gap + columns.Principal;
    const int interest = principal + 1 + Gap + columns.Interest;
    const int balance = interest + 1 + Gap + columns.Balance;
    const QList<QTextOption::Tab> tabs = {
        {notes / 2 * w, QTextOption::LeftTab},  {notes * w, QTextOption::LeftTab},
        {principal * w, QTextOption::RightTab}, {(principal + 1) * w, QTextOption::LeftTab},
        {interest * w, QTextOption::RightTab},  {(interest + 1) * w, QTextOption::LeftTab},
        {balance * w, QTextOption::RightTab},
    };
    m_columnEnds = {principal * w, interest * w, balance * w};
    m_longestLine = std::max(balance, notes + columns.LongestNote) * w;

    QTextOption option = document()->defaultTextOption();
    option.setTabs(tabs);
    document()->setDefaultTextOption(option);
    setPlainText(QString::fromStdString(text));
    emit columnsMoved();
}

qreal ScheduleBox::columnEndInText(Column column) const {
    return m_columnEnds[column];
}

int ScheduleBox::columnEnd(Column column) const {
    const qreal x = viewport()->geometry().x() + contentOffset().x() +
                    document()->documentMargin() + m_columnEnds[column];
    return qRound(x);
}

int ScheduleBox::fullWidth() const {
    const int margins = 2 * (frameWidth() + qCeil(document()->documentMargin()));
    return qCeil(m_longestLine) + margins + verticalScrollBar()->sizeHint().width() + 2;
}

void ScheduleBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    emit columnsMoved();
}

void ScheduleBox::scrollContentsBy(int dx, int dy) {
    QPlainTextEdit::scrollContentsBy(dx, dy);
    if (dx != 0) {
        emit columnsMoved();
    }
}

} // namespace quorvane
