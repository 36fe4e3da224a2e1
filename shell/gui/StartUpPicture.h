// The start-up picture "BM": the product's picture over the MDI area for four seconds from
// the frame's creation, with a star twinkling at its left after one second and at its right
// after two. Escape or closing it ends it early. It owns its timing and nothing else: no
// other part of the program waits for it or looks at it.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace quorvane {

class FrameWindow;

class StartUpPicture final : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize PictureSize{326, 144};
    // x 39, y 56 in dialog units of the 8-point font (7 x 13 pixel base units).
    static constexpr QPoint Place{68, 91};
    static constexpr qint64 ShowMs = 4000;
    static constexpr qint64 LeftStarMs = 1000;
    static constexpr qint64 RightStarMs = 2000;
    // Where the stars twinkle: 32 x 32 pictures with their top-left corners here.
    static constexpr QPoint LeftStarPlace{0, 10};
    static constexpr QPoint RightStarPlace{135, 10};
    static constexpr int StarSize = 32;

    // Which star picture (1 to 4, 0 for none) shows `sinceStart` milliseconds after a star's
    // twinkle began. The twinkle draws the four pictures in turn, growing, holds the largest
    // until 100 ms have passed, then shrinks back through 3, 2 and 1 and is gone.
    static int StarPictureAt(qint64 sinceStart);

    // Milliseconds since the frame's creation; the default counts real time from now. Tests
    // hand in a clock of their own and call advance().
    using Clock = std::function<qint64()>;

    explicit StartUpPicture(QWidget* mdiArea, Clock clock = {});

    int leftStar() const { return m_leftStar; }
    int rightStar() const { return m_rightStar; }

    // Brings the picture up to the clock's time: stars on or off, or closed at four seconds.
    // Its own timer calls this at each change; tests call it after moving their clock.
    void advance();

  signals:
    void starsChanged(int leftStar, int rightStar);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void scheduleNext(qint64 now);

    // A star twinkles from the moment the picture first sees its second come round, so a late
    // timer delays a twinkle rather than skipping it.
    struct Star {
        qint64 Due;
        std::optional<qint64> Began;
        int picture(qint64 now);
    };

    Clock m_clock;
    QTimer m_timer;
    QPixmap m_picture;
    std::array<QPixmap, 4> m_stars;
    Star m_left{LeftStarMs, {}};
    Star m_right{RightStarMs, {}};
    int m_leftStar = 0;
    int m_rightStar = 0;
};

// Shows the start-up picture over the frame's MDI area; it closes and deletes itself.
StartUpPicture* ShowStartUpPicture(FrameWindow& frame);

} // namespace quorvane
