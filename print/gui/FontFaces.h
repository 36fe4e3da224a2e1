// Which face the printouts really draw with when a loan names a printer font: the installed
// face of that name, or the nearest one fontconfig offers. A face that fontconfig declares a
// metric-compatible stand-in (Liberation Sans for Arial, say) counts as the same face: the
// printout's layout comes out the same. Any other stand-in is a substitution the user is told of.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

struct ResolvedFace {
    QString Family;           // the family to draw with
    bool Substituted = false; // a different design stands in for the face asked for
};

ResolvedFace ResolvePrinterFace(const QString& face);

// The faces a printout can be printed in: the families of the scalable fonts fontconfig
// offers, sorted (letter case aside), each once; and `face` too when fontconfig prints it in a
// face that measures the same (Arial in Liberation Sans), so that the loan's face is listed.
// Names longer than a loan file keeps (`MaxFaceLength` characters) are left out: they could
// not be read back.
inline constexpr int MaxFaceLength = 39;
QStringList PrintableFaces(const QString& face = {});

} // namespace quorvane
