// The printer side of printing without a print server: the settings table between the loan's
// codes and Qt's printer, the printer font check, and the QPainter device on Qt's PDF printer.
#include "engine/LoanRecord.h"
#include "print/gui/FontFaces.h"
#include "print/gui/PrintTargets.h"
#include "print/gui/PrinterSettings.h"

#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace quorvane::test {
namespace {

class PrinterDeviceTest : public QObject {
    Q_OBJECT
  private slots:
    void codesMapToQtAndBack();
    void unknownCodesLeaveThePrintersOwnSettings();
    void jobOptionsCarryCopiesPaperAndTray();
    void settingsTravelWithTheLoanUntouched();
    void metricTwinsCountAsTheFaceOthersDoNot();
    void ejectedPagesBeginOnlyWhenDrawnOn();
    void anAbortedDocumentLeavesTheFileAsItWas();
    void hatchesAreLinesAsFarApartAsOnAScreen();
};

// The number of pages of a PDF file written by Qt.
int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return static_cast<int>(QString::fromLatin1(file.readAll())
                                .count(QRegularExpression(QStringLiteral("/Type /Page\\b(?!s)"))));
}

void PrinterDeviceTest::codesMapToQtAndBack() {
    const struct {
        int Code;
        QPageSize::PageSizeId Size;
    } sizes[] = {{1, QPageSize::Letter}, {5, QPageSize::Legal}, {7, QPageSize::ExecutiveStandard},
                 {8, QPageSize::A3},     {9, QPageSize::A4},    {11, QPageSize::A5},
                 {20, QPageSize::Comm10E}, {27, QPageSize::EnvelopeDL}};
    for (const auto& row : sizes) {
        QCOMPARE(PageSizeForCode(row.Code)->id(), row.Size);
        QCOMPARE(CodeForPageSize(QPageSize(row.Size)), std::optional<int>(row.Code));
    }
    QCOMPARE(OrientationForCode(1), std::optional(QPageLayout::Portrait));
    QCOMPARE(OrientationForCode(2), std::optional(QPageLayout::Landscape));
    QCOMPARE(CodeForOrientation(QPageLayout::Landscape), std::optional(2));
    QCOMPARE(PaperSourceForCode(4), std::optional(QPrinter::Manual));
    QCOMPARE(CodeForPaperSource(QPrinter::Lower), std::optional(2));
    QCOMPARE(CodeForPaperSource(QPrinter::Cassette), std::optional(14));
    QCOMPARE(CopiesForCode(3), std::optional(3));
    // A size of the user's own has no code (Windows numbers it 256, which names no size).
    QVERIFY(!CodeForPageSize(QPageSize(QSizeF(100, 150), QPageSize::Millimeter)));
    // A queue's trays by their PPD choices; its usual tray and unknown trays have no code.
    QCOMPARE(CodeForInputSlot("Manual"), std::optional(4));
    QCOMPARE(CodeForInputSlot("LargeCapacity"), std::optional(11));
    QVERIFY(!CodeForInputSlot("Upper"));
    QVERIFY(!CodeForInputSlot(""));
}

void PrinterDeviceTest::unknownCodesLeaveThePrintersOwnSettings() {
    // Windows paper numbers end at 118.
    for (const int code : {0, -3, 119, 999, 32767}) {
        QVERIFY(!PageSizeForCode(code));
        QVERIFY(!OrientationForCode(code));
        QVERIFY(!PaperSourceForCode(code));
    }
    QVERIFY(!CopiesForCode(0));
    QVERIFY(!CopiesForCode(10000));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::B5));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setCopyCount(2);
    ApplyPrinterSettings({7, 999, 12, 1, 0}, printer);
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::B5);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.copyCount(), 2);

    ApplyPrinterSettings({1, 9, 2, 1, 4}, printer);
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(printer.paperSource(), QPrinter::Lower);
    QCOMPARE(printer.copyCount(), 4);
}

void PrinterDeviceTest::jobOptionsCarryCopiesPaperAndTray() {
    using Options = CupsDocumentSink::Options;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const PrinterSettings a4Manual{1, 9, 4, 1, 3};
    ApplyPrinterSettings(a4Manual, printer);
    QCOMPARE(CupsOptionsFor(a4Manual, printer),
             (Options{{"media", "A4"}, {"copies", "3"}, {"InputSlot", "Manual"}}));
    // One copy and the usual tray are the printer's defaults: nothing to ask for.
    const PrinterSettings letter{1, 1, 1, 1, 1};
    ApplyPrinterSettings(letter, printer);
    QCOMPARE(CupsOptionsFor(letter, printer), (Options{{"media", "Letter"}}));
}

void PrinterDeviceTest::settingsTravelWithTheLoanUntouched() {
    LoanRecord loan;
    loan.Orientation = 2;
    loan.PaperSize = 77;
    loan.DefaultSource = 15;
    loan.TruetypeOption = 3;
    loan.Copies = 0;
    LoanRecord back;
    PrinterSettings::Of(loan).storeIn(back);
    QCOMPARE(back.Orientation, 2);
    QCOMPARE(back.PaperSize, 77);
    QCOMPARE(back.DefaultSource, 15);
    QCOMPARE(back.TruetypeOption, 3);
    QCOMPARE(back.Copies, 0);
}

