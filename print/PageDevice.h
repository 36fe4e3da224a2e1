// The page a printout draws on: a printer, a PDF file, the print preview, or the recording
// device of the tests. The printouts know only this interface and the layout conventions of
// PrintPage; each device turns the calls into pages of its own kind.
//
// Positions and lengths are in the device's own units (dots), with the origin at the top left
// corner of the printable area. A device never fails a drawing call: it draws what it can.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr int FontWeightNormal = 400;
inline constexpr int FontWeightBold = 700;

// The most tab stops a text line takes (the table printouts pass eight).
inline constexpr std::size_t MaxTabStops = 8;

struct FontChoice {
    std::string Face; // the face name the loan asks for ("Arial")
    int Points = 10;
    int Weight = FontWeightNormal;
    // The character height in dots: Points at the device's vertical resolution, rounded to the
    // nearest dot. PrintPage works it out; devices use it as the font's size.
    int CharacterHeight = 0;
};

// What a printout needs to know of the font in use.
struct FontMetrics {
    int Height = 0;          // ascent plus descent, in dots
    int ExternalLeading = 0; // the space the font suggests between two lines
    int AveCharWidth = 0;    // the width of an average character
    std::string Face;        // the face the device really draws with
    // The asked-for face is not installed, so Face is a different design that stands in for it
    // (a face that only carries another name for the same metrics does not count).
    bool Substituted = false;
};

enum class Hatch {
    Solid,
    DiagonalCross,    // crossed diagonal lines
    BackwardDiagonal, // lines from bottom left to top right
    ForwardDiagonal,  // lines from top left to bottom right
};

struct Brush {
    Hatch Style = Hatch::Solid;
    std::uint32_t Rgb = 0x000000; // the fill colour, or the colour of the hatch lines on white
};

inline constexpr Brush LightGrayBrush{Hatch::Solid, 0xC0C0C0};
inline constexpr Brush GrayBrush{Hatch::Solid, 0x808080};
inline constexpr Brush DarkGrayBrush{Hatch::Solid, 0x404040};
inline constexpr Brush HatchBrush(Hatch style) {
    return Brush{style, 0x000000};
}

class PageDevice {
  public:
    virtual ~PageDevice() = default;

    // Opens the document `name` (the name the print queue shows). False: the printer refused
    // it, and nothing else may be called but the resolution and page queries.
    virtual bool StartDocument(const std::string& name) = 0;

    // Dots per inch across and down the page, and the printable area's height in dots.
    virtual int DotsPerInchX() const = 0;
    virtual int DotsPerInchY() const = 0;
    virtual int PageHeight() const = 0;

    // Selects the font for the following text lines and returns the metrics of the font now in
    // use: the one asked for, or the nearest the device has; when it can make no font of that
    // face at all, the one it had before.
    virtual FontMetrics SelectFont(const FontChoice& font) = 0;

    // Draws `text` (UTF-8) with its top at `y`, starting at x 0. A tab moves the pen to the
    // first of `tabStops` right of it; past the last stop it moves to the next multiple of the
    // default tab width (TabbedRuns has the rule).
    virtual void TextLine(int y, std::string_view text, std::span<const int> tabStops) = 0;

    // Fills the rectangle from (left, top) up to, not including, (right, bottom) with `brush`
    // and outlines it with a thin black line.
    virtual void Rectangle(int left, int top, int right, int bottom, const Brush& brush) = 0;

    // Ends the current page; what follows goes on a new one. Lets the user interface breathe
    // (an Abort button must be able to work). A negative result: the page could not be sent,
    // and the document has to be aborted.
    virtual int NewFrame() = 0;

    // Ends the document: it goes to the printer as it is. False: it could not be handed over
    // (the print queue went away, the disk is full), and nothing of it is printed.
    virtual bool EndDocument() = 0;
    // Ends the document so that nothing of it is printed.
    virtual void AbortDocument() = 0;

    // Why StartDocument or EndDocument failed, in words for the user; empty when the device
    // cannot tell.
    virtual std::string FailureText() const { return {}; }
};

} // namespace quorvane
