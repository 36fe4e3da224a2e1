/*
 * Draws the balance chart as a QChart from a copied LoanChart. The constructor sets the title and
 * number locale; when there are balances, it fixes the time origin and adds the axes, the yearly
 * stacked bars and the balance line with its point mark, in that order, because the series attach
 * to axes made first. Every series goes through attach, which ties it to the shared time axis and
 * one of the two money axes. setFaster later swaps in or removes a second line, and nearestPoint
 * and markPoint let the window find and highlight a payment by its axis position.
 */
#include "engine/gui/BalanceChart.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

const QColor BalanceColour(0x1a, 0x4f, 0x9c);
const QColor FasterColour(0x2e, 0x8b, 0x57);
// The bars are lighter than the lines, which are drawn over them.
const QColor PrincipalColour(0xb4, 0xce, 0xec);
const QColor InterestColour(0xf6, 0xc2, 0x8e);

// Calendar years between two labels of the time axis: few enough that the labels never crowd.
int YearStep(double span) {
    // Takes the smallest step giving at most 12 intervals: a span of 30 years gives 30/2 = 15, too
    // many, then 30/5 = 6, so the step is 5.
    for (const int step : {1, 2, 5, 10, 20, 50}) {
        if (span / step <= 12) {
            return step;
        }
    }
    return 100;
}

QValueAxis* MoneyAxis(const QString& title, double low, double high) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    // A flat range, such as all-zero balances, is widened by one so the axis has a nonzero span
    // before applyNiceNumbers rounds its ends.
    axis->setRange(low, high > low ? high : low + 1);
    axis->applyNiceNumbers();
    return axis;
}

} // namespace

BalanceChart::BalanceChart(const LoanChart& chart, QGraphicsItem* parent)
    : QChart(parent), m_figures(chart) {
    setObjectName("BalanceChart");
    setTitle(QString::fromStdString(chart.Title));
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    setTitleFont(titleFont);
    // Figures read as the rest of the program writes them: 100,000 whatever the desktop's
    // language.
    setLocalizeNumbers(true);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setAnimationOptions(QChart::NoAnimation);
    legend()->setAlignment(Qt::AlignBottom);
    // With no balances, no axes or series are made and the pointers stay null, which markPoint
    // checks for.
    if (m_figures.Balances.empty()) {
        return;
    }
    // Time zero is the first reporting year's centre, so bar i stands at x = i; without years, the
    // first balance date is used instead.
    m_origin = m_figures.Years.empty() ? m_figures.Balances.front().Years
                                       : m_figures.Years.front().Centre;
    addAxes();
    addYearBars();
    addBalanceLine();
}

void BalanceChart::addAxes() {
    double first = axisX(m_figures.Balances.front().Years);
    double last = axisX(m_figures.Payoff().Years);
    if (!m_figures.Years.empty()) {
        first = std::min(first, axisX(m_figures.Years.front().Centre) - 0.5);
        last = std::max(last, axisX(m_figures.Years.back().Centre) + 0.5);
    }
    m_time = new QCategoryAxis;
    m_time->setTitleText(QStringLiteral("Year"));
    m_time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_time->setRange(first, last);
    m_time->setStartValue(first);
    const int step = YearStep(last - first);
    // The first label is the first multiple of step at or after the calendar year at the left
    // edge: with origin 2020.5, first -0.5 and step 5, ceil(2020/5)*5 = 2020, placed at x = -0.5.
    for (int year = static_cast<int>(std::ceil((m_origin + first) / step)) * step;
         axisX(year) <= last; year += step) {
        m_time->append(QString::number(year), axisX(year));
    }
    addAxis(m_time, Qt::AlignBottom);

    double lowest = 0.0;
    double highest = 0.0;
    for (const BalancePoint& point : m_figures.Balances) {
        lowest = std::min(lowest, point.Balance);
        highest = std::max(highest, point.Balance);
    }
    m_balanceAxis = MoneyAxis(QStringLiteral("Balance ($)"), lowest, highest);
    addAxis(m_balanceAxis, Qt::AlignLeft);

    double paid = 0.0;
    for (const YearBar& bar : m_figures.Years) {
        // Negative parts count as zero, so the axis top is the largest yearly total of positive
        // principal and interest, with 10% headroom.
        paid = std::max(paid, std::max(bar.Principal, 0.0) + std::max(bar.Interest, 0.0));
    }
    m_paidAxis = MoneyAxis(QStringLiteral("Paid in the year ($)"), 0.0, paid * 1.1);
    m_paidAxis->setGridLineVisible(false);
    addAxis(m_paidAxis, Qt::AlignRight);
}

