/*
 * Records every drawing call a printout makes, page by page, and answers the calls from fixed
 * settings that a test controls. Each drawing call appends to the page that CurrentPage returns;
 * CurrentPage begins that page only when it is first needed, and NewFrame closes it. As a result,
 * an ejected blank page is still recorded, but nothing is recorded after the last ejection until
 * something is drawn. RefuseDocument, FailFrame, FailEnd, MissingFace and OnNewFrame decide what
 * StartDocument, NewFrame, EndDocument and SelectFont return. Borrow wraps the device so that code
 * which must own a PageDevice draws on an object the test still holds.
 */
#include "tests/print/RecordingPageDevice.h"

namespace quorvane::test {
namespace {

// Holds only a reference, so the RecordingPageDevice must outlive every device that Borrow hands
// out.
class BorrowedDevice final : public PageDevice {
  public:
    explicit BorrowedDevice(PageDevice& device) : m_device(device) {}
    bool StartDocument(const std::string& name) override { return m_device.StartDocument(name); }
    int DotsPerInchX() const override { return m_device.DotsPerInchX(); }
    int DotsPerInchY() const override { return m_device.DotsPerInchY(); }
    int PageHeight() const override { return m_device.PageHeight(); }
    FontMetrics SelectFont(const FontChoice& font) override { return m_device.SelectFont(font); }
    void TextLine(int y, std::string_view text, std::span<const int> tabStops) override {
        m_device.TextLine(y, text, tabStops);
    }
    void Rectangle(int left, int top, int right, int bottom, const Brush& brush) override {
        m_device.Rectangle(left, top, right, bottom, brush);
    }
    int NewFrame() override { return m_device.NewFrame(); }
    bool EndDocument() override { return m_device.EndDocument(); }
    void AbortDocument() override { m_device.AbortDocument(); }
    std::string FailureText() const override { return m_device.FailureText(); }

  private:
    PageDevice& m_device;
};

} // namespace

std::unique_ptr<PageDevice> Borrow(RecordingPageDevice& device) {
    return std::make_unique<BorrowedDevice>(device);
}

FontMetrics RecordingPageDevice::MetricsFor(int characterHeight) {
    FontMetrics metrics;
    // Integer arithmetic truncates: a character height of 50 gives Height 60, ExternalLeading 5
    // and AveCharWidth 22 (22.5 cut down).
    metrics.Height = characterHeight * 6 / 5;
    metrics.ExternalLeading = characterHeight / 10;
    metrics.AveCharWidth = characterHeight * 45 / 100;
    return metrics;
}

RecordingPageDevice::RecordingPageDevice(int dotsPerInch, int pageHeight)
    : m_dpi(dotsPerInch), m_pageHeight(pageHeight) {
    // The font a device starts with: 12 points of "System".
    m_font.Face = "System";
    m_font.Points = 12;
    // Points to dots, rounded to nearest by adding half of 72 before dividing; at the default 300
    // dpi, (3600 + 36) / 72 gives 50 dots.
    m_font.CharacterHeight = (12 * dotsPerInch + 36) / 72;
    m_metrics = MetricsFor(m_font.CharacterHeight);
    m_metrics.Face = m_font.Face;
}

bool RecordingPageDevice::StartDocument(const std::string& name) {
    // The name is kept even when the document is refused, so a test can check it while End stays
    // NeverStarted.
    DocumentName = name;
    if (RefuseDocument) {
        return false;
    }
    End = DocumentEnd::Open;
    return true;
}

FontMetrics RecordingPageDevice::SelectFont(const FontChoice& font) {
    m_font = font;
    m_metrics = MetricsFor(font.CharacterHeight);
    m_metrics.Face = font.Face;
    // The empty check stops a font with an empty face from matching when no missing face is set; a
    // substitute keeps the requested size and changes only the face.
    if (!MissingFace.empty() && font.Face == MissingFace) {
        m_metrics.Face = "Fallback Sans";
        m_metrics.Substituted = true;
    }
    // Selecting a font begins a page if none is open, so a page holding only a font change is
    // still recorded.
    CurrentPage().Fonts.push_back(font);
    return m_metrics;
}

void RecordingPageDevice::TextLine(int y, std::string_view text, std::span<const int> tabStops) {
    RecordedLine line;
    line.Y = y;
    line.Text = std::string(text);
    line.TabStops.assign(tabStops.begin(), tabStops.end());
    line.Font = m_font;
    // LineNumber divides y by this value, so it must come from the metrics in force when the line
    // is drawn.
    line.LineHeight = m_metrics.Height + m_metrics.ExternalLeading;
    const int average = m_metrics.AveCharWidth;
    // Each piece is measured as its character count times the average width, and the default tab
    // spacing is DefaultTabCharacters such widths, so piece positions depend only on the selected
    // font's height.
    for (const TabbedRun& run : TabbedRuns(
             text, tabStops, DefaultTabCharacters * average,
             [average](std::string_view piece) { return CharacterCount(piece) * average; })) {
        line.RunX.push_back(run.X);
    }
    CurrentPage().Lines.push_back(std::move(line));
}

void RecordingPageDevice::Rectangle(int left, int top, int right, int bottom, const Brush& brush) {
    CurrentPage().Rectangles.push_back({left, top, right, bottom, brush});
}

// Calling CurrentPage before clearing the flag records an ejected page even if nothing was drawn
// on it. OnNewFrame runs after the reset, so whatever it draws lands on the next page. Frames
// counts from 1, so a FailFrame of 0 never matches.
int RecordingPageDevice::NewFrame() {
    ++Frames;
    CurrentPage();
    m_pageBegun = false;
    if (OnNewFrame) {
        OnNewFrame(Frames);
    }
    return Frames == FailFrame ? -1 : 0;
}

bool RecordingPageDevice::EndDocument() {
    End = FailEnd ? DocumentEnd::Lost : DocumentEnd::Ended;
    return !FailEnd;
}

void RecordingPageDevice::AbortDocument() {
    End = DocumentEnd::Aborted;
}

std::vector<const RecordedLine*> RecordingPageDevice::AllLines() const {
    std::vector<const RecordedLine*> lines;
    for (const RecordedPage& page : Pages) {
        for (const RecordedLine& line : page.Lines) {
            lines.push_back(&line);
        }
    }
    return lines;
}

// Appending may reallocate Pages, which invalidates any pointers that AllLines returned before.
RecordedPage& RecordingPageDevice::CurrentPage() {
    if (!m_pageBegun) {
        Pages.emplace_back();
        m_pageBegun = true;
    }
    return Pages.back();
}

} // namespace quorvane::test
