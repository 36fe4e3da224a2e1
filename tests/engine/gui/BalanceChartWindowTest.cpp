// Opens balance chart windows in a frame of the test's own, offscreen, and reads the chart back:
// its series against the core's figures, the faster line as an extra amount is typed, the
// Rule-of-78 refusal, what pointing and the arrow keys show, and the tables for screen readers.
// How the program's frame opens and numbers them is ScheduleWindowsTest's.
#include "engine/gui/BalanceChartWindow.h"
#include "engine/LoanChart.h"
#include "engine/LoanRecord.h"
#include "engine/gui/BalanceChart.h"
#include "resources/QuorvaStrings.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct Fixture {
    Fixture() {
        loan.FirstPaymentDateText = "01/15/92";
        frame = std::make_unique<TestFrame>();
        frame->resize(1000, 760);
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    }

    BalanceChartWindow* open() {
        figures = LoanChartFor(loan);
        auto* window = new BalanceChartWindow(figures, *frame);
        QMdiSubWindow* child = frame->mdiArea()->addSubWindow(window);
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->setGeometry(QRect(QPoint(), BalanceChartWindow::FirstSize));
        child->show();
        frame->mdiArea()->setActiveSubWindow(child);
        return window;
    }

    PrivateConfig config;
    LoanRecord loan;
    LoanChart figures;
    std::unique_ptr<TestFrame> frame;
};

void CompareLine(const QLineSeries* line, const BalanceChart& chart,
                 const std::vector<BalancePoint>& points) {
    QVERIFY(line);
    const QList<QPointF> drawn = line->points();
    QCOMPARE(drawn.size(), static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        QCOMPARE(drawn[static_cast<qsizetype>(i)].x(), chart.axisX(points[i].Years));
        QCOMPARE(drawn[static_cast<qsizetype>(i)].y(), points[i].Balance);
    }
}

QString OneLine(const std::string& text) {
    return QString::fromStdString(text).replace('\n', QStringLiteral("; "));
}

// Where point `index` of the balance line sits in the chart view's viewport.
QPoint PositionOf(BalanceChartWindow& window, const BalancePoint& point) {
    BalanceChart& chart = *window.chart();
    const QPointF at =
        chart.mapToPosition(QPointF(chart.axisX(point.Years), point.Balance), chart.balanceSeries());
    return window.chartView()->mapFromScene(chart.mapToScene(at));
}

} // namespace

class BalanceChartWindowTest final : public QObject {
    Q_OBJECT
  private slots:
    void readsTheSeriesBackFromTheChart();
    void extraAmountAddsTheFasterLine();
    void ruleOf78LoanCannotTakeAnExtraAmount();
    void pointingAndKeysShowTheFigures();
    void tablesHoldEveryFigure();
    void staysNarrowEnoughToTile();
    void statusTextHelpAndClosing();
};

void BalanceChartWindowTest::readsTheSeriesBackFromTheChart() {
    Fixture f;
    BalanceChartWindow* window = f.open();
    QCOMPARE(window->objectName(), QString("CHART"));
    const BalanceChart& chart = *window->chart();
    QCOMPARE(chart.title(), QString("$ 100,000.00 at 10.25 %: 360 payments of $ 896.11"));
    CompareLine(chart.balanceSeries(), chart, f.figures.Balances);
    QCOMPARE(chart.balanceSeries()->points().size(), 361);
    QVERIFY(!chart.fasterSeries());

    // One stacked bar per reporting year, standing at its index on the time axis, which is
    // where the middle of its reporting year falls.
    const QStackedBarSeries* bars = chart.barSeries();
    QCOMPARE(bars->count(), 2);
    QCOMPARE(chart.principalSet()->count(), 30);
    for (int i = 0; i < 30; ++i) {
        const YearBar& year = f.figures.Years[static_cast<std::size_t>(i)];
        QCOMPARE(chart.principalSet()->at(i), year.Principal);
        QCOMPARE(chart.interestSet()->at(i), year.Interest);
        QCOMPARE(chart.axisX(year.Centre), static_cast<double>(i));
    }
    QCOMPARE(f.figures.Years.front().Year, 1992);

    // The time axis names calendar years at their first day.
    QCategoryAxis* time = chart.timeAxis();
    const QStringList labels = time->categoriesLabels();
    QVERIFY(labels.size() >= 6 && labels.size() <= 12);
    for (const QString& label : labels) {
        QCOMPARE(time->endValue(label), chart.axisX(label.toInt()));
    }
    QVERIFY(time->min() <= chart.axisX(f.figures.Balances.front().Years));
    QVERIFY(time->max() >= chart.axisX(f.figures.Payoff().Years));

    // The legend names the two lines' and bars' meanings, not the mark.
    QStringList names;
    for (QLegendMarker* marker : chart.legend()->markers()) {
        if (marker->isVisible()) {
            names << marker->label();
        }
    }
    QCOMPARE(names, (QStringList{"Principal paid in the year", "Interest paid in the year",
                                 "Balance"}));
}

