#include "shell/gui/CommandTable.h"

#include <utility>

namespace quorvane {

void CommandTable::add(int number, Handler run, Rule enabled) {
    m_commands[number] = Command{std::move(run), std::move(enabled)};
}

bool CommandTable::isEnabled(int number) const {
    const auto found = m_commands.find(number);
    if (found == m_commands.end() || !found->second.Run) {
        return false;
    }
    return !found->second.Enabled || found->second.Enabled();
}

bool CommandTable::run(int number) const {
    if (!isEnabled(number)) {
        return false;
    }
    // A copy, so a handler that replaces its own entry cannot pull the code from under itself.
    const Handler handler = m_commands.at(number).Run;
    handler();
    return true;
}

} // namespace quorvane
