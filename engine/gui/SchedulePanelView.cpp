/*
 * Builds the schedule panel once from a finished SchedulePanelContent. The top is a shaded summary
 * frame holding the fields in two label-value column pairs, a picture and two buttons. Below it is
 * a shaded schedule frame with a heading strip over the ScheduleBox. The headings sit in the strip
 * without a layout, and placeHeadings right-aligns each one to its column end in the box. The
 * buttons open modal dialogs over the panel's copy of the loan.
 */
#include "engine/gui/SchedulePanelView.h"

#include "engine/AdditionalPayment.h"
#include "engine/gui/AdditionalPaymentsDialog.h"
#include "engine/gui/RemainingBalanceDialog.h"
#include "engine/gui/ScheduleBox.h"
#include "engine/gui/SelectableOnPointer.h"
#include "shell/platform/MessageBox.h"
#include "shell/platform/PictureButton.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {
namespace {

// Every text of the panel shows blue on white; the panel's own background stays the dialog
// colour.
QLabel* PanelText(const QString& text, QWidget* parent = nullptr) {
    // Auto-fill makes the label paint its white Window colour; without it the panel's background
    // would show behind the blue text.
    auto* label = new QLabel(text, parent);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    colours.setColor(QPalette::Window, QColor(255, 255, 255));
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    return label;
}

QFrame* ShadedFrame(int id) {
    auto* frame = new QFrame;
    // The numeric id is kept as the object name, so the frame can be found by that number.
    frame->setObjectName(QString::number(id));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return frame;
}

QPushButton* Button(int id, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text));
    button->setObjectName(QString::number(id));
    // With auto-default off, the button does not become the default button that Enter presses in a
    // dialog.
    button->setAutoDefault(false);
    return button;
}

} // namespace

SchedulePanelView::SchedulePanelView(const SchedulePanelContent& content, FrameHost& frame,
                                     QWidget* parent)
    : QWidget(parent), m_frame(frame), m_loan(content.Loan), m_box(new ScheduleBox),
      m_headingStrip(new QWidget) {
    setObjectName("STARTTAB");

    // The summary: amount, rate, balloon and payments on the left, year end, payment, year
    // and payments a year on the right, in the order FillSchedulePanel gives them.
    QFrame* summary = ShadedFrame(105);
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(2);
    // Fields fill the left pair of columns first, then the right; rows is the field count halved
    // and rounded up. With 7 fields, rows is 4, so field 5 goes to row 1, columns 2 and 3, and the
    // right side has one row fewer.
    const int rows = static_cast<int>((content.Fields.size() + 1) / 2);
    for (int i = 0; i < static_cast<int>(content.Fields.size()); ++i) {
        const PanelField& field = content.Fields[static_cast<std::size_t>(i)];
        QLabel* label = PanelText(QString::fromUtf8(field.Label));
        QLabel* value = PanelText(QString::fromStdString(field.Value));
        value->setObjectName(QString::number(field.Id));
        SelectableOnPointer(value);
        label->setBuddy(value);
        const int row = i % rows;
        const int column = i / rows * 2;
        fields->addWidget(label, row, column);
        fields->addWidget(value, row, column + 1);
    }
    // Only the value columns (1 and 3) take spare width, so the labels stay as narrow as their
    // text.
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto* picture = new PictureButton(QStringLiteral(":/pictures/schedule/calendar-coins.svg"));
    picture->setObjectName("325");
    picture->setPictureOnly(true);
    picture->setFixedSize(56, 48);
    QPushButton* larger = Button(320, "&Larger Payments");
    QPushButton* balance = Button(321, "&Remaining Balance");
    connect(larger, &QPushButton::clicked, this, &SchedulePanelView::showLargerPayments);
    connect(balance, &QPushButton::clicked, this, &SchedulePanelView::showRemainingBalance);
    // The buttons go in a row under the fields, so the summary is no wider than the schedule
    // below it even with the largest amounts.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(larger);
    buttons->addWidget(balance);

    auto* summaryLayout = new QGridLayout(summary);
    summaryLayout->setVerticalSpacing(4);
    summaryLayout->addLayout(fields, 0, 0);
    summaryLayout->addWidget(picture, 0, 1, Qt::AlignCenter);
    summaryLayout->addLayout(buttons, 1, 0, 1, 2);
    summaryLayout->setColumnStretch(0, 1);

    // The schedule: the headings sit in a strip of their own, placed over the box's column
    // ends wherever the box puts them.
    QFrame* schedule = ShadedFrame(106);
    const char* headingTexts[] = {"PRINCIPAL", "INTEREST", "BALANCE"};
    for (std::size_t c = 0; c < m_headings.size(); ++c) {
        m_headings[c] = PanelText(QString::fromUtf8(headingTexts[c]), m_headingStrip);
        // Each heading is sized now, because placeHeadings right-aligns it by its width.
        m_headings[c]->adjustSize();
    }
    // The strip has no layout, so its height is fixed to a heading's to keep the headings visible.
    m_headingStrip->setFixedHeight(m_headings[0]->sizeHint().height());
    m_box->setSchedule(content.Schedule);
    m_box->setMinimumWidth(m_box->fullWidth());
    auto* scheduleLayout = new QVBoxLayout(schedule);
    scheduleLayout->setSpacing(2);
    scheduleLayout->addWidget(m_headingStrip);
    scheduleLayout->addWidget(m_box, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(summary);
    layout->addWidget(schedule, 1);

    // Heading positions depend on both the box and the strip, so any change to either's geometry,
    // or to the box's columns, places them again.
    connect(m_box, &ScheduleBox::columnsMoved, this, &SchedulePanelView::placeHeadings);
    m_box->installEventFilter(this);
    m_headingStrip->installEventFilter(this);
    setFocusProxy(m_box);
}

bool SchedulePanelView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        if (watched == m_box || watched == m_headingStrip) {
            placeHeadings();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SchedulePanelView::placeHeadings() {
    for (std::size_t c = 0; c < m_headings.size(); ++c) {
        // The index c stands for the ScheduleBox::Column, so the headingTexts follow that order.
        const int end = m_box->columnEnd(static_cast<ScheduleBox::Column>(c));
        // The column end goes from box coordinates through the panel into the strip's. For
        // example, with end 200, the box at x 10 and the strip at x 10, a 60-wide heading moves to
        // x 140.
        const QPoint inStrip = m_headingStrip->mapFrom(this, m_box->mapTo(this, QPoint(end, 0)));
        m_headings[c]->move(inStrip.x() - m_headings[c]->width(), 0);
    }
}

void SchedulePanelView::showLargerPayments() {
    const std::string refusal = AdditionalPaymentRefusal(m_loan);
    // A non-empty refusal stops here with a stop-icon message box, and no dialog opens.
    if (!refusal.empty()) {
        MessageBox::Show(this, QString::fromStdString(refusal),
                         QString::fromUtf8(AdditionalPaymentCaption), MbIconStop);
        return;
    }
    // The dialog is modal and lives on the stack; exec returns only when it closes.
    AdditionalPaymentsDialog dialog(m_loan, m_frame, this);
    dialog.exec();
}

void SchedulePanelView::showRemainingBalance() {
    RemainingBalanceDialog dialog(m_loan, m_frame, this);
    dialog.exec();
}

} // namespace quorvane
