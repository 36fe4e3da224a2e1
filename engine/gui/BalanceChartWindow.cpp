/*
 * Hosts the balance chart in a window with an extra-amount row below it, a detail line, and a
 * button that swaps the chart for two tables. Changes of the extra amount run showExtra, which
 * asks the core for the faster schedule, updates the answers or the refusal, hands the schedule to
 * the chart, clears the mark and marks the tables stale. Mouse moves over the viewport and
 * navigation keys on the view reach eventFilter, which routes them to pointAt and stepMark; both
 * mark a point and show its figures in the detail line and a tooltip. The tables are filled only
 * when shown and stale, and m_mark remembers the marked payment of the main line for keyboard
 * steps.
 */
#include "engine/gui/BalanceChartWindow.h"

#include "engine/gui/BalanceChart.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/FrameHost.h"
#include "shell/platform/WindowHelpKey.h"

#include <QChartView>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

const QString Hint = QStringLiteral(
    "Point at the chart, or use the arrow keys, for the figures of a payment or a year.");

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Money(double value) {
    return Text(ChartMoney(value));
}

QLabel* Answer(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wide enough for an eight-digit amount, so the answers do not resize the row as the extra
    // amount is typed.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("$ 99,999,999.99")));
    return label;
}

QTableWidget* Table(const QString& name, const QStringList& headings) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()));
    table->setObjectName(name);
    table->setAccessibleName(name);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

void SetRow(QTableWidget& table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        // Every cell, payment numbers and dates included, is right-aligned; setItem replaces any
        // item already in the cell, so refilling reuses the same rows.
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.setItem(row, column, item);
    }
}

} // namespace

BalanceChartWindow::BalanceChartWindow(const LoanChart& figures, FrameHost& frame,
                                       QWidget* parent)
    : QWidget(parent), m_frame(frame), m_figures(figures), m_chart(new BalanceChart(figures)),
      m_view(new QChartView(m_chart)), m_pages(new QStackedWidget) {
    setObjectName("CHART");
    m_view->setObjectName("480");
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMouseTracking(true);
    // The filter on the viewport sees mouse moves, leaving and tooltip events; the one on the view
    // itself sees key presses, since the view holds the focus.
    m_view->viewport()->installEventFilter(this);
    m_view->setFocusPolicy(Qt::StrongFocus);
    m_view->installEventFilter(this);
    m_view->setAccessibleName(QStringLiteral("Balance chart"));

    // Page 0 is the chart and page 1 the tables; showTables and showExtra rely on these indices.
    m_pages->addWidget(m_view);
    m_pages->addWidget(makeTables());

    m_details = new QLabel(Hint);
    m_details->setObjectName("475");
    // Long figures are cut rather than widening the window.
    m_details->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_tableButton = new QPushButton(QStringLiteral("Show as &Table"));
    m_tableButton->setObjectName("474");
    m_tableButton->setCheckable(true);
    connect(m_tableButton, &QPushButton::toggled, this, &BalanceChartWindow::showTables);
    auto* detailRow = new QHBoxLayout;
    detailRow->addWidget(m_details, 1);
    detailRow->addWidget(m_tableButton, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pages, 1);
    layout->addWidget(makeExtraRow());
    layout->addLayout(detailRow);
    // Focus given to the window goes to the chart view, where the navigation keys are handled.
    setFocusProxy(m_view);
    TakeHelpKey(*this, [this] { m_frame.showHelpTopic(HelpTopic); });
    // Run once with the field's initial text; it does nothing when the field was disabled for a
    // refusal.
    showExtra();
    m_frame.showStatusText(QuorvaText::StatusChart);
}

