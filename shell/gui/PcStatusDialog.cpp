#include "shell/gui/PcStatusDialog.h"

#include "resources/QuorvaStrings.h"
#include "shell/PcStatusTexts.h"
#include "shell/platform/DialogLabels.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvane {
namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// White behind text of `colour`, whatever the desktop's colours.
void Colour(QWidget* field, QColor colour) {
    QPalette palette = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::Base, Qt::white);
    }
    field->setPalette(palette);
}

// Pixels from dialog units of the dialog's font: a quarter of its average character width.
int FromDialogUnits(const QWidget* widget, int units) {
    return units * widget->fontMetrics().averageCharWidth() / 4;
}

// A long value wraps (a folder after any "/") once it is wider than `widest` pixels; a short
// one keeps its line.
void WrapBeyond(QLabel* value, int widest) {
    value->setWordWrap(true);
    value->setMinimumWidth(
        std::min(value->fontMetrics().horizontalAdvance(value->text()) + 1, widest));
}

// The widest of `lines` in `font`, in pixels.
int WidestLine(const QFont& font, const QStringList& lines) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

} // namespace

PcStatusDialog::PcStatusDialog(const MachineSource& machine, FrameHost& frame)
    : FrameDialog(frame, "MACHTAB", tr("PC Status"), HelpTopic, QuorvaText::StatusPcStatus) {
    const PcStatusTexts texts = GatherPcStatus(machine, qVersion());

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    int row = 0;
    const auto addRow = [this, grid, &row](const QString& caption, const char* id,
                                           const std::string& value) {
        // The caption first, so that screen readers meet it before its value.
        auto* label = new QLabel(caption, this);
        auto* shown = new QLabel(Text(value), this);
        shown->setObjectName(id);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setBuddy(shown);
        grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(shown, row, 1, Qt::AlignLeft | Qt::AlignTop);
        ++row;
        return shown;
    };
    // Long names and folders wrap rather than stretch the dialog across the screen.
    const int widestValue = FromDialogUnits(this, 200);
    WrapBeyond(addRow(tr("Machine Type:"), "405", texts.MachineType), widestValue);
    addRow(tr("Standard Memory:"), "406", texts.StandardMemory);
    addRow(tr("Free Memory:"), "418", texts.FreeMemory);
    addRow(tr("Parallel Ports:"), "407", texts.ParallelPorts);
    addRow(tr("Serial Ports:"), "408", texts.SerialPorts);
    addRow(tr("Coprocessor:"), "416", texts.Coprocessor);
    addRow(tr("Game Port:"), "414", texts.GamePort);
    // The kernel and the toolkit stand where DOS and Windows stood; the mounted file systems
    // and the working folder where the drives did.
    addRow(tr("Kernel Version:"), "409", texts.KernelVersion);
    addRow(tr("Qt Version:"), "415", texts.ToolkitVersion);
    addRow(tr("Mounted File Systems:"), "410", texts.FileSystems);
    WrapBeyond(addRow(tr("Current Folder:"), "411", texts.CurrentFolder), widestValue);
    grid->setColumnStretch(1, 1);

    grid->addWidget(IconLabel(":/pictures/cont.svg", 32, tr("Computer"), this, "CONT"), 0, 2, 3, 1,
                    Qt::AlignRight | Qt::AlignTop);

    auto* path = new QLineEdit(Text(texts.Path), this);
    path->setObjectName("412");
    // Nothing reads it back: it shows the path and lets it be copied.
    path->setReadOnly(true);
    path->setCursorPosition(0);
    Colour(path, QColor(255, 0, 0));
    auto* pathLabel = new QLabel(tr("Current Path:"), this);
    pathLabel->setBuddy(path);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* disks = new QPlainTextEdit(this);
    disks->setObjectName("413");
    disks->setReadOnly(true);
    disks->setLineWrapMode(QPlainTextEdit::NoWrap);
    disks->setFont(fixed);
    disks->setPlainText(Text(texts.Disks.Text).chopped(texts.Disks.Text.empty() ? 0 : 1));
    Colour(disks, QColor(0, 0, 255));
    auto* heading = new QLabel(Text(texts.Disks.Heading), this);
    heading->setFont(fixed);
    heading->setBuddy(disks);
    // The heading's column names stand over the table's columns.
    heading->setIndent(disks->frameWidth() + static_cast<int>(disks->document()->documentMargin()));

    // As wide as the widest line, at least as wide as the dialog always was and at most most
    // of the screen; as high as four to eight lines.
    const QStringList lines = Text(texts.Disks.Heading + "\n" + texts.Disks.Text).split('\n');
    const int margins = 2 * heading->indent() + 2;
    int width = std::max(WidestLine(fixed, lines) + margins, FromDialogUnits(this, 275));
    if (const QScreen* screen = this->screen()) {
        width = std::min(width, screen->availableSize().width() * 4 / 5);
    }
    disks->setMinimumWidth(width);
    const int lineHeight = QFontMetrics(fixed).lineSpacing();
    const int shownLines = std::clamp(static_cast<int>(lines.size()) - 2, 4, 8);
    disks->setFixedHeight(shownLines * lineHeight + margins +
                          disks->horizontalScrollBar()->sizeHint().height());

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("1");
    ok->setDefault(true);
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName("998");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, &PcStatusDialog::showHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(help);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(pathLabel);
    layout->addWidget(path);
    layout->addSpacing(6);
    layout->addWidget(heading);
    layout->addWidget(disks);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}

} // namespace quorvane