void BalanceChart::addYearBars() {
    m_bars = new QStackedBarSeries;
    m_bars->setObjectName("YearBars");
    m_bars->setBarWidth(0.75);
    m_principal = new QBarSet(QStringLiteral("Principal paid in the year"));
    m_interest = new QBarSet(QStringLiteral("Interest paid in the year"));
    m_principal->setColor(PrincipalColour);
    m_interest->setColor(InterestColour);
    for (QBarSet* set : {m_principal, m_interest}) {
        set->setBorderColor(set->color().darker(130));
    }
    // One bar per reporting year, in order, so the bar series puts year i at category i, matching
    // the time origin.
    for (const YearBar& bar : m_figures.Years) {
        m_principal->append(bar.Principal);
        m_interest->append(bar.Interest);
    }
    m_bars->append(m_principal);
    m_bars->append(m_interest);
    attach(m_bars, m_paidAxis);
}

void BalanceChart::addBalanceLine() {
    m_balance = lineOf(m_figures.Balances, QStringLiteral("Balance"), BalanceColour);
    m_balance->setObjectName("Balance");
    attach(m_balance, m_balanceAxis);

    m_mark = new QScatterSeries;
    m_mark->setObjectName("Mark");
    m_mark->setMarkerSize(11);
    m_mark->setColor(Qt::white);
    m_mark->setBorderColor(BalanceColour);
    attach(m_mark, m_balanceAxis);
    for (QLegendMarker* marker : legend()->markers(m_mark)) {
        marker->setVisible(false);
    }
}

QLineSeries* BalanceChart::lineOf(const std::vector<BalancePoint>& points, const QString& name,
                                  const QColor& colour) {
    auto* line = new QLineSeries;
    line->setName(name);
    QList<QPointF> values;
    values.reserve(static_cast<qsizetype>(points.size()));
    for (const BalancePoint& point : points) {
        values.append(QPointF(axisX(point.Years), point.Balance));
    }
    line->replace(values);
    QPen pen(colour);
    pen.setWidthF(2.5);
    line->setPen(pen);
    return line;
}

void BalanceChart::attach(QAbstractSeries* series, QAbstractAxis* vertical) {
    addSeries(series);
    series->attachAxis(m_time);
    series->attachAxis(vertical);
}

void BalanceChart::setFaster(const std::optional<FasterBalances>& faster) {
    if (m_fasterLine) {
        removeSeries(m_fasterLine);
        delete m_fasterLine;
        m_fasterLine = nullptr;
    }
    m_faster = faster;
    // Nothing more paid is no second line.
    if (!m_faster || m_faster->Balances.empty() || m_faster->Effect.Additional == 0.0 ||
        m_figures.Balances.empty()) {
        m_faster.reset();
        return;
    }
    m_fasterLine = lineOf(m_faster->Balances, QString::fromStdString(FasterName(*m_faster)),
                          FasterColour);
    m_fasterLine->setObjectName("Faster");
    attach(m_fasterLine, m_balanceAxis);
    // The mark stays on top of both lines.
    removeSeries(m_mark);
    attach(m_mark, m_balanceAxis);
    for (QLegendMarker* marker : legend()->markers(m_mark)) {
        marker->setVisible(false);
    }
}

std::size_t BalanceChart::nearestPoint(double x, bool ofFaster) const {
    const std::vector<BalancePoint>& points =
        ofFaster && m_faster ? m_faster->Balances : m_figures.Balances;
    if (points.empty()) {
        return 0;
    }
    const double years = x + m_origin;
    // lower_bound needs the balances in ascending Years; it finds the first point at or after x
    // converted to years, and the nearer of that point and the one before wins, with ties going to
    // the earlier one: at 2.5, between points at 2.0 and 3.0, the earlier index is returned.
    const auto after = std::lower_bound(
        points.begin(), points.end(), years,
        [](const BalancePoint& point, double value) { return point.Years < value; });
    if (after == points.begin()) {
        return 0;
    }
    if (after == points.end()) {
        return points.size() - 1;
    }
    const auto before = after - 1;
    const auto nearest = years - before->Years <= after->Years - years ? before : after;
    return static_cast<std::size_t>(nearest - points.begin());
}

void BalanceChart::markPoint(std::optional<std::size_t> index, bool ofFaster) {
    if (!m_mark) {
        return;
    }
    const std::vector<BalancePoint>& points =
        ofFaster && m_faster ? m_faster->Balances : m_figures.Balances;
    // An index beyond the chosen line's points clears the mark rather than reading past the end.
    if (!index || *index >= points.size()) {
        m_mark->clear();
        return;
    }
    const BalancePoint& point = points[*index];
    m_mark->setBorderColor(ofFaster && m_faster ? FasterColour : BalanceColour);
    m_mark->replace(QList<QPointF>{QPointF(axisX(point.Years), point.Balance)});
}

} // namespace quorvane