void BalanceChartWindowTest::extraAmountAddsTheFasterLine() {
    Fixture f;
    BalanceChartWindow* window = f.open();
    QLineEdit* field = window->extraField();
    auto* payoff = Find<QLabel>(window, "471");
    auto* saved = Find<QLabel>(window, "472");
    QCOMPARE(field->maxLength(), 9);
    QCOMPARE(payoff->text(), QString("12/15/2021"));
    QCOMPARE(saved->text(), QString("$ 0.00"));

    // Key by key, as Larger Payments recomputes.
    QTest::keyClicks(field, "100");
    const FasterBalances expected = FasterBalancesFor(f.figures, "100");
    QCOMPARE(payoff->text(), QString("02/15/2011"));
    QCOMPARE(saved->text(), QString("$ 94,396.47"));
    const BalanceChart& chart = *window->chart();
    CompareLine(chart.fasterSeries(), chart, expected.Balances);
    QCOMPARE(chart.fasterSeries()->points().size(), 231);
    QCOMPARE(chart.fasterSeries()->points().last().y(), 0.0);
    QCOMPARE(chart.fasterSeries()->name(), QString("Balance paying $ 100.00 more"));
    // The loan's own line stays as it was.
    CompareLine(chart.balanceSeries(), chart, f.figures.Balances);

    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(chart.fasterSeries()->points().size(),
             static_cast<qsizetype>(FasterBalancesFor(f.figures, "10").Balances.size()));
    // A negative amount gets Larger Payments' message in the answers' place, and no line.
    field->clear();
    QTest::keyClicks(field, "-5");
    auto* refusal = Find<QLabel>(window, "473");
    QVERIFY(refusal->isVisible());
    QCOMPARE(refusal->text(), QString("The additional payment amount cannot be negative !"));
    QVERIFY(!payoff->isVisible());
    QVERIFY(!chart.fasterSeries());
    field->clear();
    QVERIFY(!refusal->isVisible());
    QVERIFY(payoff->isVisible());
    QVERIFY(!chart.fasterSeries());
    QCOMPARE(payoff->text(), QString("12/15/2021"));
    QTest::keyClicks(field, "0");
    QVERIFY(!chart.fasterSeries());
}

void BalanceChartWindowTest::ruleOf78LoanCannotTakeAnExtraAmount() {
    Fixture f;
    f.loan.Intsw = SwitchNo;
    BalanceChartWindow* window = f.open();
    QVERIFY(!window->extraField()->isEnabled());
    auto* reason = Find<QLabel>(window, "473");
    QVERIFY(reason && reason->isVisible());
    QCOMPARE(reason->text(), QString("Use for simple interest loans only."));
    QCOMPARE(window->extraField()->accessibleDescription(), reason->text());
    QVERIFY(!Find<QLabel>(window, "471")->isVisible());
    // The balance line is the Rule-of-78 schedule's.
    CompareLine(window->chart()->balanceSeries(), *window->chart(), f.figures.Balances);
}

void BalanceChartWindowTest::pointingAndKeysShowTheFigures() {
    Fixture f;
    BalanceChartWindow* window = f.open();
    window->parentWidget()->resize(900, 640);
    QApplication::processEvents();
    const QString hint = window->details();

    // On the balance line: the payment's number, date, balance and interest to date.
    const BalancePoint& payment12 = f.figures.Balances[12];
    QTest::mouseMove(window->chartView()->viewport(), PositionOf(*window, payment12));
    QTRY_COMPARE(window->details(), OneLine(PointDetails(payment12)));
    QVERIFY(Find<QLabel>(window, "475")->width() > 300);
    QCOMPARE(window->chart()->markSeries()->points().size(), 1);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString::fromStdString(PointDetails(payment12)));
    // Resting there, the view's own tool-tip request leaves it up.
    QHelpEvent rest(QEvent::ToolTip, PositionOf(*window, payment12),
                    window->chartView()->viewport()->mapToGlobal(PositionOf(*window, payment12)));
    QApplication::sendEvent(window->chartView()->viewport(), &rest);
    QVERIFY(QToolTip::isVisible());

    // On a bar: that year's payments, principal and interest.
    BalanceChart& chart = *window->chart();
    const YearBar& year = f.figures.Years[20];
    const QPointF barMiddle = chart.mapToPosition(QPointF(20, (year.Principal + year.Interest) / 2),
                                                  chart.barSeries());
    window->pointAt(window->chartView()->mapFromScene(chart.mapToScene(barMiddle)));
    QCOMPARE(window->details(), OneLine(YearDetails(year)));
    QCOMPARE(chart.markSeries()->points().size(), 0);

    // On the faster line, near its own point, its figures.
    QTest::keyClicks(window->extraField(), "500");
    const FasterBalances& faster = *chart.faster();
    const BalancePoint& fast = faster.Balances[faster.Balances.size() / 2];
    window->pointAt(PositionOf(*window, fast));
    QCOMPARE(window->details(), OneLine(PointDetails(fast)));

    // Outside the plot area: the hint again.
    window->pointAt(QPoint(1, 1));
    QCOMPARE(window->details(), hint);

    // From the keyboard, payment by payment.
    window->chartView()->setFocus();
    QTest::keyClick(window->chartView(), Qt::Key_Home);
    QCOMPARE(window->details(), OneLine(PointDetails(f.figures.Balances[0])));
    QTest::keyClick(window->chartView(), Qt::Key_Right);
    QTest::keyClick(window->chartView(), Qt::Key_PageDown);
    QCOMPARE(window->details(), OneLine(PointDetails(f.figures.Balances[13])));
    QTest::keyClick(window->chartView(), Qt::Key_End);
    QCOMPARE(window->details(), OneLine(PointDetails(f.figures.Payoff())));
    QTest::keyClick(window->chartView(), Qt::Key_Right);
    QCOMPARE(window->details(), OneLine(PointDetails(f.figures.Payoff())));
}

