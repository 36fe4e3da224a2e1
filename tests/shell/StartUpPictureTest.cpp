// The start-up picture offscreen: its stars and its end on a clock the test moves, where it
// sits, Escape, and one run on real time.
#include "shell/gui/StartUpPicture.h"
#include "engine/LoanRecord.h"
#include "shell/gui/FrameWindow.h"
#include "tests/shell/TestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A frame, and a picture over it on a clock that stands still until the test moves it.
struct Fixture {
    // The picture is made before the frame is shown so that it appears with the frame. Its clock
    // lambda reads now, which stays at 0 until moveTo changes it.
    Fixture() {
        frame = std::make_unique<FrameWindow>(loan);
        frame->resize(800, 600);
        // The lambda captures this, so the picture's clock is valid only while the fixture lives;
        // the frame, which owns the mdi area and so the picture, is destroyed with the fixture.
        picture = new StartUpPicture(frame->mdiArea(), [this] { return now; });
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    // Setting now before advance() makes each step be judged at exactly ms, with no timer
    // involved.
    void moveTo(qint64 ms) {
        now = ms;
        picture->advance();
    }

    bool pictureGone() {
        // The picture's deletion may still be queued as a deferred delete. Flushing those events
        // lets the QPointer become null when the picture is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return picture.isNull();
    }

    PrivateConfig config;
    LoanRecord loan;
    std::unique_ptr<FrameWindow> frame;
    qint64 now = 0;
    QPointer<StartUpPicture> picture;
};

QColor PixelAt(QWidget* widget, QPoint place) {
    const QImage image = widget->grab().toImage();
    // grab() renders at the screen's device pixel ratio, so the logical point is scaled: at ratio
    // 2, (10,10) is read at (20,20).
    return image.pixelColor(place * image.devicePixelRatio());
}

} // namespace

class StartUpPictureTest final : public QObject {
    Q_OBJECT
  private slots:
    void starsTwinkleAtOneAndTwoSecondsAndItEndsAtFour();
    void aLateTimerDelaysATwinkleButDoesNotSkipIt();
    void starsAreDrawnAtTheirPlaces();
    void sitsOverTheWindowsOfTheMdiArea();
    void escapeOrCloseEndsItEarly();
    void realTimeRun();
};

void StartUpPictureTest::starsTwinkleAtOneAndTwoSecondsAndItEndsAtFour() {
    Fixture f;
    // Moments in order, and the star pictures (0 for none) at the left and right.
    const struct {
        qint64 Ms;
        int Left;
        int Right;
    } rows[] = {
        {0, 0, 0},    {999, 0, 0},  {1000, 1, 0}, {1030, 2, 0}, {1060, 3, 0}, {1090, 4, 0},
        {1099, 4, 0}, {1100, 3, 0}, {1130, 2, 0}, {1160, 1, 0}, {1190, 0, 0}, {1999, 0, 0},
        {2000, 0, 1}, {2090, 0, 4}, {2100, 0, 3}, {2190, 0, 0}, {3999, 0, 0},
    };
    // Each row moves the clock forward. Left reaches 4 at 1090, is still 4 at 1099 and drops to 3
    // at 1100, and the picture stays visible up to 3999.
    for (const auto& row : rows) {
        f.moveTo(row.Ms);
        const QString at = QString::number(row.Ms);
        QVERIFY2(f.picture->leftStar() == row.Left, qPrintable(at));
        QVERIFY2(f.picture->rightStar() == row.Right, qPrintable(at));
        QVERIFY2(f.picture->isVisible(), qPrintable(at));
    }
    f.moveTo(4000);
    QVERIFY(f.pictureGone());
}

