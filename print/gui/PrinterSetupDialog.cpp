/*
 * Lists the installed printers and lets the user choose one for the print jobs, run driver setup
 * on its queue, or pick the printer font. The constructor reads the printers once under a wait
 * cursor, fills the list and selects the current printer. It then hands the reader and that
 * snapshot to a PrinterWatcher, whose printersChanged signal refills the list and keeps the
 * selection while its device remains. Setup and Fonts pause the watcher while their modal dialogs
 * run. exec never shows an empty list.
 */
#include "print/gui/PrinterSetupDialog.h"

#include "engine/LoanRecord.h"
#include "print/gui/DriverSetup.h"
#include "print/gui/PrintJobs.h"
#include "print/gui/PrinterFontDialog.h"
#include "print/gui/PrinterWatcher.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/MessageBox.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvane {
namespace {

// Each item carries its line's device under this role. The dialog's own lookups go through m_lines
// by row instead.
constexpr int DeviceRole = Qt::UserRole;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Pixels from dialog units of `widget`'s font: a horizontal unit is a quarter of the average
// character width, a vertical one an eighth of the character height.
int DialogUnitsX(const QWidget& widget, int units) {
    // For example, with an average width of 7 pixels, 122 units give 122*7/4 = 213 pixels after
    // integer division.
    return units * widget.fontMetrics().averageCharWidth() / 4;
}
int DialogUnitsY(const QWidget& widget, int units) {
    // For example, with a 16-pixel character height, 59 units give 59*16/8 = 118 pixels.
    return units * widget.fontMetrics().height() / 8;
}

QPushButton* Button(const QString& text, const char* id) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(id));
    return button;
}

// What a setup that could not open the queue tells the user.
QString SetupProblem(DriverSetupResult result) {
    switch (result) {
    case DriverSetupResult::DriverNotFound:
        return QStringLiteral("Cannot find printer driver.");
    case DriverSetupResult::InvalidDriver:
        return QStringLiteral("Invalid printer driver.");
    case DriverSetupResult::OutOfMemory:
        return QStringLiteral("Insufficient memory.");
    case DriverSetupResult::Done:
        break;
    }
    // Done gives an empty text, which setup() treats as nothing to report.
    return {};
}

// Restores the override cursor when the scope ends, even if the read throws. Copying is deleted so
// each set is restored once.
class WaitCursor final {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

PrinterSetupDialog::PrinterSetupDialog(LoanRecord& loan, PrintJobs& jobs, FrameHost& frame,
                                       Reader read, int watchInterval)
    : FrameDialog(frame, "PRINTERSETUP", tr("Printer setup"), HelpTopic,
                  QuorvaText::StatusPrinterSetup),
      m_loan(loan), m_jobs(jobs), m_list(new QListWidget), m_ok(Button(tr("OK"), "1")),
      m_setup(Button(tr("&Setup"), "452")) {
    // A null reader falls back to ReadInstalledPrinters. The same reader later goes to the
    // watcher, so both read the printers alike.
    if (!read) {
        read = ReadInstalledPrinters;
    }
    m_list->setObjectName(QStringLiteral("451"));
    m_list->setAccessibleName(tr("Printer"));
    auto* printers = new QGroupBox(tr("&Printer"));
    printers->setObjectName(QStringLiteral("455"));
    auto* listColumn = new QVBoxLayout(printers);
    listColumn->addWidget(m_list);

    auto* fontsButton = Button(tr("&Fonts"), "326");
    auto* setupRow = new QHBoxLayout;
    setupRow->addStretch();
    setupRow->addWidget(m_setup);
    setupRow->addStretch();
    setupRow->addWidget(fontsButton);
    setupRow->addStretch();

    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("453"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);

    auto* cancel = Button(tr("Cancel"), "2");
    auto* help = Button(tr("Help"), "998");
    m_ok->setDefault(true);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(m_ok);
    buttonColumn->addWidget(cancel);
    buttonColumn->addStretch();
    buttonColumn->addWidget(help);

    auto* layout = new QGridLayout(this);
    layout->addWidget(printers, 0, 0);
    layout->addLayout(setupRow, 1, 0);
    layout->addWidget(divider, 0, 1, 2, 1);
    layout->addLayout(buttonColumn, 0, 2, 2, 1);
    // The dialog takes its layout's size and cannot be resized by hand. A refill that changes the
    // list's minimum width resizes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &PrinterSetupDialog::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &PrinterSetupDialog::showHelp);
    connect(m_setup, &QPushButton::clicked, this, &PrinterSetupDialog::setup);
    connect(fontsButton, &QPushButton::clicked, this, &PrinterSetupDialog::fonts);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &PrinterSetupDialog::choose);

    InstalledPrinters installed;
    {
        WaitCursor wait;
        // The inner scope limits the wait cursor to the read itself.
        installed = read();
    }
    fill(installed);
    selectCurrentPrinter(installed.DefaultQueue);
    m_list->setFocus();

    // The watcher takes the reader and the snapshot now shown, so `read` and `installed` must not
    // be used after this line. A non-positive watchInterval falls back to the watcher's Interval.
    m_watcher = new PrinterWatcher(std::move(read), std::move(installed), this,
                                   watchInterval > 0 ? watchInterval : PrinterWatcher::Interval);
    connect(m_watcher, &PrinterWatcher::printersChanged, this,
            &PrinterSetupDialog::printersChanged);
}

