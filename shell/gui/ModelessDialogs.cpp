/*
 * Keeps one entry per command, holding a factory and a guarded pointer to the live dialog. show
 * makes a dialog only while none is live, and closing deletes it, so the pointer goes null.
 */
#include "shell/gui/ModelessDialogs.h"

#include <utility>

namespace quorvane {

void ModelessDialogs::setFactory(int command, Factory factory) {
    m_entries[command].Make = std::move(factory);
}

bool ModelessDialogs::hasFactory(int command) const {
    const auto found = m_entries.find(command);
    return found != m_entries.end() && found->second.Make;
}

QWidget* ModelessDialogs::show(int command, QWidget* frame) {
    const auto found = m_entries.find(command);
    if (found == m_entries.end() || !found->second.Make) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.Live) {
        entry.Live = entry.Make(frame);
        // A factory that returns nullptr leaves the entry empty, so a later command tries again.
        if (!entry.Live) {
            return nullptr;
        }
        // A closed dialog is gone, so the next command makes a fresh one.
        entry.Live->setAttribute(Qt::WA_DeleteOnClose);
    }
    entry.Live->show();
    entry.Live->raise();
    entry.Live->activateWindow();
    return entry.Live;
}

QWidget* ModelessDialogs::dialog(int command) const {
    const auto found = m_entries.find(command);
    return found == m_entries.end() ? nullptr : found->second.Live.data();
}

void ModelessDialogs::destroyAll() {
    for (auto& [command, entry] : m_entries) {
        // Entries whose dialog has closed hold null, and deleting null does nothing.
        delete entry.Live;
    }
}

} // namespace quorvane
