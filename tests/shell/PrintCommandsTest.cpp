// File > Print and File > Print Preview in the frame, with no print server to reach (the test
// points CUPS_SERVER at a socket that does not exist): Print says there is no printer and does
// nothing else; the preview still shows the pages, on the loan's paper.
#include "print/gui/PrintPreviewWindow.h"
#include "shell/gui/StatusLine.h"
#include "tests/shell/PrintingProgram.h"

#include <QApplication>
#include <QMdiArea>

using namespace quorvane;
using namespace quorvane::test;

class PrintCommandsTest final : public QObject {
    Q_OBJECT
  private slots:
    void withoutAPrinterPrintSaysSoAndNothingElse();
    void previewShowsThePagesAndCanPrint();
    void aLoanThatCannotBeScheduledIsNotPrinted();
};

void PrintCommandsTest::withoutAPrinterPrintSaysSoAndNothingElse() {
    PrintingProgram f;
    QVERIFY(f.frame->isCommandEnabled(CmdPrint));
    QVERIFY(f.frame->isCommandEnabled(CmdPrintPreview));
    const QString status = f.frame->statusLine()->text();
    BoxAnswerer boxes({QMessageBox::Ok});
    QVERIFY(f.frame->runCommand(CmdPrint));
    QCOMPARE(boxes.Texts, QStringList{"Can not print amortization"});
    QCOMPARE(boxes.Captions, QStringList{"PRINT"});
    QCOMPARE(boxes.Icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
    QVERIFY(f.frame->isEnabled());
    QCOMPARE(f.frame->statusLine()->text(), status);
    QVERIFY(f.frame->mdiArea()->subWindowList().isEmpty());
    QVERIFY(!f.jobs->jobRunning());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!f.loan.Modified);
}

void PrintCommandsTest::previewShowsThePagesAndCanPrint() {
    PrintingProgram f;
    int pages = 0;
    QString title;
    // Looks at the preview once it is up, then presses its Print button.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
        QVERIFY(preview);
        pages = preview->pageCount();
        title = preview->windowTitle();
        preview->action("Print")->trigger();
    });
    BoxAnswerer boxes({QMessageBox::Ok});
    QVERIFY(f.frame->runCommand(CmdPrintPreview));
    QCOMPARE(pages, 10);
    QCOMPARE(title, QString("Print Preview"));
    // Print from the preview is File > Print: here, with no printer, its message.
    QCOMPARE(boxes.Texts, QStringList{"Can not print amortization"});
}

void PrintCommandsTest::aLoanThatCannotBeScheduledIsNotPrinted() {
    PrintingProgram f;
    f.loan.NumPay = 5;
    BoxAnswerer boxes({QMessageBox::Ok});
    QVERIFY(f.frame->runCommand(CmdPrint));
    QVERIFY(f.frame->runCommand(CmdPrintPreview));
    QCOMPARE(boxes.Texts.size(), 2);
    QVERIFY(!boxes.Texts[0].isEmpty());
    QCOMPARE(boxes.Texts[1], boxes.Texts[0]);
    QCOMPARE(boxes.Captions, (QStringList{"PRINT", "PRINT"}));
}

QTEST_MAIN(PrintCommandsTest)
#include "PrintCommandsTest.moc"
