// The words after a quorva-cli command: positional arguments, options with values (given as
// "--name value" or "--name=value", repeatable) and plain flags. What they mean is each
// command's business.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorvane::cli {

class CommandLine final {
  public:
    // `valued` names the options that take a value; any other "--name" is a flag. Returns an
    // empty text or what is wrong with the words.
    std::string Parse(const std::vector<std::string>& words, const std::set<std::string>& valued,
                      const std::set<std::string>& flags);

    const std::vector<std::string>& Positional() const { return m_positional; }
    std::vector<std::string> Values(const std::string& option) const;
    bool Has(const std::string& option) const;

  private:
    std::vector<std::string> m_positional;
    std::multimap<std::string, std::string> m_options;
};

} // namespace quorvane::cli
