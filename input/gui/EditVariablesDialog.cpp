/*
 * Builds the Edit Variables window from the loan. Each typed field is filled from the loan's text,
 * and the years and months fields get spin buttons that rewrite them. Everything is painted red on
 * white and laid out in a fixed-size window. The amount, rate, years and months are checked as the
 * focus leaves them. apply gathers every control's state into an EditVariablesEntry and lets
 * ApplyEditVariables check it and write m_loan; afterAccept then reads the updated loan to decide
 * on the interest-type note.
 */
#include "input/gui/EditVariablesDialog.h"

#include "input/LoanEntry.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/PictureButton.h"
#include "shell/platform/SpinButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvane {
namespace {

// Every control of this dialog shows red text on white; the dialog's own background stays.
void RedOnWhite(QWidget* control) {
    // Sets the text roles red and the background roles white on the control's own palette, leaving
    // the dialog's palette as it is.
    QPalette colours = control->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        colours.setColor(role, QColor(255, 0, 0));
    }
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        colours.setColor(role, Qt::white);
    }
    control->setPalette(colours);
    // Labels, radio buttons and check boxes paint no background unless auto-fill is on, so without
    // it their white Window colour would not show; line edits, push buttons and group boxes paint
    // their own.
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QPushButton*>(control) &&
        !qobject_cast<QGroupBox*>(control)) {
        control->setAutoFillBackground(true);
    }
}

QLabel* BuddyLabel(const QString& text, QWidget* field) {
    auto* label = new QLabel(text);
    // The buddy makes the label's & letter move the focus to the field.
    label->setBuddy(field);
    RedOnWhite(label);
    return label;
}

// A field with its spin button beside it.
QHBoxLayout* Paired(QLineEdit* field, SpinButton* spin) {
    auto* row = new QHBoxLayout;
    // A spacing of 1 keeps each spin button right against its field.
    row->setSpacing(1);
    row->addWidget(field);
    row->addWidget(spin);
    return row;
}

