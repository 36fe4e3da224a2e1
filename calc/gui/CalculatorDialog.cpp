#include "calc/gui/CalculatorDialog.h"

#include "calc/CalculatorSolver.h"
#include "calc/FieldCheck.h"
#include "calc/gui/AboutDialog.h"
#include "resources/CalculatorStrings.h"
#include "shell/platform/FocusLossChecks.h"
#include "shell/platform/HelpViewer.h"
#include "shell/platform/MessageBox.h"
#include "shell/platform/PictureButton.h"
#include "shell/platform/SpinButton.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

constexpr int MaxYears = 40;
constexpr int MaxMonths = 11;

// What an empty money field holds, so that it reads as 0 and marks the figure to find.
const QString Blank = QStringLiteral(" ");

// A field's text as typed: how much of it counts is the field check's rule.
std::string FieldText(const QLineEdit* edit) {
    return edit->text().toStdString();
}

QString Picture(const char* name) {
    return QStringLiteral(":/pictures/calc/%1.svg").arg(name);
}

PictureButton* MakeButton(const char* picture, const QString& text, int id, QWidget* parent) {
    auto* button =
        new PictureButton(Picture(picture), Picture((std::string(picture) + "-pressed").c_str()),
                          Picture((std::string(picture) + "-focused").c_str()), parent);
    button->setObjectName(QString::number(id));
    button->setText(text);
    button->setAccessibleName(text);
    // A click leaves the focus in the field, so Figure checks the fields itself once and a
    // click on Clear does not check the field it is about to empty.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLineEdit* MakeField(int id, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

SpinButton* MakeSpin(int id, int maximum, const QString& name, QWidget* parent) {
    auto* spin = new SpinButton(parent);
    spin->setObjectName(QString::number(id));
    spin->setAccessibleName(name);
    spin->setRange(0, maximum);
    spin->setPosition(0);
    return spin;
}

} // namespace

CalculatorDialog::CalculatorDialog(const QString& positionFile, const QString& helpFolder,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_position(positionFile.toStdString()), m_helpFolder(helpFolder),
      m_checks(new FocusLossChecks(*this)) {
    setObjectName("Quorvling");
    setWindowTitle("Quorvling");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFields());
    auto* line = new QFrame(this);
    line->setObjectName("107");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(buildButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    clear();
    m_amount->setFocus();
    restorePosition();
}

CalculatorDialog::~CalculatorDialog() {
    // The fields and spins outlive this body; nothing of theirs may reach a dead dialog.
    delete m_checks;
    m_yearsSpin->disconnect(this);
    m_monthsSpin->disconnect(this);
}

QWidget* CalculatorDialog::buildFields() {
    auto* frame = new QFrame(this);
    frame->setObjectName("106");
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    // The fields and their labels: red text on white.
    QPalette colours = frame->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
        colours.setColor(role, Qt::white);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        colours.setColor(role, QColor(255, 0, 0));
    }
    frame->setPalette(colours);
    frame->setAutoFillBackground(true);

    m_amount = MakeField(AmountField, frame);
    m_rate = MakeField(RateField, frame);
    m_years = MakeField(YearsField, frame);
    m_yearsSpin = MakeSpin(408, MaxYears, "Number of Years", frame);
    m_months = MakeField(MonthsField, frame);
    m_monthsSpin = MakeSpin(409, MaxMonths, "Months", frame);
    m_payment = MakeField(PaymentField, frame);

    auto* pencil = new PictureButton(Picture("pencil"), {}, {}, frame);
    pencil->setObjectName("410");
    pencil->setPictureOnly(true);

    // The program's picture doubles as the way to its About box, which the window manager's
    // menu of the title bar cannot offer.
    auto* about = new QToolButton(frame);
    about->setObjectName("About");
    about->setIcon(QIcon(Picture("quorvling")));
    about->setIconSize(QSize(32, 32));
    about->setAutoRaise(true);
    about->setFocusPolicy(Qt::TabFocus);
    about->setToolTip("About Quorvling");
    about->setAccessibleName("About Quorvling");
    connect(about, &QToolButton::clicked, this, &CalculatorDialog::showAbout);

    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    const struct {
        const char* label;
        QLineEdit* edit;
        SpinButton* spin;
        int width;
    } rows[] = {
        {"&Amount:", m_amount, nullptr, 100},
        {"&Interest Rate:", m_rate, nullptr, 56},
        {"&Number of Years:", m_years, m_yearsSpin, 40},
        {"&Months:", m_months, m_monthsSpin, 40},
        {"&Payment:", m_payment, nullptr, 100},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(r.label, frame);
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        r.edit->setFixedWidth(r.width);
        auto* cell = new QHBoxLayout;
        cell->setSpacing(1);
        cell->addWidget(r.edit);
        if (r.spin) {
            r.spin->pairWith(*r.edit);
            r.spin->setFixedHeight(r.edit->sizeHint().height());
            cell->addWidget(r.spin);
        }
        cell->addStretch();
        grid->addLayout(cell, row, 1);
        m_checks->watch(r.edit, [this, edit = r.edit] { checkField(edit); });
        ++row;
    }
    grid->addWidget(pencil, 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(about, 1, 2, 3, 1, Qt::AlignCenter);
    grid->setColumnStretch(2, 1);

    connect(m_yearsSpin, &SpinButton::positionChanged, this,
            [this](int position) { m_years->setText(QString::number(position)); });
    connect(m_monthsSpin, &SpinButton::positionChanged, this,
            [this](int position) { m_months->setText(QString::number(position)); });
    return frame;
}

QWidget* CalculatorDialog::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    PictureButton* cancel = MakeButton("cancel", "Cancel", 2, row);
    // No mnemonics: a shortcut would take the focus out of the field and check it once more on
    // top of Figure's own checks. Enter is Figure, Escape is Cancel.
    PictureButton* figure = MakeButton("figure", "Figure", 300, row);
    PictureButton* clear = MakeButton("clear", "Clear", 301, row);
    PictureButton* help = MakeButton("help", "Help", 998, row);
    for (PictureButton* button : {cancel, figure, clear, help}) {
        layout->addWidget(button);
    }
    // Figure is this window's OK: like Cancel and Help, taking the focus from the keyboard
    // checks nothing.
    m_checks->setPassingButtons(figure, cancel, help);
    connect(cancel, &PictureButton::clicked, this, &QWidget::close);
    connect(figure, &PictureButton::clicked, this, &CalculatorDialog::figure);
    connect(clear, &PictureButton::clicked, this, &CalculatorDialog::clear);
    connect(help, &PictureButton::clicked, this, &CalculatorDialog::showHelp);
    return row;
}

