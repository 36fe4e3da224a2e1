#include "shell/platform/PictureButton.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace quorvane {
namespace {

QSvgRenderer* LoadPicture(const QString& path, QObject* owner) {
    if (path.isEmpty()) {
        return nullptr;
    }
    auto* renderer = new QSvgRenderer(path, owner);
    if (!renderer->isValid()) {
        delete renderer;
        return nullptr;
    }
    return renderer;
}

// A disabled picture in light greys, as disabled icons look, rather than its colours under a
// grey veil, which reads as a smudge.
QImage Greyed(QSvgRenderer& picture, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        picture.render(&painter);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 112 + qGray(line[x]) * 9 / 16;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return image;
}

} // namespace

PictureButton::PictureButton(const QString& normal, const QString& pressed, const QString& focused,
                             QWidget* parent)
    : QAbstractButton(parent), m_normal(LoadPicture(normal, this)),
      m_pressed(LoadPicture(pressed, this)), m_focused(LoadPicture(focused, this)) {
    setFocusPolicy(Qt::StrongFocus);
}

PictureButton::~PictureButton() = default;

void PictureButton::setPictureOnly(bool on) {
    m_pictureOnly = on;
    setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
}

QSize PictureButton::sizeHint() const {
    if (m_normal) {
        return m_normal->defaultSize();
    }
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(16, 10);
}

QSvgRenderer* PictureButton::pictureFor() const {
    if (!m_pictureOnly) {
        if (isDown() && m_pressed) {
            return m_pressed;
        }
        if (hasFocus() && m_focused) {
            return m_focused;
        }
    }
    return m_normal;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QSvgRenderer* picture = pictureFor();
    if (picture && !isEnabled()) {
        painter.drawImage(rect(), Greyed(*picture, size() * devicePixelRatioF()));
        return;
    }
    if (picture) {
        picture->render(&painter, QRectF(rect()));
    } else {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    if (!isEnabled()) {
        painter.fillRect(rect(), QColor(192, 192, 192, 128));
    }
}

} // namespace quorvane
