/*
 * Builds the status strip from two pictures rendered once on grey, a transparent label over the
 * left part, and a hand-painted caption. resizeEvent keeps the label's width tied to the strip's.
 * paintEvent stretches the help-line picture over all but the right end, where the status-line
 * picture sits.
 */
#include "shell/gui/StatusLine.h"

#include "resources/QuorvaStrings.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace quorvane {
namespace {

constexpr int TextX = 13;
constexpr int TextTop = 4; // the frame's bottom edge - 21
constexpr int TextHeight = 17;
// Keeps the label clear of the 82-pixel picture and the caption at the right end.
constexpr int TextRightMargin = 96;

QPixmap RenderPicture(const QString& path, QSize size) {
    QPixmap picture(size);
    // The grey shows wherever the SVG is transparent or fails to load.
    picture.fill(QColor(192, 192, 192));
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    return picture;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent), m_text(new QLabel(this)),
      m_statLine(RenderPicture(":/pictures/statline.svg", {82, Height})),
      m_helpLine(RenderPicture(":/pictures/helpline.svg", {336, Height})) {
    setObjectName("StatusLine");
    m_text->setObjectName("StatusText");
    m_text->setAttribute(Qt::WA_TranslucentBackground);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFixedHeight(Height);
}

void StatusLine::showStatusText(int number) {
    m_text->setText(QString::fromUtf8(QuorvaStringOrEmpty(number)));
}

QString StatusLine::text() const {
    return m_text->text();
}

void StatusLine::resizeEvent(QResizeEvent*) {
    // max keeps the width from going negative on a strip narrower than 96 pixels.
    m_text->setGeometry(TextX, TextTop, std::max(0, width() - TextRightMargin), TextHeight);
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    // Worked: a strip 600 wide stretches the 336-wide picture to 518 pixels.
    painter.drawPixmap(QRect(0, 0, r.width() - m_statLine.width(), Height), m_helpLine);
    painter.drawPixmap(r.width() - m_statLine.width(), 0, m_statLine);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(0, 0, r.width(), 0);

    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    painter.setFont(font);
    // Drawn twice, one pixel apart, so the red caption has a grey shadow.
    const int ascent = QFontMetrics(font).ascent();
    const QString caption = QStringLiteral("F1=Help");
    painter.setPen(QColor(128, 128, 128));
    // The grey shadow goes first, one pixel right and down, so the red text lands on top.
    painter.drawText(r.width() - 71, 6 + ascent, caption);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(r.width() - 72, 5 + ascent, caption);
}

} // namespace quorvane
