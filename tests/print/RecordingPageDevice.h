// A page device for tests: fixed resolution, page height and font metrics, and a record of
// every call a printout makes, page by page, with the lines' tab stops and where their pieces
// land. It can refuse the document, fail a page, or run a step (an Abort press) at each page.
#pragma once

#include "print/PageDevice.h"
#include "print/TabbedText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {

struct RecordedLine {
    int Y = 0;
    std::string Text;
    std::vector<int> TabStops;
    FontChoice Font;       // the font in use when it was drawn
    int LineHeight = 0;    // that font's height plus external leading
    std::vector<int> RunX; // where each piece between tabs starts
    // The line number a printout meant: y over the line height.
    int LineNumber() const { return LineHeight > 0 ? Y / LineHeight : 0; }
};

struct RecordedRectangle {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    Brush Fill;
};

struct RecordedPage {
    std::vector<RecordedLine> Lines;
    std::vector<RecordedRectangle> Rectangles;
    std::vector<FontChoice> Fonts; // every font selected while the page was current
};

enum class DocumentEnd { Open, Ended, Aborted, NeverStarted, Lost };

class RecordingPageDevice final : public PageDevice {
  public:
    // The metrics a font of `characterHeight` dots gets: height a fifth more than the
    // character height, external leading a tenth of it, average width 45 % of it.
    static FontMetrics MetricsFor(int characterHeight);

    explicit RecordingPageDevice(int dotsPerInch = 300, int pageHeight = 3150);

    // What the device does when asked.
    bool RefuseDocument = false;
    int FailFrame = 0;    // NewFrame number n (from 1) returns -1; 0: none fails
    bool FailEnd = false; // EndDocument cannot hand the document over
    std::function<void(int frame)> OnNewFrame;
    // A face the device "does not have": it draws with "Fallback Sans" instead.
    std::string MissingFace;
    // What FailureText says.
    std::string Failure;

    bool StartDocument(const std::string& name) override;
    int DotsPerInchX() const override { return m_dpi; }
    int DotsPerInchY() const override { return m_dpi; }
    int PageHeight() const override { return m_pageHeight; }
    FontMetrics SelectFont(const FontChoice& font) override;
    void TextLine(int y, std::string_view text, std::span<const int> tabStops) override;
    void Rectangle(int left, int top, int right, int bottom, const Brush& brush) override;
    int NewFrame() override;
    bool EndDocument() override;
    void AbortDocument() override;
    std::string FailureText() const override { return Failure; }

    // What was recorded. Pages holds every page begun (the page after the last NewFrame is
    // begun only when something is drawn on it).
    std::string DocumentName;
    DocumentEnd End = DocumentEnd::NeverStarted;
    int Frames = 0;
    std::vector<RecordedPage> Pages;
    // Every line of every page, in order.
    std::vector<const RecordedLine*> AllLines() const;

  private:
    RecordedPage& CurrentPage();

    int m_dpi;
    int m_pageHeight;
    FontChoice m_font;
    FontMetrics m_metrics;
    bool m_pageBegun = false;
};

// A device that passes every call on to `device`, for code that owns the device it draws on
// while the test keeps the record.
std::unique_ptr<PageDevice> Borrow(RecordingPageDevice& device);

} // namespace quorvane::test
