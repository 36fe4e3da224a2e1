// The page device of real printouts: a QPainter on a QPrinter. Fonts are measured on the
// printer, positions come from its resolution and the printable area of its page (the page
// less Qt's margins, which are never narrower than what the printer cannot print on). The
// printer writes a PDF file that a DocumentSink hands on when the document ends; the print
// preview passes its own printer and no sink.
#pragma once

#include "print/PageDevice.h"
#include "print/gui/DocumentSink.h"
#include "print/gui/FontFaces.h"

#include <QFont>
#include <QHash>
#include <QPainter>

#include <functional>
#include <memory>

class QPrinter;

namespace quorvane {

class PrinterPageDevice final : public PageDevice {
  public:
    // `betweenPages` runs while each page is ejected: the job lets the user interface breathe
    // there. `sink`, when given, must outlive the device.
    PrinterPageDevice(QPrinter& printer, DocumentSink* sink = nullptr,
                      std::function<void()> betweenPages = {});
    // The same, owning its printer and its sink.
    PrinterPageDevice(std::unique_ptr<QPrinter> printer, std::unique_ptr<DocumentSink> sink,
                      std::function<void()> betweenPages = {});
    ~PrinterPageDevice() override;

    QPrinter& printer() { return m_printer; }
    DocumentSink* sink() const { return m_sink; }

    bool StartDocument(const std::string& name) override;
    int DotsPerInchX() const override;
    int DotsPerInchY() const override;
    int PageHeight() const override;
    FontMetrics SelectFont(const FontChoice& font) override;
    void TextLine(int y, std::string_view text, std::span<const int> tabStops) override;
    void Rectangle(int left, int top, int right, int bottom, const Brush& brush) override;
    int NewFrame() override;
    bool EndDocument() override;
    void AbortDocument() override;
    std::string FailureText() const override;

  private:
    // A page ejected is begun only when something is drawn on it, so the last ejection leaves
    // no empty page behind.
    void beginPendingPages();
    ResolvedFace resolve(const std::string& face);

    std::unique_ptr<QPrinter> m_ownedPrinter;
    std::unique_ptr<DocumentSink> m_ownedSink;
    QPrinter& m_printer;
    DocumentSink* m_sink;
    std::function<void()> m_betweenPages;
    QPainter m_painter;
    int m_pendingPages = 0;
    int m_ascent = 0;
    int m_aveCharWidth = 0;
    QHash<QString, ResolvedFace> m_faces;
};

} // namespace quorvane
