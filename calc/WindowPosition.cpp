/*
 * Loads and saves the calculator window's frame edges as X and Y in one profile section. Each call
 * reads the file afresh, so writing keeps the sections already there.
 */
#include "calc/WindowPosition.h"

#include "engine/ProfileFile.h"
#include "engine/ProfileLocation.h"
#include "engine/TextFormat.h"

#include <utility>

namespace quorvane {

namespace {

constexpr const char* Section = "Quorvling";

} // namespace

WindowPosition::WindowPosition(std::string path) : m_path(std::move(path)) {}

WindowPoint WindowPosition::Load(WindowPoint fallback) const {
    ProfileFile profile;
    // Any status other than Loaded, a missing file included, gives the fallback for both edges.
    if (profile.Load(m_path) != ProfileFile::LoadStatus::Loaded) {
        return fallback;
    }
    return {profile.Int(Section, "X", fallback.X), profile.Int(Section, "Y", fallback.Y)};
}

std::string WindowPosition::Save(WindowPoint point) const {
    ProfileFile profile;
    // Only an unreadable file stops the save; a missing one is created.
    if (profile.Load(m_path) == ProfileFile::LoadStatus::Unreadable) {
        return "Could not read " + m_path;
    }
    if (!MakeParentFolder(m_path)) {
        return "Could not make the folder of " + m_path;
    }
    profile.SetValue(Section, "X", Format("%d", point.X));
    profile.SetValue(Section, "Y", Format("%d", point.Y));
    // Returns the profile's own save result, empty when it succeeded.
    return profile.Save(m_path);
}

} // namespace quorvane
