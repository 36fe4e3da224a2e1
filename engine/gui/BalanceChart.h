// The balance chart drawn with Qt Charts from the core's LoanChart: the balance line against the
// payment dates (left axis), the principal and interest of each reporting year as stacked bars
// (right axis), and, when an extra amount is set, the faster schedule's balance line. The time
// axis counts years from the middle of the first reporting year, because a bar series stands
// its bars at 0, 1, 2, ...; its labels name the calendar years. The chart window and
// quorva-cli both draw this one chart; it computes nothing itself.
#pragma once

#include "engine/LoanChart.h"

#include <QChart>

#include <optional>

class QBarSet;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QStackedBarSeries;
class QValueAxis;

namespace quorvane {

class BalanceChart final : public QChart {
    Q_OBJECT
  public:
    explicit BalanceChart(const LoanChart& chart, QGraphicsItem* parent = nullptr);

    // Draws the faster schedule's line, or takes it away (nullopt, a schedule without balances
    // as for a refused amount, or no extra amount at all).
    void setFaster(const std::optional<FasterBalances>& faster);

    const LoanChart& figures() const { return m_figures; }
    const std::optional<FasterBalances>& faster() const { return m_faster; }

    // Where a date or a bar's centre sits on the time axis.
    double axisX(double years) const { return years - m_origin; }
    // The payment whose point is nearest `x` on the time axis, of the faster line when
    // `ofFaster` is set and it is drawn; an index of its balances.
    std::size_t nearestPoint(double x, bool ofFaster) const;
    // Marks a point of the balance line (or of the faster line) as the one being looked at;
    // nullopt takes the mark away.
    void markPoint(std::optional<std::size_t> index, bool ofFaster = false);

    QLineSeries* balanceSeries() const { return m_balance; }
    QLineSeries* fasterSeries() const { return m_fasterLine; }
    QStackedBarSeries* barSeries() const { return m_bars; }
    QBarSet* principalSet() const { return m_principal; }
    QBarSet* interestSet() const { return m_interest; }
    QScatterSeries* markSeries() const { return m_mark; }
    QCategoryAxis* timeAxis() const { return m_time; }

  private:
    void addYearBars();
    void addBalanceLine();
    void addAxes();
    QLineSeries* lineOf(const std::vector<BalancePoint>& points, const QString& name,
                        const QColor& colour);
    void attach(QAbstractSeries* series, QAbstractAxis* vertical);

    LoanChart m_figures;
    std::optional<FasterBalances> m_faster;
    double m_origin = 0.0;
    QCategoryAxis* m_time = nullptr;
    QValueAxis* m_balanceAxis = nullptr;
    QValueAxis* m_paidAxis = nullptr;
    QStackedBarSeries* m_bars = nullptr;
    QBarSet* m_principal = nullptr;
    QBarSet* m_interest = nullptr;
    QLineSeries* m_balance = nullptr;
    QLineSeries* m_fasterLine = nullptr;
    QScatterSeries* m_mark = nullptr;
};

} // namespace quorvane
