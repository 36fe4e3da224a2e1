#include "print/gui/PrintPreviewWindow.h"

#include "print/gui/PrinterPageDevice.h"

#include <QAction>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace quorvane {
namespace {

constexpr qreal ZoomStep = 1.25;

} // namespace

PrintPreviewWindow::PrintPreviewWindow(std::unique_ptr<QPrinter> printer, Printout printout,
                                       QWidget* parent)
    : QDialog(parent), m_printer(std::move(printer)), m_printout(std::move(printout)),
      m_preview(new QPrintPreviewWidget(m_printer.get(), this)), m_pageNumber(new QLabel(this)) {
    setObjectName("PREVIEW");
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);

    auto* bar = new QToolBar(this);
    bar->setObjectName("PreviewBar");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const QStyle* look = style();
    bar->addAction(addAction("First", QStringLiteral("&First"),
                             QKeySequence(Qt::CTRL | Qt::Key_Home),
                             look->standardIcon(QStyle::SP_MediaSkipBackward)));
    bar->addAction(addAction("Previous", QStringLiteral("&Previous"), QKeySequence(Qt::Key_PageUp),
                             look->standardIcon(QStyle::SP_ArrowBack)));
    m_pageNumber->setObjectName("PageNumber");
    m_pageNumber->setMinimumWidth(m_pageNumber->fontMetrics().horizontalAdvance("Page 888 of 888"));
    m_pageNumber->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageNumber);
    bar->addAction(addAction("Next", QStringLiteral("&Next"), QKeySequence(Qt::Key_PageDown),
                             look->standardIcon(QStyle::SP_ArrowForward)));
    bar->addAction(addAction("Last", QStringLiteral("&Last"), QKeySequence(Qt::CTRL | Qt::Key_End),
                             look->standardIcon(QStyle::SP_MediaSkipForward)));
    bar->addSeparator();
    bar->addAction(addAction("ZoomIn", QStringLiteral("Zoom &In"), QKeySequence::ZoomIn));
    bar->addAction(addAction("ZoomOut", QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut));
    bar->addAction(addAction("FitWidth", QStringLiteral("Fit &Width"), QKeySequence()));
    bar->addAction(addAction("FitPage", QStringLiteral("Fit P&age"), QKeySequence()));
    bar->addSeparator();
    bar->addAction(addAction("Print", QStringLiteral("P&rint..."), QKeySequence::Print,
                             QIcon::fromTheme(QStringLiteral("document-print"))));
    bar->addAction(addAction("Close", QStringLiteral("&Close"), QKeySequence()));

    const auto goTo = [this](auto page) {
        return [this, page] {
            m_preview->setCurrentPage(page());
            showPageNumber();
        };
    };
    connect(action("First"), &QAction::triggered, this, goTo([] { return 1; }));
    connect(action("Previous"), &QAction::triggered, this,
            goTo([this] { return m_preview->currentPage() - 1; }));
    connect(action("Next"), &QAction::triggered, this,
            goTo([this] { return m_preview->currentPage() + 1; }));
    connect(action("Last"), &QAction::triggered, this,
            goTo([this] { return m_preview->pageCount(); }));
    connect(action("ZoomIn"), &QAction::triggered, m_preview,
            [this] { m_preview->zoomIn(ZoomStep); });
    connect(action("ZoomOut"), &QAction::triggered, m_preview,
            [this] { m_preview->zoomOut(ZoomStep); });
    connect(action("FitWidth"), &QAction::triggered, m_preview, &QPrintPreviewWidget::fitToWidth);
    connect(action("FitPage"), &QAction::triggered, m_preview, &QPrintPreviewWidget::fitInView);
    connect(action("Print"), &QAction::triggered, this, [this] {
        accept();
        emit printRequested();
    });
    connect(action("Close"), &QAction::triggered, this, &QDialog::reject);

    m_preview->setObjectName("PreviewPages");
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewWindow::paint);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewWindow::showPageNumber);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_preview, 1);
    if (parent) {
        resize(parent->window()->size() * 9 / 10);
    } else {
        resize(800, 900);
    }
    // Draws the pages now, so their count is known before the window shows.
    m_preview->updatePreview();
    m_preview->fitToWidth();
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

QAction* PrintPreviewWindow::addAction(const QString& objectName, const QString& text,
                                       const QKeySequence& keys, const QIcon& icon) {
    auto* item = new QAction(icon, text, this);
    item->setObjectName(objectName);
    item->setShortcut(keys);
    QString tip = text;
    tip.remove(QLatin1Char('&'));
    item->setToolTip(keys.isEmpty() ? tip
                                    : QStringLiteral("%1 (%2)").arg(
                                          tip, keys.toString(QKeySequence::NativeText)));
    return item;
}

QAction* PrintPreviewWindow::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

int PrintPreviewWindow::pageCount() const {
    return m_preview->pageCount();
}

int PrintPreviewWindow::currentPage() const {
    return m_preview->currentPage();
}

void PrintPreviewWindow::paint(QPrinter* printer) {
    PrinterPageDevice device(*printer);
    const bool neverAborted = false;
    if (device.StartDocument(printer->docName().toStdString())) {
        m_outcome = m_printout(device, neverAborted);
    }
    showPageNumber();
}

void PrintPreviewWindow::showPageNumber() {
    const int count = m_preview->pageCount();
    const int page = m_preview->currentPage();
    m_pageNumber->setText(QStringLiteral("Page %1 of %2").arg(page).arg(count));
    action("First")->setEnabled(page > 1);
    action("Previous")->setEnabled(page > 1);
    action("Next")->setEnabled(page < count);
    action("Last")->setEnabled(page < count);
}

} // namespace quorvane
