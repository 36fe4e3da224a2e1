/*
 * Renders the product picture and four star pictures once, at the widget's device pixel ratio,
 * then drives the twinkles from one single-shot timer. Each advance reads the clock and asks both
 * stars which picture they show. It repaints and emits starsChanged only when that changes. It
 * then sets the timer for the earliest moment any picture can next change, or for the closing
 * time. paintEvent only draws what advance last chose.
 */
#include "shell/gui/StartUpPicture.h"

#include "shell/gui/FrameWindow.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace quorvane {
namespace {

// A twinkle draws each picture for a moment so the eye sees it grow; the shrinking starts
// 100 ms after the twinkle did, whatever the step.
constexpr qint64 StarStepMs = 30;
// With 30 ms steps a twinkle shows pictures 1, 2, 3 and 4 from 0, 30, 60 and 90 ms, and starts
// shrinking at 100 ms.
constexpr qint64 ShrinkAfterMs = 100;
// Every moment, after a star's start, at which its picture changes.
constexpr std::array<qint64, 8> StarChanges{0,
                                            StarStepMs,
                                            2 * StarStepMs,
                                            3 * StarStepMs,
                                            ShrinkAfterMs,
                                            ShrinkAfterMs + StarStepMs,
                                            ShrinkAfterMs + 2 * StarStepMs,
                                            ShrinkAfterMs + 3 * StarStepMs};

// The pixmap holds size times ratio device pixels and carries the ratio, so it draws at its
// logical size without blur. An invalid or missing SVG leaves it transparent.
QPixmap Render(const QString& path, QSize size, qreal ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The count starts when this is called, in the constructor, so all times run from the picture's
// creation.
StartUpPicture::Clock RealClock() {
    QElapsedTimer started;
    started.start();
    return [started] { return started.elapsed(); };
}

} // namespace

// Worked: 45 ms gives 1 + 45 / 30 = 2; 95 ms gives 4; 100 ms gives 3; 130 ms gives 2; from 190 ms
// it is 0.
int StartUpPicture::StarPictureAt(qint64 sinceStart) {
    if (sinceStart < 0) {
        return 0;
    }
    if (sinceStart < ShrinkAfterMs) {
        return static_cast<int>(std::min<qint64>(4, 1 + sinceStart / StarStepMs));
    }
    return static_cast<int>(std::max<qint64>(0, 3 - (sinceStart - ShrinkAfterMs) / StarStepMs));
}

StartUpPicture::StartUpPicture(QWidget* mdiArea, Clock clock)
    : QWidget(mdiArea), m_clock(clock ? std::move(clock) : RealClock()) {
    setObjectName("BM");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Quorvane"));
    setGeometry(QRect(Place, PictureSize));

    const qreal ratio = devicePixelRatioF();
    m_picture = Render(QStringLiteral(":/pictures/startup/1302.svg"), PictureSize, ratio);
    // m_stars[i] holds picture i + 1, so star1 to star4 match the numbers StarPictureAt returns.
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        m_stars[i] = Render(QStringLiteral(":/pictures/startup/star%1.svg").arg(i + 1),
                            QSize(StarSize, StarSize), ratio);
    }

    // Single-shot, because each advance sets the next delay itself.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &StartUpPicture::advance);
    show();
    raise();
    // It has the keyboard while it shows, so Escape ends it at once.
    setFocus();
    // Sets the first state and starts the timer at once.
    advance();
}

// Began is set only once, at the first call at or after Due; a first call at 1012 for Due 1000
// starts the twinkle at 1012 with picture 1.
int StartUpPicture::Star::picture(qint64 now) {
    if (!Began && now >= Due) {
        Began = now;
    }
    return Began ? StarPictureAt(now - *Began) : 0;
}

void StartUpPicture::advance() {
    const qint64 now = m_clock();
    // The widget deletes itself on close.
    if (now >= ShowMs) {
        m_timer.stop();
        close();
        return;
    }
    const int left = m_left.picture(now);
    const int right = m_right.picture(now);
    if (left != m_leftStar || right != m_rightStar) {
        m_leftStar = left;
        m_rightStar = right;
        update();
        emit starsChanged(left, right);
    }
    scheduleNext(now);
}

// Worked: the left star began at 1005 and now is 1040, so its next change is 1065. The right star
// is still due at 2000, so the timer waits 25 ms.
void StartUpPicture::scheduleNext(qint64 now) {
    qint64 next = ShowMs;
    for (const Star& star : {m_left, m_right}) {
        if (!star.Began) {
            next = std::min(next, star.Due);
            continue;
        }
        for (qint64 change : StarChanges) {
            if (*star.Began + change > now) {
                next = std::min(next, *star.Began + change);
            }
        }
    }
    // Clamped to 0 when a due time has already passed.
    m_timer.start(static_cast<int>(std::max<qint64>(0, next - now)));
}

void StartUpPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    if (m_leftStar > 0) {
        // Picture numbers start at 1, hence the minus one.
        painter.drawPixmap(LeftStarPlace, m_stars[m_leftStar - 1]);
    }
    if (m_rightStar > 0) {
        painter.drawPixmap(RightStarPlace, m_stars[m_rightStar - 1]);
    }
}

void StartUpPicture::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

StartUpPicture* ShowStartUpPicture(FrameWindow& frame) {
    return new StartUpPicture(frame.mdiArea());
}

} // namespace quorvane
