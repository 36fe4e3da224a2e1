#include "shell/platform/PictureButton.h"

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

} // namespace

PictureButton::PictureButton(const QString& normal, const QString& pressed,
                             const QString& focused, QWidget* parent)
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
    if (QSvgRenderer* picture = pictureFor()) {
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