void BalanceChartWindowTest::tablesHoldEveryFigure() {
    Fixture f;
    BalanceChartWindow* window = f.open();
    // What a screen reader hears of the chart itself.
    const QString description = window->chartView()->accessibleDescription();
    QVERIFY(description.startsWith(QString::fromStdString(f.figures.Title)));
    QVERIFY(description.contains("12/15/2021"));
    QVERIFY(description.contains("Show as Table"));

    QTest::keyClicks(window->extraField(), "100");
    QVERIFY(window->chartView()->accessibleDescription().contains("02/15/2011"));
    auto* toggle = Find<QPushButton>(window, "474");
    QCOMPARE(toggle->text(), QString("Show as &Table"));
    toggle->click();
    auto* payments = Find<QTableWidget>(window, "Payments");
    auto* years = Find<QTableWidget>(window, "Years");
    QVERIFY(payments->isVisible());
    QVERIFY(!window->chartView()->isVisible());
    QVERIFY(toggle->width() < window->width() / 2);
    QCOMPARE(toggle->text(), QString("Show as &Chart"));
    QCOMPARE(payments->rowCount(), 361);
    QCOMPARE(payments->columnCount(), 6);
    QCOMPARE(payments->horizontalHeaderItem(4)->text(), QString("Balance paying $ 100.00 more"));
    const QStringList row230{"230", "02/15/2011",
                             "$ 70,184.10", "$ 176,289.40", "$ 0.00", "$ 128,194.58"};
    for (int column = 0; column < 6; ++column) {
        QCOMPARE(payments->item(230, column)->text(), row230[column]);
    }
    QVERIFY(payments->item(231, 4) == nullptr);
    QCOMPARE(years->rowCount(), 30);
    QCOMPARE(years->item(0, 0)->text(), QString("1992"));
    QCOMPARE(years->item(0, 1)->text(), QString("1 to 12"));
    // The schedule's "Interest paid for 1992".
    QCOMPARE(years->item(0, 3)->text(), QString("$ 10,225.74"));

    // The tables follow the field while they show.
    window->extraField()->clear();
    QCOMPARE(payments->columnCount(), 4);
    toggle->click();
    QVERIFY(window->chartView()->isVisible());
}

void BalanceChartWindowTest::staysNarrowEnoughToTile() {
    Fixture f;
    BalanceChartWindow* window = f.open();
    // Two charts side by side in a frame of 1024 pixels.
    QVERIFY2(window->minimumSizeHint().width() <= 500,
             qPrintable(QString::number(window->minimumSizeHint().width())));
}

void BalanceChartWindowTest::statusTextHelpAndClosing() {
    Fixture f;
    BalanceChartWindow* window = f.open();
    QCOMPARE(f.frame->Statuses.last(), QuorvaText::StatusChart);
    QVERIFY(QString(QuorvaStringOrEmpty(QuorvaText::StatusChart)).size() < 128);
    window->extraField()->setFocus();
    QTest::keyClick(window->extraField(), Qt::Key_F1);
    QTRY_COMPARE(f.frame->Topics, QList<int>{23000});
    window->parentWidget()->close();
    QCOMPARE(f.frame->Statuses.last(), QuorvaText::StatusBlank);
    QVERIFY(f.frame->ClosedSchedules.isEmpty());
}

QTEST_MAIN(BalanceChartWindowTest)
#include "BalanceChartWindowTest.moc"
