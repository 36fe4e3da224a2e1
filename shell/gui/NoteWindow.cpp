#include "shell/gui/NoteWindow.h"

#include "resources/QuorvaStrings.h"
#include "shell/platform/DialogPlacement.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quorvane {
namespace {

QString Text(int number) {
    return QString::fromUtf8(QuorvaStringOrEmpty(number));
}

} // namespace

NoteWindow* NoteWindow::Show(QWidget* frame, int titleId, int textId) {
    auto* note = new NoteWindow(Text(titleId), Text(textId), frame);
    const QRect place(CentredCorner(NoteSize, FrameClientArea(*frame)), NoteSize);
    // The note has no background of its own: it keeps what it covers of the frame (not the
    // screen, where a dialog that has just closed may still show), for the shadow to darken.
    const QRect behind(frame->mapFromGlobal(place.topLeft()), NoteSize);
    note->m_behind = frame->grab(behind);
    note->setGeometry(place);
    note->show();
    note->setFocus();
    return note;
}

NoteWindow::NoteWindow(QString title, QString text, QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint), m_title(std::move(title)),
      m_text(std::move(text)) {
    setObjectName("ropopup");
    setAttribute(Qt::WA_DeleteOnClose);
    // The click that closes the note must not reach the window under it.
    setAttribute(Qt::WA_NoMouseReplay);
    setFocusPolicy(Qt::StrongFocus);
    resize(NoteSize);
    const QFontMetrics metrics(owner ? owner->font() : font());
    m_charWidth = metrics.averageCharWidth();
    m_lineHeight = metrics.lineSpacing();
}

void NoteWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    if (!m_behind.isNull()) {
        painter.drawPixmap(0, 0, m_behind);
    } else {
        painter.fillRect(r, palette().window());
    }
    // The note itself leaves the shadow strip free along the right and bottom.
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(1, 1, r.width() - ShadowWidth - 2, r.height() - ShadowWidth - 2));

    QRect textBox(QPoint(m_charWidth + 1, 2), QPoint(r.width() - m_charWidth - ShadowWidth - 1,
                                                     r.height() - m_lineHeight - ShadowWidth - 1));
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(textBox, Qt::TextWordWrap, m_title);
    textBox.setTop(m_lineHeight + 3);
    painter.setPen(Qt::black);
    painter.drawText(textBox, Qt::TextWordWrap, m_text);

    // Every other pixel of the strip turns black: what lies behind shows through, darkened.
    painter.setPen(Qt::NoPen);
    painter.setBrushOrigin(0, 0);
    const QBrush checkerboard(Qt::black, Qt::Dense4Pattern);
    painter.fillRect(
        QRect(ShadowWidth, r.height() - ShadowWidth, r.width() - ShadowWidth, ShadowWidth),
        checkerboard);
    painter.fillRect(
        QRect(r.width() - ShadowWidth, ShadowWidth, ShadowWidth, r.height() - ShadowWidth),
        checkerboard);
}

void NoteWindow::keyPressEvent(QKeyEvent*) {
    close();
}

void NoteWindow::mousePressEvent(QMouseEvent*) {
    close();
}

} // namespace quorvane