PrinterSetupDialog::~PrinterSetupDialog() {
    // Cuts the watcher's connections to this dialog first, so no printersChanged reaches it while
    // it is being torn down.
    m_watcher->disconnect(this);
}

int PrinterSetupDialog::exec() {
    if (m_lines.empty()) {
        // With no printers, reportNoPrinters shows its message and rejects, so the dialog never
        // opens and result() gives Rejected.
        reportNoPrinters();
        return result();
    }
    return FrameDialog::exec();
}

QString PrinterSetupDialog::selectedDevice() const {
    const PrinterLine* line = selectedLine();
    return line ? Text(line->Device) : QString();
}

// The list's current line: Ctrl+click can clear the highlight of the only selected line, and OK
// still means that line.
const PrinterLine* PrinterSetupDialog::selectedLine() const {
    // Rows match m_lines indices because fill adds one item per line, in order.
    const int row = m_list->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= m_lines.size()) {
        return nullptr;
    }
    return &m_lines[static_cast<std::size_t>(row)];
}

void PrinterSetupDialog::fill(const InstalledPrinters& installed) {
    m_lines = PrinterLines(installed.Printers);
    m_list->clear();
    int widest = 0;
    for (const PrinterLine& line : m_lines) {
        auto* item = new QListWidgetItem(Text(line.Shown), m_list);
        item->setData(DeviceRole, Text(line.Device));
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(item->text()));
    }
    // Wide enough for the longest line, within reason: a longer one scrolls.
    int width =
        std::max(DialogUnitsX(*this, 122), widest + 2 * m_list->frameWidth() + 8 +
                                               m_list->verticalScrollBar()->sizeHint().width());
    // The screen can be null before the dialog is placed; then no cap applies. On a 1920-pixel
    // screen the cap is 1152.
    if (const QScreen* shown = screen()) {
        width = std::min(width, shown->availableSize().width() * 3 / 5);
    }
    m_list->setMinimumWidth(width);
    m_list->setMinimumHeight(DialogUnitsY(*this, 59));
}

void PrinterSetupDialog::selectCurrentPrinter(const QString& defaultQueue) {
    if (m_lines.empty()) {
        return;
    }
    // A printer already chosen in the print jobs wins; otherwise the line of the system's default
    // queue is used.
    const std::string current = m_jobs.printerChosen()
                                    ? m_jobs.chosenDevice().toStdString()
                                    : DeviceOfQueue(m_lines, defaultQueue.toStdString());
    m_list->setCurrentRow(static_cast<int>(CurrentLine(m_lines, current)));
}

void PrinterSetupDialog::printersChanged(const InstalledPrinters& installed) {
    // Read before fill, because clearing the list drops its current row.
    const QString selected = selectedDevice();
    fill(installed);
    if (m_lines.empty()) {
        reportNoPrinters();
        return;
    }
    // The device is matched rather than the row, since a refill can move lines.
    const auto still = std::find_if(m_lines.begin(), m_lines.end(), [&selected](const auto& line) {
        return Text(line.Device) == selected;
    });
    if (still != m_lines.end()) {
        m_list->setCurrentRow(static_cast<int>(still - m_lines.begin()));
    } else {
        // When the selected device has gone, the selection falls back as it does at opening.
        selectCurrentPrinter(installed.DefaultQueue);
    }
}

void PrinterSetupDialog::reportNoPrinters() {
    // Before the dialog shows, the box stands over the frame.
    MessageBox::Show(isVisible() ? this : parentWidget(), QStringLiteral("No printers installed."),
                     QString(), MbIconExclamation);
    reject();
}

void PrinterSetupDialog::choose() {
    // With no current line, OK does nothing and the dialog stays open.
    if (const PrinterLine* line = selectedLine()) {
        m_jobs.choosePrinter(Text(line->Queue), Text(line->Device));
        accept();
    }
}

void PrinterSetupDialog::setup() {
    if (const PrinterLine* line = selectedLine()) {
        // Paused so the list is not refilled under the modal driver dialog, where a refill would
        // replace m_lines while `line` still points into it.
        m_watcher->setPaused(true);
        const QString problem = SetupProblem(ShowDriverSetup(this, Text(line->Queue), m_loan));
        m_watcher->setPaused(false);
        if (!problem.isEmpty()) {
            MessageBox::Show(this, problem, QString(), MbIconExclamation);
        }
    }
    // Runs even when no line was current, because the click itself moved the default button.
    restoreButtons();
}

void PrinterSetupDialog::fonts() {
    m_watcher->setPaused(true);
    SelectPrinterFont(this, m_loan);
    m_watcher->setPaused(false);
    restoreButtons();
}

void PrinterSetupDialog::restoreButtons() {
    // Clicking Setup or Fonts can make that button the default. Restoring OK and the list's focus
    // keeps Enter choosing the printer.
    m_ok->setDefault(true);
    m_setup->setDefault(false);
    m_list->setFocus();
}

void RunPrinterSetup(LoanRecord& loan, PrintJobs& jobs, FrameHost& frame) {
    // Uses the default reader and watch interval. The result is not needed because choose records
    // the printer in `jobs`.
    PrinterSetupDialog dialog(loan, jobs, frame);
    dialog.exec();
}

} // namespace quorvane
