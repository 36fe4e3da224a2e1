#include "shell/platform/PictureButton.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QSvgRenderer>

namespace quorvane {
namespace {

// Each picture is read once and kept for the program's life, shared by every button that shows
// it: windows that open again and again (a schedule, a dialog) do not parse it each time.
QSvgRenderer* LoadPicture(const QString& path) {
    if (path.isEmpty() || !QCoreApplication::instance()) {
        return nullptr;
    }
    static QHash<QString, QPointer<QSvgRenderer>> loaded;
    QPointer<QSvgRenderer>& picture = loaded[path];
    if (!picture) {
        picture = new QSvgRenderer(path, QCoreApplication::instance());
    }
    return picture->isValid() ? picture.data() : nullptr;
}

// The picture drawn at `size`, kept in the pixmap cache: a picture with text takes longer to
// draw than the rest of a window, and buttons repaint often.
QPixmap Drawn(QSvgRenderer& picture, QSize size, qreal ratio) {
    const QString key = QStringLiteral("quorvane-picture-%1-%2x%3@%4")
                            .arg(reinterpret_cast<quintptr>(&picture))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        pixmap = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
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
    : QAbstractButton(parent), m_normal(LoadPicture(normal)), m_pressed(LoadPicture(pressed)),
      m_focused(LoadPicture(focused)) {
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
        painter.drawPixmap(0, 0, Drawn(*picture, size(), devicePixelRatioF()));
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