void StartUpPictureTest::aLateTimerDelaysATwinkleButDoesNotSkipIt() {
    Fixture f;
    // Starting 500 ms late, the twinkle begins at its first picture, not where on-time timing
    // would be. Ninety ms later it reaches 4, as 1090 does on time.
    f.moveTo(1500);
    QCOMPARE(f.picture->leftStar(), 1);
    f.moveTo(1590);
    QCOMPARE(f.picture->leftStar(), 4);
    // However late, the fourth second ends it.
    f.moveTo(2000);
    QCOMPARE(f.picture->rightStar(), 1);
    // 6000 ends the picture even though the right twinkle only started at 2000.
    f.moveTo(6000);
    QVERIFY(f.pictureGone());
}

void StartUpPictureTest::starsAreDrawnAtTheirPlaces() {
    Fixture f;
    const QPoint leftCentre = StartUpPicture::LeftStarPlace + QPoint(16, 16);
    const QPoint rightCentre = StartUpPicture::RightStarPlace + QPoint(16, 16);
    // The bare colours are taken at time 0, before either star shows.
    const QColor leftBare = PixelAt(f.picture, leftCentre);
    const QColor rightBare = PixelAt(f.picture, rightCentre);

    f.moveTo(1090);
    QVERIFY(PixelAt(f.picture, leftCentre) != leftBare);
    QCOMPARE(PixelAt(f.picture, rightCentre), rightBare);

    f.moveTo(2090);
    QCOMPARE(PixelAt(f.picture, leftCentre), leftBare);
    QVERIFY(PixelAt(f.picture, rightCentre) != rightBare);
}

void StartUpPictureTest::sitsOverTheWindowsOfTheMdiArea() {
    Fixture f;
    QMdiArea* area = f.frame->mdiArea();
    QCOMPARE(f.picture->parentWidget(), area);
    // The point (100,120) checked below lies inside this rectangle, which spans x 68 to 393 and y
    // 91 to 234.
    QCOMPARE(f.picture->geometry(), QRect(68, 91, 326, 144));
    QTRY_VERIFY(f.picture->hasFocus());
    // A window opened while it shows stays underneath it.
    f.frame->setChildFactory(3050, [] { return new QLabel("contents"); });
    f.frame->runCommand(3050);
    QCOMPARE(area->childAt(100, 120), f.picture.data());
}

void StartUpPictureTest::escapeOrCloseEndsItEarly() {
    {
        Fixture f;
        // A key other than Escape leaves the picture in place.
        QTest::keyClick(f.picture, Qt::Key_A);
        QVERIFY(!f.pictureGone());
        QTest::keyClick(f.picture, Qt::Key_Escape);
        QVERIFY(f.pictureGone());
    }
    Fixture f;
    f.moveTo(1000);
    QVERIFY(f.picture->close());
    QVERIFY(f.pictureGone());
}

// The run uses real timers, so only lower bounds are checked, because timers may fire late but not
// early. The 8000 ms timeout is twice the four-second run.
void StartUpPictureTest::realTimeRun() {
    PrivateConfig config;
    LoanRecord loan;
    FrameWindow frame(loan);
    QElapsedTimer clock;
    clock.start();
    QPointer<StartUpPicture> picture = ShowStartUpPicture(frame);
    frame.show();

    // When each star first shows, by the test's own clock.
    qint64 leftAt = -1;
    qint64 rightAt = -1;
    // The first moment each star shows is kept; later signals with a star showing are ignored.
    QObject::connect(picture, &StartUpPicture::starsChanged, [&](int left, int right) {
        if (left > 0 && leftAt < 0) {
            leftAt = clock.elapsed();
        }
        if (right > 0 && rightAt < 0) {
            rightAt = clock.elapsed();
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(picture.isNull(), 8000);
    const qint64 goneAt = clock.elapsed();
    QVERIFY2(leftAt >= 1000 && leftAt < rightAt, qPrintable(QString::number(leftAt)));
    QVERIFY2(rightAt >= 2000 && rightAt < goneAt, qPrintable(QString::number(rightAt)));
    QVERIFY2(goneAt >= 4000, qPrintable(QString::number(goneAt)));
}

QTEST_MAIN(StartUpPictureTest)
#include "StartUpPictureTest.moc"