QLineEdit* CalculatorDialog::field(int id) const {
    switch (id) {
    case AmountField:
        return m_amount;
    case RateField:
        return m_rate;
    case YearsField:
        return m_years;
    case MonthsField:
        return m_months;
    case PaymentField:
        return m_payment;
    default:
        return nullptr;
    }
}

HelpViewer* CalculatorDialog::helpViewer() const {
    return m_help;
}

void CalculatorDialog::restorePosition() {
    adjustSize();
    QPoint fallback;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        fallback = screen->availableGeometry().center() - rect().center();
    }
    const WindowPoint stored = m_position.Load({fallback.x(), fallback.y()});
    QPoint place(stored.X, stored.Y);
    // A position on a screen that is no longer there would leave the window out of reach.
    if (!QGuiApplication::screenAt(place + QPoint(width() / 2, 8))) {
        place = fallback;
    }
    move(place);
}

void CalculatorDialog::setTerm(int years, int months) {
    m_yearsSpin->setPosition(years);
    m_monthsSpin->setPosition(months);
    // The fields show the term in full, also one beyond the spin's 40 years.
    m_years->setText(QString::number(years));
    m_months->setText(QString::number(months));
}

void CalculatorDialog::figure() {
    // Enter presses Figure without the field losing the focus, so the checks come first here:
    // a value the field refuses is never figured with.
    for (QLineEdit* edit : {m_amount, m_rate, m_years, m_months, m_payment}) {
        if (!checkField(edit)) {
            return;
        }
    }
    const FigureResult result = Figure({FieldText(m_amount), FieldText(m_rate), FieldText(m_years),
                                        FieldText(m_months), FieldText(m_payment)});
    if (result.MessageNumber != 0) {
        reportError(result.MessageNumber, field(result.FocusField));
        return;
    }
    switch (result.Missing) {
    case CalculatorVariable::Payment:
        m_payment->setText(QString::fromStdString(result.Shown.Payment));
        break;
    case CalculatorVariable::Amount:
        m_amount->setText(QString::fromStdString(result.Shown.Amount));
        break;
    case CalculatorVariable::Rate:
        m_rate->setText(QString::fromStdString(result.Shown.Rate));
        break;
    case CalculatorVariable::Term:
        setTerm(result.Values.Years, result.Values.Months);
        break;
    case CalculatorVariable::None:
        break;
    }
    if (QLineEdit* target = field(result.FocusField)) {
        m_checks->focusLater(target);
    }
}

void CalculatorDialog::clear() {
    setTerm(0, 0);
    for (QLineEdit* edit : {m_amount, m_rate, m_payment}) {
        edit->setText(Blank);
    }
    m_checks->focusLater(m_amount);
}

void CalculatorDialog::showHelp() {
    if (!m_help) {
        m_help = new HelpViewer(m_helpFolder, this);
    }
    m_help->showTopic(HelpTopic);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void CalculatorDialog::showAbout() {
    AboutDialog about(this);
    about.exec();
}

void CalculatorDialog::bringForward() {
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

bool CalculatorDialog::checkField(QLineEdit* edit) {
    const int id = edit->objectName().toInt();
    const FieldCheck check = CheckCalculatorField(id, FieldText(edit));
    // The spin follows the number read, pass or fail.
    if (edit == m_years) {
        m_yearsSpin->setPosition(check.Number);
    } else if (edit == m_months) {
        m_monthsSpin->setPosition(check.Number);
    }
    if (!check.Accepted) {
        reportError(check.MessageNumber, edit);
    }
    return check.Accepted;
}

void CalculatorDialog::reportError(int message, QLineEdit* returnTo) {
    m_checks->reportError(QString::fromUtf8(CalculatorStringText(message)), returnTo);
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Figure is the default button; a button that has the focus takes Enter itself.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
            button->click();
        } else {
            figure();
        }
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CalculatorDialog::closeEvent(QCloseEvent* event) {
    const std::string failure = m_position.Save({x(), y()});
    if (!failure.empty()) {
        MessageBox::Show(this,
                         "Quorvling could not keep its window position:\n" +
                             QString::fromStdString(failure),
                         "Quorvling", MbIconExclamation | MbOk);
    }
    // The help window belongs to this window and goes with it.
    if (m_help) {
        m_help->close();
    }
    event->accept();
}

void CalculatorDialog::contextMenuEvent(QContextMenuEvent* event) {
    // What the title bar's menu held on the old system: the way to the About box.
    QMenu menu(this);
    menu.addAction("&About...", this, &CalculatorDialog::showAbout);
    menu.exec(event->globalPos());
}

} // namespace quorvane
