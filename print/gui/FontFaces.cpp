#include "print/gui/FontFaces.h"

#include <fontconfig/fontconfig.h>

#include <QSet>

#include <algorithm>
#include <memory>

namespace quorvane {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

QString FamilyOf(const FcPattern* pattern, int index, FcValueBinding* binding = nullptr) {
    FcValue value;
    FcValueBinding found = FcValueBindingWeak;
    if (FcPatternGetWithBinding(pattern, FC_FAMILY, index, &value, &found) != FcResultMatch ||
        value.type != FcTypeString) {
        return {};
    }
    if (binding) {
        *binding = found;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(value.u.s));
}

} // namespace

ResolvedFace ResolvePrinterFace(const QString& face) {
    Pattern wanted(FcPatternCreate());
    if (!wanted) {
        return {face, false};
    }
    FcPatternAddString(wanted.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(face.toUtf8().constData()));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    const QString family = match ? FamilyOf(match.get(), 0) : QString();
    if (family.isEmpty()) {
        // No fontconfig answer: let the drawing library find its own nearest face.
        return {face, false};
    }
    if (family.compare(face, Qt::CaseInsensitive) == 0) {
        return {family, false};
    }
    // fontconfig's configuration adds the faces that measure the same under another name with
    // the binding of the name asked for (strong); its general fallbacks are bound weakly.
    for (int i = 0;; ++i) {
        FcValueBinding binding = FcValueBindingWeak;
        const QString alias = FamilyOf(wanted.get(), i, &binding);
        if (alias.isEmpty()) {
            break;
        }
        if (binding != FcValueBindingWeak && alias.compare(family, Qt::CaseInsensitive) == 0) {
            return {family, false};
        }
    }
    return {family, true};
}

QStringList PrintableFaces(const QString& face) {
    const Pattern scalable(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> family(
        FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!scalable || !family) {
        return {};
    }
    // Outline fonts only: bitmap fonts come in a few sizes and print poorly.
    FcPatternAddBool(scalable.get(), FC_SCALABLE, FcTrue);
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontList(nullptr, scalable.get(), family.get()));
    if (!fonts) {
        return {};
    }
    QSet<QString> seen;
    QStringList faces;
    const auto add = [&seen, &faces](const QString& name) {
        if (!name.isEmpty() && name.size() <= MaxFaceLength && !seen.contains(name)) {
            seen.insert(name);
            faces.append(name);
        }
    };
    for (int i = 0; i < fonts->nfont; ++i) {
        // A family's first name is its own; the others translate it.
        add(FamilyOf(fonts->fonts[i], 0));
    }
    if (!face.isEmpty() && !faces.contains(face, Qt::CaseInsensitive) &&
        !ResolvePrinterFace(face).Substituted) {
        add(face);
    }
    std::sort(faces.begin(), faces.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return faces;
}

} // namespace quorvane