QWidget* BalanceChartWindow::makeExtraRow() {
    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    m_extra = new QLineEdit;
    m_extra->setObjectName("470");
    // As in Larger Payments, only the first nine characters count.
    m_extra->setMaxLength(9);
    // About fourteen digit widths, enough for the nine characters the field accepts.
    m_extra->setMaximumWidth(m_extra->fontMetrics().horizontalAdvance(QStringLiteral("9")) * 14);
    auto* extraLabel = new QLabel(QStringLiteral("E&xtra amount per payment:"));
    extraLabel->setBuddy(m_extra);
    m_payoff = Answer("471");
    m_saved = Answer("472");
    auto* payoffLabel = new QLabel(QStringLiteral("New payoff date:"));
    payoffLabel->setBuddy(m_payoff);
    auto* savedLabel = new QLabel(QStringLiteral("Interest saved:"));
    savedLabel->setBuddy(m_saved);
    // The answers go below the field, so the window stays narrow enough to tile beside others.
    grid->addWidget(extraLabel, 0, 0);
    grid->addWidget(m_extra, 0, 1, Qt::AlignLeft);
    grid->addWidget(payoffLabel, 1, 0);
    grid->addWidget(m_payoff, 1, 1);
    grid->addWidget(savedLabel, 1, 2);
    grid->addWidget(m_saved, 1, 3);
    grid->setColumnStretch(4, 1);

    // Why an amount gets no answer takes the answers' place: Larger Payments' refusal of a
    // Rule-of-78 loan (the field is disabled then) or of a negative amount.
    m_refusal = new QLabel;
    m_refusal->setObjectName("473");
    m_refusal->hide();
    grid->addWidget(m_refusal, 1, 0, 1, 4);
    m_answers = {payoffLabel, m_payoff, savedLabel, m_saved};

    // An empty amount asks only whether the loan refuses any extra at all; a refusal here disables
    // the field for good and shows why, and textChanged is never connected.
    const std::string refusal = FasterBalancesFor(m_figures, "").Refusal;
    if (!refusal.empty()) {
        m_extra->setEnabled(false);
        m_extra->setToolTip(Text(refusal));
        m_extra->setAccessibleDescription(Text(refusal));
        showRefusal(Text(refusal));
        return row;
    }
    connect(m_extra, &QLineEdit::textChanged, this, &BalanceChartWindow::showExtra);
    return row;
}

void BalanceChartWindow::showRefusal(const QString& text) {
    for (QWidget* answer : m_answers) {
        // Empty text shows the answers and hides the refusal; any other text does the reverse.
        answer->setVisible(text.isEmpty());
    }
    m_refusal->setText(text);
    m_refusal->setVisible(!text.isEmpty());
}

QWidget* BalanceChartWindow::makeTables() {
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("476");
    m_paymentTable = Table(QStringLiteral("Payments"),
                           {QStringLiteral("Payment"), QStringLiteral("Date"),
                            QStringLiteral("Balance"), QStringLiteral("Interest to date")});
    m_yearTable = Table(QStringLiteral("Years"),
                        {QStringLiteral("Year"), QStringLiteral("Payments"),
                         QStringLiteral("Principal"), QStringLiteral("Interest")});
    m_tabs->addTab(m_paymentTable, QStringLiteral("&Payments"));
    m_tabs->addTab(m_yearTable, QStringLiteral("&Years"));
    return m_tabs;
}

void BalanceChartWindow::showExtra() {
    if (!m_extra->isEnabled()) {
        return;
    }
    // The field text goes to the core unparsed, and the problem text it returns decides whether
    // the refusal replaces the answers.
    FasterBalances faster = FasterBalancesFor(m_figures, m_extra->text().toStdString());
    showRefusal(Text(faster.Effect.Problem));
    m_payoff->setText(Text(faster.Effect.PayoffDateText));
    // Interest saved is shown only when the core reports no problem.
    m_saved->setText(faster.Effect.Problem.empty() ? Money(faster.Effect.InterestSaved) : QString());
    // The schedule is moved only after its last read above, and the chart keeps its own copy.
    m_chart->setFaster(std::move(faster));
    // The old mark may index a line that just changed, so it is dropped and the tables are marked
    // stale; they are refilled now only if they are on show.
    m_mark.reset();
    m_chart->markPoint(std::nullopt);
    m_tablesStale = true;
    if (m_pages->currentIndex() == 1) {
        fillTables();
    }
    describeChart();
}

void BalanceChartWindow::describeChart() {
    // What a screen reader says of the chart itself; the tables hold every figure.
    QString text = Text(m_figures.Title) + QStringLiteral(". Balance from ") +
                   Money(m_figures.Amount) + QStringLiteral(" on ") +
                   Text(DateText(m_figures.Balances.front().Date)) + QStringLiteral(" to ") +
                   Money(m_figures.Payoff().Balance) + QStringLiteral(" on ") +
                   Text(DateText(m_figures.Payoff().Date)) + QStringLiteral(", total interest ") +
                   Money(m_figures.TotalInterest) + QStringLiteral(".");
    // Only a faster line the chart actually kept is described, so a zero or refused extra adds
    // nothing.
    if (const auto& faster = m_chart->faster()) {
        text += QStringLiteral(" ") + Text(FasterName(*faster)) + QStringLiteral(": paid off ") +
                Text(faster->Effect.PayoffDateText) + QStringLiteral(", interest saved ") +
                Money(faster->Effect.InterestSaved) + QStringLiteral(".");
    }
    text += QStringLiteral(" Show as Table lists every figure.");
    m_view->setAccessibleDescription(text);
}