QString FromLoan(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

EditVariablesDialog::EditVariablesDialog(LoanRecord& loan, FrameHost& frame)
    : LoanDialog(loan, frame, "EDIT", tr("Edit Variables"), HelpTopic,
                 QuorvaText::StatusEditVariables) {
    m_amount = addField("420", AmountTextChars, loan.AmountText);
    m_rate = addField("421", IntrateTextChars, loan.IntrateText);
    m_rate->setAlignment(Qt::AlignRight);
    // The term fields show the loan's whole numbers as decimal text and take up to 6 characters.
    m_years = addField("422", 6, std::to_string(loan.Years));
    m_months = addField("423", 6, std::to_string(loan.Months));
    for (QLineEdit* field : {m_amount, m_rate, m_years, m_months}) {
        field->setMaximumWidth(110);
    }
    // This comes after the shared cap of 110 pixels, so these two end up 48 pixels wide.
    m_years->setMaximumWidth(48);
    m_months->setMaximumWidth(48);
    m_description = addField("424", LineTextChars, loan.Description);
    const std::string* byTexts[] = {&loan.Bname, &loan.Badd, &loan.Bcity};
    const std::string* forTexts[] = {&loan.Fname, &loan.Fadd, &loan.Fcity};
    for (int line = 0; line < 3; ++line) {
        const std::size_t limit = line == 2 ? CityTextChars : LineTextChars;
        m_byLines[line] = addField(std::to_string(425 + line).c_str(), limit, *byTexts[line]);
        m_forLines[line] = addField(std::to_string(428 + line).c_str(), limit, *forTexts[line]);
        // The lines have no label of their own, so screen readers get one here.
        m_byLines[line]->setAccessibleName(tr("By, line %1").arg(line + 1));
        m_forLines[line]->setAccessibleName(tr("For, line %1").arg(line + 1));
    }

    // The spins start where the loan is; the fields show the loan's own numbers even where a
    // file holds one outside the spin's range, so nothing is changed behind the user's back.
    m_yearsSpin = new SpinButton;
    m_yearsSpin->setObjectName("447");
    m_yearsSpin->setRange(0, 35);
    m_yearsSpin->setPosition(loan.Years);
    m_monthsSpin = new SpinButton;
    m_monthsSpin->setObjectName("448");
    m_monthsSpin->setRange(0, 11);
    m_monthsSpin->setPosition(loan.Months);
    m_yearsSpin->setAccessibleName(tr("Number of Years"));
    m_monthsSpin->setAccessibleName(tr("Months"));
    m_yearsSpin->pairWith(*m_years);
    m_monthsSpin->pairWith(*m_months);
    // Moving a spin overwrites its field's text with the new position.
    connect(m_yearsSpin, &SpinButton::positionChanged, this,
            [this](int position) { m_years->setText(QString::number(position)); });
    connect(m_monthsSpin, &SpinButton::positionChanged, this,
            [this](int position) { m_months->setText(QString::number(position)); });

    // Simple is checked only when Intsw is SwitchYes, and any other value checks Rule-of-78. Both
    // buttons end up in the variables frame, so Qt's automatic exclusivity leaves one checked, and
    // apply reads only m_simple.
    m_simple = new QRadioButton(tr("Simple"));
    m_simple->setObjectName("110");
    m_ruleOf78 = new QRadioButton(tr("Rule-of-78"));
    m_ruleOf78->setObjectName("111");
    (loan.Intsw == SwitchYes ? m_simple : m_ruleOf78)->setChecked(true);
    m_printDescription = new QCheckBox(tr("Print Description on Amortization"));
    m_printDescription->setObjectName("109");
    // Checked only for SwitchYes; any other switch value shows unchecked.
    m_printDescription->setChecked(loan.Descsw == SwitchYes);
    m_printByFor = new QCheckBox(tr("Print By/For on Amortization"));
    m_printByFor->setObjectName("108");
    m_printByFor->setChecked(loan.Bfsw == SwitchYes);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_simple, m_ruleOf78, m_printDescription, m_printByFor}) {
        RedOnWhite(control);
    }

    auto* pencil = new PictureButton(QStringLiteral(":/pictures/1318.svg"));
    pencil->setObjectName("318");
    pencil->setPictureOnly(true);
    pencil->setFixedSize(48, 32);

    // The loan variables, in their frame.
    auto* variables = new QFrame;
    variables->setObjectName("106");
    variables->setFrameShape(QFrame::Box);
    // Five columns: labels, then fields, then the radio buttons and the months in columns 2 to 4;
    // the pencil spans those three in row 0.
    auto* grid = new QGridLayout(variables);
    grid->addWidget(BuddyLabel(tr("&Amount:"), m_amount), 0, 0);
    grid->addWidget(m_amount, 0, 1);
    grid->addWidget(pencil, 0, 2, 1, 3, Qt::AlignLeft);
    grid->addWidget(BuddyLabel(tr("&Interest Rate:"), m_rate), 1, 0);
    grid->addWidget(m_rate, 1, 1);
    grid->addWidget(m_simple, 1, 2, 1, 2);
    grid->addWidget(m_ruleOf78, 1, 4);
    grid->addWidget(BuddyLabel(tr("&Number of Years:"), m_years), 2, 0);
    grid->addLayout(Paired(m_years, m_yearsSpin), 2, 1, Qt::AlignLeft);
    grid->addWidget(BuddyLabel(tr("&Months:"), m_months), 2, 2);
    grid->addLayout(Paired(m_months, m_monthsSpin), 2, 3, 1, 2, Qt::AlignLeft);
    // Only the last column stretches, so extra width gathers at the right.
    grid->setColumnStretch(4, 1);

    auto* description = new QGridLayout;
    description->addWidget(BuddyLabel(tr("&Description:"), m_description), 0, 0);
    description->addWidget(m_description, 0, 1);
    description->addWidget(m_printDescription, 1, 1, Qt::AlignLeft);

    auto* byGroup = new QGroupBox(tr("&By:"));
    byGroup->setObjectName("105");
    RedOnWhite(byGroup);
    auto* byLayout = new QVBoxLayout(byGroup);
    auto* forGroup = new QGroupBox(tr("&For:"));
    forGroup->setObjectName("ForGroup");
    RedOnWhite(forGroup);
    auto* forLayout = new QVBoxLayout(forGroup);
    for (int line = 0; line < 3; ++line) {
        byLayout->addWidget(m_byLines[line]);
        forLayout->addWidget(m_forLines[line]);
    }
    auto* blocks = new QHBoxLayout;
    blocks->addWidget(byGroup);
    blocks->addWidget(forGroup);

    // Makes a sunken horizontal rule with the given object name.
    auto separator = [](const char* id) {
        auto* line = new QFrame;
        line->setObjectName(id);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(variables);
    layout->addLayout(description);
    layout->addWidget(separator("107"));
    layout->addLayout(blocks);
    layout->addWidget(m_printByFor, 0, Qt::AlignLeft);
    layout->addWidget(separator("112"));
    layout->addLayout(buttonRow());
    // The window takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (QPushButton* button : {okButton(), cancelButton(), helpButton()}) {
        RedOnWhite(button);
    }

    // Only these four fields are checked on leaving; the description and By/For texts are not.
    for (LoanField field : {LoanField::Amount, LoanField::Rate, LoanField::Years, LoanField::Months}) {
        checkOnLeaving(fieldOf(field), [this, field] { checkField(field); });
    }
    // Tab order follows the template: the variables, the texts, then the buttons.
    QWidget* order[] = {
        m_amount,      m_rate,       m_simple,     m_ruleOf78,     m_years,
        m_yearsSpin,   m_months,     m_monthsSpin, m_description,  m_printDescription,
        m_byLines[0],  m_byLines[1], m_byLines[2], m_forLines[0],  m_forLines[1],
        m_forLines[2], m_printByFor, okButton(),   cancelButton(), helpButton()};
    // Each call links one widget to the next, chaining all 20 in the order listed.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    m_amount->setFocus();
}

