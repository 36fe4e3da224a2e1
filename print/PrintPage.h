// The layout conventions every printout follows, over a PageDevice: lines numbered from 1 down
// the page at the height of the font last selected, tab stops in tenths of an inch, titles
// centred about 4.3 inches from the left edge of the printable area, page ejection that stops
// the printout when the page fails or the user aborts, and the end of the document.
#pragma once

#include "print/PageDevice.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvane {

enum class PrintEnd {
    Ended,   // the whole document went to the printer
    Aborted, // the user aborted, or a page could not be sent: nothing is printed
    Lost,    // the document was finished but could not be handed to the printer
};

struct PrintOutcome {
    PrintEnd End = PrintEnd::Ended;
    int Pages = 0; // pages ejected, the last one included
    // When the loan's face is not installed: the face asked for and the one printed instead.
    std::string MissingFace;
    std::string SubstituteFace;
};

class PrintPage final {
  public:
    // Title lines are centred about this many tenths of an inch from the left edge.
    static constexpr int CentreTenths = 43;

    // `face` is the loan's printer font (an empty name means the default, "Arial");
    // `userAbort` is the job's flag, which the Abort button sets while a page is ejected;
    // `tabCount` how many stops every line passes (5 or 8).
    PrintPage(PageDevice& device, const bool& userAbort, std::string face, std::size_t tabCount);

    // Selects `points` of the loan's face in `weight`; the line height and the lines per page
    // follow the font now in use.
    void SelectFont(int points, int weight);
    int LineHeight() const { return m_lineHeight; }
    int LinesPerPage() const { return m_linesPerPage; }
    int AveCharWidth() const { return m_metrics.AveCharWidth; }

    // The line the next text goes on, counted from 1; a line is drawn at LineNumber times the
    // line height.
    int LineNumber = 1;

    // `tenths` of an inch across the page, in device dots (truncated).
    int TabPosition(int tenths) const;
    // Sets the stops from the first on, in tenths of an inch; later ones keep their value.
    void SetTabs(std::initializer_list<int> tenths);
    // Sets the first stop so that `line`, a text that begins with a tab, is centred.
    void CentreFirstTab(std::string_view line);

    // Draws `text` on line LineNumber and leaves LineNumber as it is.
    void PrintTextLine(std::string_view text);
    // Draws `text` on line LineNumber and moves on to the next line.
    void PrintLine(std::string_view text);
    // Leaves a line empty.
    void SkipLine() { ++LineNumber; }

    // Ejects the page. False when the printout must stop at once: the page failed, or the user
    // has aborted.
    bool EjectPage();

    // Ends the document after the last page, or aborts it after a failed page or an abort.
    PrintOutcome End();

    PageDevice& Device() { return m_device; }

  private:
    PageDevice& m_device;
    const bool& m_userAbort;
    std::string m_face;
    std::array<int, MaxTabStops> m_tabs{};
    std::size_t m_tabCount;
    FontMetrics m_metrics;
    int m_lineHeight = 1;
    int m_linesPerPage = 0;
    int m_lastPageResult = 0;
    PrintOutcome m_outcome;
};

} // namespace quorvane