void BalanceChartWindow::showTables(bool tables) {
    if (tables) {
        // Filled before the page switches, so the tables never appear with stale figures.
        fillTables();
    }
    m_pages->setCurrentIndex(tables ? 1 : 0);
    // Pointing is the chart's; the tables need no hint.
    m_details->setVisible(!tables);
    // Keeps the button in step when this is called other than from its toggle; an unchanged check
    // emits no new toggled signal.
    m_tableButton->setChecked(tables);
    m_tableButton->setText(tables ? QStringLiteral("Show as &Chart")
                                  : QStringLiteral("Show as &Table"));
    (tables ? static_cast<QWidget*>(m_paymentTable) : static_cast<QWidget*>(m_view))->setFocus();
}

void BalanceChartWindow::fillTables() {
    // Refilling is skipped until showExtra marks the tables stale again.
    if (!m_tablesStale) {
        return;
    }
    m_tablesStale = false;
    const auto& faster = m_chart->faster();
    const std::vector<BalancePoint>& points = m_figures.Balances;
    QStringList headings{QStringLiteral("Payment"), QStringLiteral("Date"),
                         QStringLiteral("Balance"), QStringLiteral("Interest to date")};
    // Rows cover the longer of the two schedules; rows past the main schedule take their number
    // and date from the faster one and leave the main columns blank.
    std::size_t rows = points.size();
    if (faster) {
        headings << Text(FasterName(*faster)) << QStringLiteral("Interest to date paying more");
        rows = std::max(rows, faster->Balances.size());
    }
    // clear() also drops the header labels, so they are set again after the column count.
    m_paymentTable->clear();
    m_paymentTable->setColumnCount(static_cast<int>(headings.size()));
    m_paymentTable->setHorizontalHeaderLabels(headings);
    m_paymentTable->setRowCount(static_cast<int>(rows));
    for (std::size_t i = 0; i < rows; ++i) {
        const BalancePoint& point = i < points.size() ? points[i] : faster->Balances[i];
        QStringList cells{QString::number(point.Number), Text(DateText(point.Date))};
        cells << (i < points.size() ? Money(point.Balance) : QString())
              << (i < points.size() ? Money(point.InterestToDate) : QString());
        // Past the faster schedule's end, its two columns are simply left out of the row.
        if (faster && i < faster->Balances.size()) {
            cells << Money(faster->Balances[i].Balance)
                  << Money(faster->Balances[i].InterestToDate);
        }
        SetRow(*m_paymentTable, static_cast<int>(i), cells);
    }
    m_yearTable->setRowCount(static_cast<int>(m_figures.Years.size()));
    for (std::size_t i = 0; i < m_figures.Years.size(); ++i) {
        const YearBar& bar = m_figures.Years[i];
        SetRow(*m_yearTable, static_cast<int>(i),
               {QString::number(bar.Year),
                QStringLiteral("%1 to %2").arg(bar.FirstPayment).arg(bar.LastPayment),
                Money(bar.Principal), Money(bar.Interest)});
    }
}

QString BalanceChartWindow::details() const {
    return m_details->text();
}

