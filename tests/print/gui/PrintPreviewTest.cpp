// The print preview shows the printout's own pages: as many as printing gives, with page
// navigation, zoom, and a Print button that hands over to the print job.
#include "engine/LoanRecord.h"
#include "print/Printout.h"
#include "print/gui/PrintPreviewWindow.h"
#include "print/gui/PrintTargets.h"

#include <QAction>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace quorvane::test {
namespace {

class PrintPreviewTest : public QObject {
    Q_OBJECT
  private slots:
    void showsAsManyPagesAsThePrintout();
    void navigatesZoomsAndHandsOverToPrint();
};

// The pages the same printout takes on a PDF printer with the same settings.
int PrintedPages(const LoanRecord& loan) {
    // The temporary folder, and the PDF in it, is removed when this function returns, after Run
    // has counted the pages. A return of -1 fails the caller's check for more than one page.
    QTemporaryDir folder;
    const auto device =
        OpenPdfFileDevice(folder.filePath("schedule.pdf"), PrinterSettings::Of(loan));
    if (!device->StartDocument("Amortization")) {
        return -1;
    }
    // Passed to Run as the abort flag; it stays false, so the printout runs to its end.
    const bool noAbort = false;
    return PrepareSchedulePrintout(loan).Run(*device, noAbort).Pages;
}

void PrintPreviewTest::showsAsManyPagesAsThePrintout() {
    // Letter and A4 (codes 1 and 9), each in portrait and landscape (codes 1 and 2). For every
    // combination, the preview must lay out exactly the pages that a real PDF job with the same
    // settings gives.
    for (const int paper : {1, 9}) {
        for (const int orientation : {1, 2}) {
            LoanRecord loan;
            loan.PaperSize = paper;
            loan.Orientation = orientation;
            const PrinterSettings settings = PrinterSettings::Of(loan);
            PrintPreviewWindow preview(MakePrinter(QString(), settings),
                                       PrepareSchedulePrintout(loan).Run, nullptr);
            const int printed = PrintedPages(loan);
            QVERIFY(printed > 1);
            QCOMPARE(preview.pageCount(), printed);
            QCOMPARE(preview.outcome().Pages, printed);
            QCOMPARE(preview.outcome().End, PrintEnd::Ended);
        }
    }
    // The default loan on Letter paper: three reporting years a page.
    LoanRecord loan;
    PrintPreviewWindow preview(MakePrinter(QString(), PrinterSettings::Of(loan)),
                               PrepareSchedulePrintout(loan).Run, nullptr);
    // Ten pages follows from the default loan's length at three reporting years a page on Letter.
    QCOMPARE(preview.pageCount(), 10);
}

void PrintPreviewTest::navigatesZoomsAndHandsOverToPrint() {
    LoanRecord loan;
    PrintPreviewWindow preview(MakePrinter(QString(), PrinterSettings::Of(loan)),
                               PrepareSchedulePrintout(loan).Run, nullptr);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* number = preview.findChild<QLabel*>("PageNumber");
    QCOMPARE(preview.currentPage(), 1);
    QCOMPARE(number->text(), QString("Page 1 of 10"));
    // Previous is disabled on the first page and Next on the last; PageUp moves back one page, as
    // Previous does.
    QVERIFY(!preview.action("Previous")->isEnabled());
    preview.action("Next")->trigger();
    QCOMPARE(preview.currentPage(), 2);
    QCOMPARE(number->text(), QString("Page 2 of 10"));
    preview.action("Last")->trigger();
    QCOMPARE(preview.currentPage(), 10);
    QVERIFY(!preview.action("Next")->isEnabled());
    QTest::keyClick(&preview, Qt::Key_PageUp);
    QCOMPARE(preview.currentPage(), 9);
    preview.action("First")->trigger();
    QCOMPARE(preview.currentPage(), 1);

    const qreal zoom = preview.preview()->zoomFactor();
    preview.action("ZoomIn")->trigger();
    QVERIFY(preview.preview()->zoomFactor() > zoom);
    // One step in and two steps out must leave the zoom below where it started.
    preview.action("ZoomOut")->trigger();
    preview.action("ZoomOut")->trigger();
    QVERIFY(preview.preview()->zoomFactor() < zoom);

    // Print must emit printRequested exactly once and close the preview, handing the job over
    // instead of printing from the preview.
    QSignalSpy print(&preview, &PrintPreviewWindow::printRequested);
    preview.action("Print")->trigger();
    QCOMPARE(print.count(), 1);
    QVERIFY(!preview.isVisible());
}

} // namespace
} // namespace quorvane::test

// QTEST_MAIN provides the QApplication that the preview window and its printer need.
QTEST_MAIN(quorvane::test::PrintPreviewTest)
#include "PrintPreviewTest.moc"
