#include "print/gui/PrinterPageDevice.h"

#include "print/TabbedText.h"

#include <QFontMetrics>
#include <QPrinter>

#include <algorithm>

namespace quorvane {
namespace {

// Draws the hatch lines of `style` across `area`, `spacing` dots apart: backward diagonals rise
// from left to right, forward ones fall. They are drawn as lines, not as a pattern brush, whose
// eight-dot cells Qt's PDF output keeps at the printer's own dots, far too fine to see.
void DrawHatch(QPainter& painter, const QRect& area, Hatch style, int spacing) {
    const bool rising = style == Hatch::BackwardDiagonal || style == Hatch::DiagonalCross;
    const bool falling = style == Hatch::ForwardDiagonal || style == Hatch::DiagonalCross;
    const int height = area.height();
    painter.save();
    painter.setClipRect(area);
    for (int x = area.left() - height; x <= area.right(); x += spacing) {
        if (rising) {
            painter.drawLine(x, area.bottom(), x + height, area.top());
        }
        if (falling) {
            painter.drawLine(x, area.top(), x + height, area.bottom());
        }
    }
    painter.restore();
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PrinterPageDevice::PrinterPageDevice(QPrinter& printer, DocumentSink* sink,
                                     std::function<void()> betweenPages)
    : m_printer(printer), m_sink(sink), m_betweenPages(std::move(betweenPages)) {}

PrinterPageDevice::PrinterPageDevice(std::unique_ptr<QPrinter> printer,
                                     std::unique_ptr<DocumentSink> sink,
                                     std::function<void()> betweenPages)
    : m_ownedPrinter(std::move(printer)), m_ownedSink(std::move(sink)), m_printer(*m_ownedPrinter),
      m_sink(m_ownedSink.get()), m_betweenPages(std::move(betweenPages)) {}

PrinterPageDevice::~PrinterPageDevice() {
    // A document left open (an exception on the way) is dropped, never sent half done.
    if (m_painter.isActive()) {
        AbortDocument();
    }
}

bool PrinterPageDevice::StartDocument(const std::string& name) {
    const QString documentName = QString::fromStdString(name);
    if (m_sink) {
        if (!m_sink->open(documentName)) {
            return false;
        }
        m_printer.setOutputFileName(m_sink->renderFile());
    }
    m_printer.setDocName(documentName);
    if (!m_painter.begin(&m_printer)) {
        if (m_sink) {
            m_sink->cancel();
        }
        return false;
    }
    return true;
}

int PrinterPageDevice::DotsPerInchX() const {
    return m_printer.logicalDpiX();
}

int PrinterPageDevice::DotsPerInchY() const {
    return m_printer.logicalDpiY();
}

int PrinterPageDevice::PageHeight() const {
    return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height();
}

ResolvedFace PrinterPageDevice::resolve(const std::string& face) {
    const QString name = QString::fromStdString(face);
    const auto found = m_faces.constFind(name);
    if (found != m_faces.constEnd()) {
        return *found;
    }
    return *m_faces.insert(name, ResolvePrinterFace(name));
}

FontMetrics PrinterPageDevice::SelectFont(const FontChoice& choice) {
    const ResolvedFace face = resolve(choice.Face);
    QFont font(face.Family);
    font.setPixelSize(std::max(1, choice.CharacterHeight));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(choice.Weight, 100, 900)));
    const QFontMetrics metrics(font, &m_printer);
    if (m_painter.isActive()) {
        m_painter.setFont(font);
    }
    m_ascent = metrics.ascent();
    m_aveCharWidth = metrics.averageCharWidth();

    FontMetrics result;
    result.Height = metrics.height();
    // A line gap below zero (some faces declare one) means no extra space.
    result.ExternalLeading = std::max(0, metrics.leading());
    result.AveCharWidth = m_aveCharWidth;
    result.Face = face.Family.toStdString();
    result.Substituted = face.Substituted;
    return result;
}

void PrinterPageDevice::TextLine(int y, std::string_view text, std::span<const int> tabStops) {
    beginPendingPages();
    const QFontMetrics metrics = m_painter.fontMetrics();
    const auto runs = TabbedRuns(
        text, tabStops, DefaultTabCharacters * m_aveCharWidth,
        [&metrics](std::string_view piece) { return metrics.horizontalAdvance(FromUtf8(piece)); });
    for (const TabbedRun& run : runs) {
        m_painter.drawText(QPoint(run.X, y + m_ascent), FromUtf8(run.Text));
    }
}

void PrinterPageDevice::Rectangle(int left, int top, int right, int bottom, const Brush& brush) {
    beginPendingPages();
    const QColor colour(QRgb(0xFF000000u | brush.Rgb));
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // A hairline as a 300-dpi printer draws its thinnest pen.
    const int hairline = std::max(1, m_printer.logicalDpiX() / 300);
    if (brush.Style == Hatch::Solid) {
        m_painter.fillRect(area, colour);
    } else {
        // Hatch lines as far apart as on a screen (8 pixels at 96 dpi), whatever the printer's
        // resolution; the spaces between them are white.
        m_painter.fillRect(area, Qt::white);
        m_painter.setPen(QPen(colour, hairline));
        DrawHatch(m_painter, area, brush.Style, std::max(1, m_printer.logicalDpiX() / 12));
    }
    m_painter.setPen(QPen(Qt::black, hairline));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(area);
}

int PrinterPageDevice::NewFrame() {
    ++m_pendingPages;
    if (m_betweenPages) {
        m_betweenPages();
    }
    return m_printer.printerState() == QPrinter::Error ? -1 : 0;
}

void PrinterPageDevice::beginPendingPages() {
    for (; m_pendingPages > 0; --m_pendingPages) {
        m_printer.newPage();
    }
}

bool PrinterPageDevice::EndDocument() {
    // The last ejection ended the last page; any ejected before it that stayed empty are
    // blank pages.
    for (; m_pendingPages > 1; --m_pendingPages) {
        m_printer.newPage();
    }
    m_pendingPages = 0;
    const bool written = m_painter.end() && m_printer.printerState() != QPrinter::Error;
    if (!m_sink) {
        return written;
    }
    if (!written) {
        m_sink->cancel();
        return false;
    }
    return m_sink->close();
}

void PrinterPageDevice::AbortDocument() {
    m_pendingPages = 0;
    m_painter.end();
    if (m_sink) {
        m_sink->cancel();
    }
}

} // namespace quorvane

namespace quorvane {

std::string PrinterPageDevice::FailureText() const {
    return m_sink ? m_sink->errorText().toStdString() : std::string();
}

} // namespace quorvane
