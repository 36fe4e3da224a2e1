#include "print/gui/DriverSetup.h"

#include "engine/LoanRecord.h"
#include "engine/TextFormat.h"
#include "print/gui/PrintTargets.h"
#include "print/gui/PrinterSettings.h"
#include "print/gui/QueuePaperSources.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>

#include <functional>
#include <new>

namespace quorvane {
namespace {

constexpr int UsualTray = 1;
constexpr int MaxCopies = 9999;

// The paper sources to offer: the printer's usual tray, each tray of the queue that loan files
// have a code for, and the loan's own source when the queue has no such tray (so that OK alone
// does not change it).
void FillSources(QComboBox& box, const QString& queue, int loanSource) {
    box.addItem(QObject::tr("Printer's usual tray"), UsualTray);
    for (const QueuePaperSource& source : QueuePaperSources(queue)) {
        const auto code = CodeForInputSlot(source.Choice);
        if (code && *code != UsualTray && box.findData(*code) < 0) {
            box.addItem(source.Text, *code);
        }
    }
    if (box.findData(loanSource) < 0) {
        const auto slot = InputSlotForCode(loanSource);
        box.addItem(slot ? QString::fromLatin1(*slot)
                         : QObject::tr("Paper source %1").arg(loanSource),
                    loanSource);
    }
    box.setCurrentIndex(box.findData(loanSource));
}

// Qt's page setup offers margins (with their unit) and pages per sheet, which loans do not keep
// (the printouts lay their pages out themselves): those are hidden, and the paper source and
// copies take their place. Should Qt's dialog ever be built differently, the two show below it.
void AddLoanSettings(QPageSetupDialog& dialog, QWidget* loanSettings) {
    for (const char* unkept : {"groupBox", "pagesPerSheetButtonGroup", "unitCombo"}) {
        if (auto* part = dialog.findChild<QWidget*>(QString::fromLatin1(unkept))) {
            part->hide();
        }
    }
    auto* page = dialog.findChild<QWidget*>(QStringLiteral("QPageSetupWidget"));
    if (auto* grid = page ? qobject_cast<QGridLayout*>(page->layout()) : nullptr) {
        grid->addWidget(loanSettings, 3, 0);
    } else if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout())) {
        box->insertWidget(box->count() - 1, loanSettings);
    } else {
        dialog.layout()->addWidget(loanSettings);
    }
}

// Qt's page setup looks for the printer's paper in its list by name, and a PPD names its sizes
// its own way ("US Letter"), sometimes one size under several names ("ANSI A" is Letter too):
// the paper is found by its key ("Letter") instead, or else by its size.
void ShowPrinterPaper(QPageSetupDialog& dialog, const QPageSize& paper) {
    auto* sizes = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    if (!sizes) {
        return;
    }
    const auto find = [sizes](const std::function<bool(const QPageSize&)>& matches) {
        for (int i = 0; i < sizes->count(); ++i) {
            const QVariant size = sizes->itemData(i);
            if (size.canConvert<QPageSize>() && matches(qvariant_cast<QPageSize>(size))) {
                return i;
            }
        }
        return -1;
    };
    int line = find([&paper](const QPageSize& size) { return size.key() == paper.key(); });
    if (line < 0) {
        line = find([&paper](const QPageSize& size) { return size.isEquivalentTo(paper); });
    }
    if (line >= 0) {
        sizes->setCurrentIndex(line);
    }
}

QString PaperName(int code) {
    const auto size = PageSizeForCode(code);
    return size ? size->name() : QString::number(code);
}

DriverSetupResult RunSetup(QWidget* owner, const QString& queue, LoanRecord& loan) {
    if (queue.isEmpty() || QPrinterInfo::printerInfo(queue).isNull()) {
        return DriverSetupResult::DriverNotFound;
    }
    const PrinterSettings settings = PrinterSettings::Of(loan);
    const std::unique_ptr<QPrinter> printer = MakePrinter(queue, settings);
    if (printer->outputFormat() != QPrinter::NativeFormat || !printer->isValid()) {
        return DriverSetupResult::InvalidDriver;
    }

    QPageSetupDialog dialog(printer.get(), owner);
    dialog.setObjectName(QStringLiteral("DRIVERSETUP"));
    dialog.setWindowTitle(QObject::tr("Setup of %1").arg(queue));
    auto* feed = new QGroupBox(QObject::tr("Paper feed"));
    auto* source = new QComboBox;
    source->setObjectName(QStringLiteral("PaperSource"));
    FillSources(*source, queue, settings.DefaultSource);
    auto* copies = new QSpinBox;
    copies->setObjectName(QStringLiteral("Copies"));
    copies->setRange(1, MaxCopies);
    copies->setValue(CopiesForCode(settings.Copies).value_or(1));
    auto* form = new QFormLayout(feed);
    form->addRow(QObject::tr("Paper &source:"), source);
    form->addRow(QObject::tr("&Copies:"), copies);
    AddLoanSettings(dialog, feed);
    ShowPrinterPaper(
        dialog, PageSizeForCode(settings.PaperSize).value_or(printer->pageLayout().pageSize()));

    if (dialog.exec() != QDialog::Accepted) {
        return DriverSetupResult::Done;
    }
    PrinterSettings chosen = settings;
    chosen.Orientation =
        CodeForOrientation(printer->pageLayout().orientation()).value_or(settings.Orientation);
    const QPageSize size = printer->pageLayout().pageSize();
    if (const auto code = CodeForPageSize(size)) {
        chosen.PaperSize = *code;
    } else {
        MessageBox::Show(
            owner,
            QString::fromStdString(Format(QuorvaStringOrEmpty(QuorvaText::PaperSizeWithoutCode),
                                          size.name().toUtf8().constData(),
                                          PaperName(settings.PaperSize).toUtf8().constData())),
            QString(), MbIconExclamation);
    }
    chosen.DefaultSource = source->currentData().toInt();
    chosen.Copies = copies->value();
    chosen.storeIn(loan);
    loan.Modified = true;
    return DriverSetupResult::Done;
}

} // namespace

DriverSetupResult ShowDriverSetup(QWidget* owner, const QString& queue, LoanRecord& loan) {
    try {
        return RunSetup(owner, queue, loan);
    } catch (const std::bad_alloc&) {
        return DriverSetupResult::OutOfMemory;
    }
}

} // namespace quorvane
