/*
 * Turns line numbers, tenths of an inch and point sizes into device dots and forwards text to the
 * PageDevice, while it tracks the print outcome. SelectFont has to run before lines are drawn,
 * because it sets the line height that every line's y uses. CentreFirstTab also depends on the
 * current font's average width. EjectPage and End share the last page's result and the abort flag
 * to decide between ending the document and aborting it.
 */
#include "print/PrintPage.h"

#include "print/TabbedText.h"

#include <algorithm>

namespace quorvane {

PrintPage::PrintPage(PageDevice& device, const bool& userAbort, std::string face,
                     std::size_t tabCount)
    : m_device(device), m_userAbort(userAbort), m_face(face.empty() ? "Arial" : std::move(face)),
      m_tabCount(std::min(tabCount, MaxTabStops)) {}

void PrintPage::SelectFont(int points, int weight) {
    FontChoice font;
    font.Face = m_face;
    font.Points = points;
    font.Weight = weight;
    // Points at the vertical resolution, rounded to the nearest dot.
    font.CharacterHeight = (points * m_device.DotsPerInchY() + 36) / 72;
    m_metrics = m_device.SelectFont(font);
    // Only the first substitution is recorded.
    if (m_metrics.Substituted && m_outcome.MissingFace.empty()) {
        m_outcome.MissingFace = m_face;
        m_outcome.SubstituteFace = m_metrics.Face;
    }
    // A device that reports no height still gets lines one dot apart, never a division by 0.
    m_lineHeight = std::max(1, m_metrics.Height + m_metrics.ExternalLeading);
    m_linesPerPage = m_device.PageHeight() / m_lineHeight - 1;
}

int PrintPage::TabPosition(int tenths) const {
    return m_device.DotsPerInchX() * tenths / 10;
}

void PrintPage::SetTabs(std::initializer_list<int> tenths) {
    std::size_t i = 0;
    for (const int value : tenths) {
        if (i < m_tabs.size()) {
            m_tabs[i++] = TabPosition(value);
        }
    }
}

void PrintPage::CentreFirstTab(std::string_view line) {
    // At 300 dpi, with an AveCharWidth of 20 and a 14-character line: 1290 - (14 + 4) * 20 / 2 =
    // 1110 dots.
    m_tabs[0] = TabPosition(CentreTenths) - (CharacterCount(line) + 4) * m_metrics.AveCharWidth / 2;
}

void PrintPage::PrintTextLine(std::string_view text) {
    m_device.TextLine(LineNumber * m_lineHeight, text,
                      std::span<const int>(m_tabs.data(), m_tabCount));
}

void PrintPage::PrintLine(std::string_view text) {
    PrintTextLine(text);
    ++LineNumber;
}

bool PrintPage::EjectPage() {
    m_lastPageResult = m_device.NewFrame();
    ++m_outcome.Pages;
    return m_lastPageResult >= 0 && !m_userAbort;
}

PrintOutcome PrintPage::End() {
    // A failed page or an earlier abort skips the final eject and goes straight to aborting.
    bool finished = m_lastPageResult >= 0 && !m_userAbort;
    if (finished) {
        // An Abort pressed while the last page went out still counts: nothing is printed yet.
        finished = EjectPage();
    }
    if (finished) {
        // Lost is chosen only when the device refuses the finished document.
        m_outcome.End = m_device.EndDocument() ? PrintEnd::Ended : PrintEnd::Lost;
    } else {
        m_device.AbortDocument();
        m_outcome.End = PrintEnd::Aborted;
    }
    return m_outcome;
}

} // namespace quorvane