QLineEdit* EditVariablesDialog::addField(const char* id, std::size_t maxChars,
                                         const std::string& text) {
    auto* field = new QLineEdit(FromLoan(text));
    field->setObjectName(id);
    // The limit is set after the loan's text is in, so Qt cuts a longer text to the limit; the
    // cursor at 0 then shows a long text from its start.
    field->setMaxLength(static_cast<int>(maxChars));
    field->setCursorPosition(0);
    RedOnWhite(field);
    return field;
}

QLineEdit* EditVariablesDialog::fieldOf(LoanField field) const {
    switch (field) {
    case LoanField::Amount:
        return m_amount;
    case LoanField::Rate:
        return m_rate;
    case LoanField::Months:
        return m_months;
    // Years and every other field, Term included, send the focus to the years field.
    default:
        return m_years;
    }
}

bool EditVariablesDialog::checkField(LoanField field) {
    // Years and months are checked together with their spin; the amount and rate have none.
    SpinButton* spin = field == LoanField::Years    ? m_yearsSpin
                       : field == LoanField::Months ? m_monthsSpin
                                                    : nullptr;
    return checkTypedField(field, fieldOf(field), spin);
}

bool EditVariablesDialog::apply() {
    EditVariablesEntry entry;
    entry.Amount = m_amount->text().toStdString();
    entry.Rate = m_rate->text().toStdString();
    entry.Years = m_years->text().toStdString();
    entry.Months = m_months->text().toStdString();
    entry.Simple = m_simple->isChecked();
    entry.Description = m_description->text().toStdString();
    entry.PrintDescription = m_printDescription->isChecked();
    for (std::size_t line = 0; line < 3; ++line) {
        entry.By[line] = m_byLines[line]->text().toStdString();
        entry.For[line] = m_forLines[line]->text().toStdString();
    }
    entry.PrintByFor = m_printByFor->isChecked();
    // The same checks as leaving each field, in the fields' order, and then the term: Enter in
    // a field reaches OK without the field losing the focus.
    const LoanProblem problem = ApplyEditVariables(entry, m_loan);
    // The term has no field of its own, so its message sends the focus to years.
    if (problem.Field == LoanField::Term) {
        reportError(problem.Message, m_years);
    } else if (problem) {
        // Runs the failing field's own check again, which tells the user just as leaving the field
        // would.
        checkField(problem.Field);
    }
    // True only when every check passed and the loan was written.
    return !problem;
}

void EditVariablesDialog::afterAccept() {
    // Reads the loan as apply left it: Intsw SwitchYes with Years 5 shows the note and Years 7
    // does not, while SwitchNo shows it from 7 years on.
    if (SuggestsInterestTypeConflict(m_loan.Intsw, m_loan.Years)) {
        m_frame.showNote(QuorvaText::InterestTypeConflictTitle, QuorvaText::InterestTypeConflict);
    }
}

} // namespace quorvane