void BalanceChartWindow::showDetails(const QString& text, std::optional<QPoint> where) {
    // Multi-line details become one line joined by semicolons, and empty text brings the hint
    // back.
    m_details->setText(text.isEmpty() ? Hint : QString(text).replace('\n', QStringLiteral("; ")));
    // No position, or nothing to show, hides the tooltip.
    if (!where || text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(m_view->viewport()->mapToGlobal(*where), text, m_view->viewport());
}

void BalanceChartWindow::pointAt(QPoint position) {
    // The viewport position goes through the scene into chart coordinates before the plot area is
    // tested.
    const QPointF inChart = m_chart->mapFromScene(m_view->mapToScene(position));
    if (m_figures.Balances.empty() || !m_chart->plotArea().contains(inChart)) {
        m_mark.reset();
        m_chart->markPoint(std::nullopt);
        showDetails(QString(), std::nullopt);
        return;
    }
    // Value coordinates against the balance series, so x is on the time axis in years from the
    // origin.
    const QPointF value = m_chart->mapToValue(inChart, m_chart->balanceSeries());

    // The payment of the line nearer the pointer at that date.
    const auto distance = [&](const BalancePoint& point) {
        const QPointF at = m_chart->mapToPosition(QPointF(m_chart->axisX(point.Years), point.Balance),
                                                  m_chart->balanceSeries());
        return QLineF(at, inChart).length();
    };
    bool ofFaster = false;
    std::size_t index = m_chart->nearestPoint(value.x(), false);
    double away = distance(m_figures.Balances[index]);
    // The faster line wins only when strictly nearer; on a tie the main line keeps the point.
    if (const auto& faster = m_chart->faster()) {
        const std::size_t onFaster = m_chart->nearestPoint(value.x(), true);
        const double fasterAway = distance(faster->Balances[onFaster]);
        if (fasterAway < away) {
            ofFaster = true;
            index = onFaster;
            away = fasterAway;
        }
    }

    // Off the lines, over a bar: that reporting year's figures.
    constexpr double NearALine = 10.0;
    // Bar i is centred at x = i, so rounding x gives the bar under the pointer: at x = 2.3 with
    // width 0.75 it is bar 2, since 0.3 is within 0.375.
    const double bar = std::round(value.x());
    if (away > NearALine && bar >= 0 && bar < static_cast<double>(m_figures.Years.size()) &&
        std::abs(value.x() - bar) <= m_chart->barSeries()->barWidth() / 2) {
        const YearBar& year = m_figures.Years[static_cast<std::size_t>(bar)];
        // Height under the pointer on the paid axis; only between zero and the bar's total are the
        // year's figures shown, otherwise the nearest payment is.
        const double paid = m_chart->mapToValue(inChart, m_chart->barSeries()).y();
        if (paid >= 0 && paid <= year.Principal + year.Interest) {
            m_mark.reset();
            m_chart->markPoint(std::nullopt);
            showDetails(Text(YearDetails(year)), position);
            return;
        }
    }

    // Only a mark on the main line is remembered, since stepMark moves along the main line's
    // balances.
    m_mark = ofFaster ? std::nullopt : std::optional<std::size_t>(index);
    m_chart->markPoint(index, ofFaster);
    const BalancePoint& point =
        ofFaster ? m_chart->faster()->Balances[index] : m_figures.Balances[index];
    showDetails(Text(PointDetails(point)), position);
}

void BalanceChartWindow::stepMark(int key) {
    if (m_figures.Balances.empty()) {
        return;
    }
    const long last = static_cast<long>(m_figures.Balances.size()) - 1;
    // -1 means no mark yet, so Left and Right both start at index 0.
    long index = m_mark ? static_cast<long>(*m_mark) : -1;
    switch (key) {
    case Qt::Key_Left:
        index = index < 0 ? 0 : index - 1;
        break;
    case Qt::Key_Right:
        index += 1;
        break;
    case Qt::Key_PageUp:
        // Page keys move twelve payments at a time, and the clamp below keeps the result in range,
        // so Page Up at index 5 lands on 0.
        index -= 12;
        break;
    case Qt::Key_PageDown:
        index += 12;
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    // End, the only other key eventFilter passes in, goes to the last payment.
    default:
        index = last;
        break;
    }
    m_mark = static_cast<std::size_t>(std::clamp(index, 0L, last));
    m_chart->markPoint(m_mark);
    const BalancePoint& point = m_figures.Balances[*m_mark];
    const QPointF at = m_chart->mapToPosition(
        QPointF(m_chart->axisX(point.Years), point.Balance), m_chart->balanceSeries());
    // The tooltip goes eight pixels right of and below the marked point, mapped from chart to view
    // coordinates.
    showDetails(Text(PointDetails(point)),
                m_view->mapFromScene(m_chart->mapToScene(at)) + QPoint(8, 8));
}

bool BalanceChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            pointAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::Leave) {
            m_chart->markPoint(std::nullopt);
            showDetails(QString(), std::nullopt);
        } else if (event->type() == QEvent::ToolTip) {
            // The scene has no tips of its own and would take ours away.
            return true;
        }
    } else if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
            key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            stepMark(key);
            // Handled keys are not passed on to the view.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BalanceChartWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each resize puts the chart's status text back.
    m_frame.showStatusText(QuorvaText::StatusChart);
}

void BalanceChartWindow::closeEvent(QCloseEvent* event) {
    // Closing blanks the status line before the close goes ahead.
    m_frame.showStatusText(QuorvaText::StatusBlank);
    event->accept();
}

} // namespace quorvane
