/*
 * Builds the Parameters dialog and carries its values between the loan and the fields. The year,
 * balloon and days fields each pair a line edit with a spin whose moves write the number into the
 * text. The date spin instead writes its offset into the loan at once and shows it as a date.
 * Focus-loss checks read each typed field by its rule. apply reads the date first, then hands
 * every text and list choice to ApplyParameters and sends the focus to the field it names when it
 * refuses.
 */
#include "input/gui/ParametersDialog.h"

#include "input/LoanEntry.h"
#include "input/LoanInput.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/PictureButton.h"
#include "shell/platform/SpinButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {
namespace {

// Keeps the table's order, so a position in the table is the same position in the list that the
// choice-index helpers select.
QStringList Texts(const auto& table) {
    QStringList texts;
    for (const char* text : table) {
        texts << QString::fromUtf8(text);
    }
    return texts;
}

// The buddy makes the label's & shortcut move the focus to `field`.
QLabel* BuddyLabel(const QString& text, QWidget* field) {
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

} // namespace

ParametersDialog::ParametersDialog(LoanRecord& loan, FrameHost& frame)
    : LoanDialog(loan, frame, "PARAM", tr("Parameters"), HelpTopic, QuorvaText::StatusParameters) {
    // The bounds limit only where the spin can go; typed text is judged by checkTypedField when
    // the focus leaves.
    m_year = addSpinField("440", "449", 1900, 2100, loan.Year, m_yearSpin);
    // A balloon may fall on any payment of the longest term Edit Variables accepts.
    m_balloon = addSpinField("441", "450", 0, MaxSchedulePayments, loan.Balloon, m_balloonSpin);
    m_balloon->setAlignment(Qt::AlignRight);
    m_days = addSpinField("464", "463", 1, 59, loan.Pday, m_daysSpin);
    m_date = addSpinField("467", "466", -MaxFirstPaymentOffset, MaxFirstPaymentOffset,
                          loan.FirstPaymentOffset, m_dateSpin);
    m_date->setMaxLength(8);
    // Replaces the plain number that addSpinField put in the field with the date text for that
    // offset.
    showDate(loan.FirstPaymentOffset);
    // addSpinField leaves this spin unlinked from the field's text, so this handler alone fills
    // the date field.
    connect(m_dateSpin, &SpinButton::positionChanged, this, [this](int offset) {
        // The date is the loan's at once.
        SetFirstPaymentOffset(m_loan, offset);
        showDate(offset);
    });
    // When the focus leaves the date, the date is re-read; if it can be placed, the spin, the loan
    // and the text all move to it.
    checkOnLeaving(m_date, [this] { readDate(); });
    // The results are dropped here, because a refusal has already been reported and the focus sent
    // back.
    checkOnLeaving(m_year, [this] { checkTypedField(LoanField::Year, m_year, m_yearSpin); });
    checkOnLeaving(m_balloon,
                   [this] { checkTypedField(LoanField::Balloon, m_balloon, m_balloonSpin); });
    checkOnLeaving(m_days, [this] { checkTypedField(LoanField::Days, m_days, m_daysSpin); });

    m_numPay = addList("442", Texts(NumPayChoices), NumPayChoiceIndex(loan.NumPay));
    // A value the list cannot show is kept, and shown greyed where a choice would be.
    m_numPay->setPlaceholderText(QString::asprintf("%2d", loan.NumPay));
    m_startMonth = addList("443", Texts(MonthNames), MonthChoiceIndex(loan.Stmnth));
    m_endMonth = addList("444", Texts(MonthNames), MonthChoiceIndex(loan.Enmnth));
    // A combo box shows its placeholder while its current index is -1, that is, when the loan's
    // month matched no entry.
    m_startMonth->setPlaceholderText(tr("(none)"));
    m_endMonth->setPlaceholderText(tr("(none)"));
    const QString kept = tr("Not one of the choices: the loan keeps it unless you choose one");
    for (QComboBox* list : {m_numPay, m_startMonth, m_endMonth}) {
        // Only lists left without a choice get the tooltip.
        if (list->currentIndex() < 0) {
            list->setToolTip(kept);
        }
    }
    m_printDate = new QCheckBox(tr("Print first payment date on amortization"));
    m_printDate->setObjectName("106");
    // Any nonzero Datesw counts as checked.
    m_printDate->setChecked(loan.Datesw != 0);

    auto* icon = new PictureButton(QStringLiteral(":/pictures/param.svg"));
    icon->setObjectName("PARAM");
    icon->setPictureOnly(true);
    icon->setFixedSize(32, 32);

    // Field and spin sit one pixel apart, and the stretch keeps them at the left of their cell.
    const auto paired = [](QLineEdit* field, SpinButton* spin) {
        auto* row = new QHBoxLayout;
        row->setSpacing(1);
        row->addWidget(field);
        row->addWidget(spin);
        row->addStretch();
        return row;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel(tr("Start &Year:"), m_year), 0, 0);
    grid->addLayout(paired(m_year, m_yearSpin), 0, 1);
    grid->addWidget(icon, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(BuddyLabel(tr("&Balloon Payment:"), m_balloon), 1, 0);
    grid->addLayout(paired(m_balloon, m_balloonSpin), 1, 1);
    grid->addWidget(BuddyLabel(tr("&Annual Payments:"), m_numPay), 2, 0);
    grid->addWidget(m_numPay, 2, 1, Qt::AlignLeft);
    grid->addWidget(BuddyLabel(tr("&Days until first payment:"), m_days), 3, 0);
    grid->addLayout(paired(m_days, m_daysSpin), 3, 1);
    grid->addWidget(BuddyLabel(tr("&First payment date:"), m_date), 4, 0);
    // The date row spans columns 1 and 2, so it also reaches under the icon's column.
    grid->addLayout(paired(m_date, m_dateSpin), 4, 1, 1, 2);

    auto* months = new QGridLayout;
    months->addWidget(BuddyLabel(tr("&Start Month"), m_startMonth), 0, 0);
    months->addWidget(BuddyLabel(tr("Year &End"), m_endMonth), 0, 1);
    months->addWidget(m_startMonth, 1, 0);
    months->addWidget(m_endMonth, 1, 1);

    auto frame104 = [](const char* id, QLayout* inside) {
        auto* box = new QFrame;
        box->setObjectName(id);
        box->setFrameShape(QFrame::Box);
        box->setLayout(inside);
        return box;
    };
    auto* dateRow = new QVBoxLayout;
    dateRow->addWidget(m_printDate);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame104("104", grid));
    layout->addWidget(frame104("105", dateRow));
    layout->addWidget(frame104("107", months));
    layout->addLayout(buttonRow());
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab moves down the fields, with each spin right after its field, then through the buttons;
    // chaining each neighbour to the next sets the whole order.
    QWidget* order[] = {m_year,       m_yearSpin, m_balloon,  m_balloonSpin,  m_numPay,
                        m_days,       m_daysSpin, m_date,     m_dateSpin,     m_printDate,
                        m_startMonth, m_endMonth, okButton(), cancelButton(), helpButton()};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    m_year->setFocus();
}

QLineEdit* ParametersDialog::addSpinField(const char* fieldId, const char* spinId, int low,
                                          int high, int position, SpinButton*& spin) {
    auto* field = new QLineEdit(QString::number(position));
    field->setObjectName(fieldId);
    field->setMaximumWidth(80);
    spin = new SpinButton;
    spin->setObjectName(spinId);
    spin->setRange(low, high);
    spin->setPosition(position);
    spin->pairWith(*field);
    // This compares the text, not the pointer. The date field is left to the constructor's
    // handler, which writes a date rather than the number.
    if (fieldId != std::string_view("467")) {
        connect(spin, &SpinButton::positionChanged, field,
                [field](int value) { field->setText(QString::number(value)); });
    }
    return field;
}

QComboBox* ParametersDialog::addList(const char* id, const QStringList& texts, int selected) {
    auto* list = new QComboBox;
    list->setObjectName(id);
    list->addItems(texts);
    // An index of -1 leaves the list with no choice, which shows its placeholder.
    list->setCurrentIndex(selected);
    return list;
}

void ParametersDialog::showDate(int offset) {
    m_date->setText(QString::fromStdString(FirstPaymentDateFor(m_loan.Today, offset)));
}

bool ParametersDialog::readDate() {
    // An empty result is reported with the first payment date range message, and nothing is
    // changed.
    const auto offset = ReadFirstPaymentOffset(m_date->text().toStdString(), m_loan.Today);
    if (!offset) {
        reportError(QuorvaText::FirstPaymentDateRange, m_date);
        return false;
    }
    // The spin, the loan and the text all follow the offset read, so a typed date is shown again
    // as showDate formats it.
    m_dateSpin->setPosition(*offset);
    SetFirstPaymentOffset(m_loan, *offset);
    showDate(*offset);
    return true;
}

bool ParametersDialog::apply() {
    // The date is the one value that can be refused: nothing is written until it is read.
    if (!readDate()) {
        return false;
    }
    // The entry carries the raw texts and list indexes; ApplyParameters checks them against the
    // rules.
    ParametersEntry entry;
    entry.Year = m_year->text().toStdString();
    entry.Balloon = m_balloon->text().toStdString();
    entry.Days = m_days->text().toStdString();
    entry.NumPayChoice = m_numPay->currentIndex();
    entry.PrintDate = m_printDate->isChecked();
    entry.StartMonth = m_startMonth->currentIndex();
    entry.EndMonth = m_endMonth->currentIndex();
    // An empty problem means the loan has taken every value.
    const LoanProblem problem = ApplyParameters(entry, m_loan);
    if (!problem) {
        return true;
    }
    // For a typed field the rule is read again, so the message and the focus go to that field and
    // its spin follows the number.
    switch (problem.Field) {
    case LoanField::Year:
        checkTypedField(problem.Field, m_year, m_yearSpin);
        break;
    case LoanField::Balloon:
        checkTypedField(problem.Field, m_balloon, m_balloonSpin);
        break;
    case LoanField::Days:
        checkTypedField(problem.Field, m_days, m_daysSpin);
        break;
    default:
        // A list left without a choice keeps a value from a hand-edited file that no entry shows.
        reportError(problem.Message, problem.Field == LoanField::NumPay       ? m_numPay
                                     : problem.Field == LoanField::StartMonth ? m_startMonth
                                                                              : m_endMonth);
    }
    // Any refusal keeps the dialog open.
    return false;
}

} // namespace quorvane
