// The balance chart window: the contents of one "Chart(n)" MDI window. It draws the loan as it
// was when the window opened (BalanceChart), with a field for an extra amount per payment that
// adds the faster schedule's line, its payoff date and the interest saved, as Larger Payments
// computes them. Pointing at the chart (or moving along the balance line with the arrow keys)
// shows the figures of a payment or a year; "Show as Table" puts every figure in tables, for
// screen readers and for copying. It owns its status text and help topic; the figures are the
// core's.
#pragma once

#include "engine/LoanChart.h"

#include <QWidget>

#include <array>
#include <optional>

class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTabWidget;

namespace quorvane {

class BalanceChart;
class FrameHost;

class BalanceChartWindow final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 23000;
    // The size of the MDI window the frame opens around it.
    static constexpr QSize FirstSize{720, 500};

    BalanceChartWindow(const LoanChart& figures, FrameHost& frame, QWidget* parent = nullptr);

    BalanceChart* chart() const { return m_chart; }
    QChartView* chartView() const { return m_view; }
    QLineEdit* extraField() const { return m_extra; }
    // What pointing at the chart shows: the figures of a payment or a year, or a hint.
    QString details() const;
    // Shows the figures under `position` (in the chart view's viewport), as the pointer does.
    void pointAt(QPoint position);
    // Shows the tables instead of the chart, or the chart again.
    void showTables(bool tables);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* makeExtraRow();
    QWidget* makeTables();
    void showExtra();
    void showRefusal(const QString& text);
    void fillTables();
    void showDetails(const QString& text, std::optional<QPoint> where);
    void stepMark(int key);
    void describeChart();

    FrameHost& m_frame;
    LoanChart m_figures;
    BalanceChart* m_chart;
    QChartView* m_view;
    QStackedWidget* m_pages;
    QTabWidget* m_tabs = nullptr;
    QTableWidget* m_paymentTable = nullptr;
    QTableWidget* m_yearTable = nullptr;
    QLineEdit* m_extra = nullptr;
    QLabel* m_payoff = nullptr;
    QLabel* m_saved = nullptr;
    QLabel* m_refusal = nullptr;
    std::array<QWidget*, 4> m_answers{};
    QLabel* m_details = nullptr;
    QPushButton* m_tableButton = nullptr;
    bool m_tablesStale = true;
    std::optional<std::size_t> m_mark;
};

} // namespace quorvane
