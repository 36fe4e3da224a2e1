// The frame's commands by number: what each one runs and when it is available. Menus and tool
// bar buttons only send numbers here; a command without a handler, or whose rule says no,
// is shown disabled rather than doing something else.
#pragma once

#include <functional>
#include <map>

namespace quorvane {

class CommandTable final {
  public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    // Adds or replaces command `number`. Without a rule the command is always available.
    void add(int number, Handler run, Rule enabled = {});
    bool contains(int number) const { return m_commands.count(number) != 0; }
    bool isEnabled(int number) const;
    // Runs the command when it is available; false when it is unknown or disabled.
    bool run(int number) const;

  private:
    struct Command {
        Handler Run;
        Rule Enabled;
    };
    std::map<int, Command> m_commands;
};

} // namespace quorvane
