// Where the calculator's window was when it last closed: the left and top edges of its frame,
// kept in the section "Quorvling" under "X" and "Y" of a profile file (WIN.INI in the
// configuration folder) that may hold other sections, which are left as they are. Choosing a
// position when none is stored is the window's business.
#pragma once

#include <string>

namespace quorvane {

struct WindowPoint {
    int X = 0;
    int Y = 0;
};

class WindowPosition final {
  public:
    explicit WindowPosition(std::string path);

    // Each stored edge, or the fallback's for an edge that is not stored (or a file that cannot
    // be read).
    WindowPoint Load(WindowPoint fallback) const;
    // Writes both edges; returns an empty text or what went wrong. A file that exists but
    // cannot be read is not replaced, so its other sections are never lost.
    std::string Save(WindowPoint point) const;

    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};

} // namespace quorvane