void PrinterDeviceTest::metricTwinsCountAsTheFaceOthersDoNot() {
    const ResolvedFace installed = ResolvePrinterFace("DejaVu Sans");
    QCOMPARE(installed.Family, QString("DejaVu Sans"));
    QVERIFY(!installed.Substituted);
    const ResolvedFace missing = ResolvePrinterFace("No Such Face Anywhere");
    QVERIFY(missing.Substituted);
    QVERIFY(!missing.Family.isEmpty());
    QVERIFY(missing.Family != "No Such Face Anywhere");
    if (QFontDatabase::hasFamily("Liberation Sans")) {
        // fonts-liberation's Liberation Sans measures exactly as Arial does.
        const ResolvedFace arial = ResolvePrinterFace("Arial");
        QVERIFY(!arial.Substituted);
        QCOMPARE(arial.Family, QString("Liberation Sans"));
    }
}

void PrinterDeviceTest::ejectedPagesBeginOnlyWhenDrawnOn() {
    QTemporaryDir folder;
    const QString path = folder.filePath("pages.pdf");
    const auto device = OpenPdfFileDevice(path, {});
    QVERIFY(device->StartDocument("Pages"));
    QCOMPARE(device->DotsPerInchX(), 1200);
    QCOMPARE(device->DotsPerInchY(), 1200);
    // Letter less Qt's 10-point margins: 772 points, in whole dots.
    QCOMPARE(device->PageHeight(), 772 * 1200 / 72);
    FontChoice font;
    font.Face = "DejaVu Sans";
    font.CharacterHeight = 167;
    const FontMetrics metrics = device->SelectFont(font);
    QVERIFY(metrics.Height >= 167 && metrics.Height < 250);
    QVERIFY(metrics.AveCharWidth > 0);
    QVERIFY(metrics.ExternalLeading >= 0);
    const int tabs[] = {600, 1200};
    device->TextLine(200, "one\ttwo\tthree", tabs);
    QCOMPARE(device->NewFrame(), 0);
    // An ejected page with nothing on it still counts; the last ejection adds no page.
    QCOMPARE(device->NewFrame(), 0);
    device->TextLine(200, "three", {});
    QCOMPARE(device->NewFrame(), 0);
    QVERIFY(device->EndDocument());
    QCOMPARE(PdfPageCount(path), 3);
}

void PrinterDeviceTest::anAbortedDocumentLeavesTheFileAsItWas() {
    QTemporaryDir folder;
    const QString path = folder.filePath("kept.pdf");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    const auto device = OpenPdfFileDevice(path, {});
    QVERIFY(device->StartDocument("Aborted"));
    device->TextLine(100, "page one", {});
    device->NewFrame();
    device->AbortDocument();
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the old file"));
}

// The grey levels of row `row` of a PDF's first page rendered at 300 dots per inch by pdftoppm
// (poppler-utils), or nothing when it cannot be rendered.
QList<int> RenderedRow(const QString& path, double row) {
    QProcess render;
    render.start("pdftoppm", {"-r", "300", "-gray", "-f", "1", "-l", "1", path});
    if (!render.waitForFinished(30000) || render.exitCode() != 0) {
        return {};
    }
    // A binary PGM: "P5", width, height and maximum, each after white space, then the pixels.
    const QByteArray image = render.readAllStandardOutput();
    const QList<QByteArray> header = image.left(64).simplified().split(' ');
    if (header.size() < 4 || header[0] != "P5") {
        return {};
    }
    const int width = header[1].toInt();
    const int height = header[2].toInt();
    const qsizetype start = image.size() - qsizetype(width) * height;
    const qsizetype offset = start + qsizetype(width) * int(row * height);
    QList<int> grey;
    for (int x = 0; x < width; ++x) {
        grey << static_cast<unsigned char>(image[offset + x]);
    }
    return grey;
}

// The number of dark runs in `grey` between its first and last dark runs (the outline).
int DarkRunsInside(const QList<int>& grey) {
    const auto dark = [&grey](qsizetype x) { return grey[x] < 160; };
    qsizetype first = 0;
    qsizetype last = grey.size() - 1;
    while (first < grey.size() && !dark(first)) {
        ++first;
    }
    while (last > first && !dark(last)) {
        --last;
    }
    // Past the outline on either side.
    while (first < last && dark(first)) {
        ++first;
    }
    while (last > first && dark(last)) {
        --last;
    }
    int runs = 0;
    for (qsizetype x = first; x <= last; ++x) {
        runs += dark(x) && !dark(x - 1) ? 1 : 0;
    }
    return runs;
}

void PrinterDeviceTest::hatchesAreLinesAsFarApartAsOnAScreen() {
    QTemporaryDir folder;
    struct Case {
        Brush Fill;
        int Fewest, Most; // dark runs across one inch: a line every twelfth of an inch
    };
    const Case cases[] = {{HatchBrush(Hatch::BackwardDiagonal), 10, 14},
                          {HatchBrush(Hatch::ForwardDiagonal), 10, 14},
                          {LightGrayBrush, 0, 0}};
    for (const Case& c : cases) {
        const QString path = folder.filePath("hatch.pdf");
        const auto device = OpenPdfFileDevice(path, {});
        QVERIFY(device->StartDocument("Hatch"));
        // One inch wide, the printable area's height.
        const int dpi = device->DotsPerInchX();
        device->Rectangle(dpi, 0, 2 * dpi, device->PageHeight(), c.Fill);
        QCOMPARE(device->NewFrame(), 0);
        QVERIFY(device->EndDocument());
        const QList<int> row = RenderedRow(path, 0.5);
        if (row.isEmpty()) {
            QSKIP("pdftoppm (Debian package poppler-utils) could not render the page");
        }
        const int runs = DarkRunsInside(row);
        QVERIFY2(runs >= c.Fewest && runs <= c.Most, qPrintable(QString::number(runs)));
    }
}

} // namespace
} // namespace quorvane::test

QTEST_MAIN(quorvane::test::PrinterDeviceTest)
#include "PrinterDeviceTest.moc"
