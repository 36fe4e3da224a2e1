/*
 * Splits a command's words into positional arguments and a multimap of options, which Values and
 * Has then read back, so Parse must run before either of them. An option that the word list
 * repeats keeps every value, in the order given.
 */
#include "cli/CommandLine.h"

namespace quorvane::cli {

std::string CommandLine::Parse(const std::vector<std::string>& words,
                               const std::set<std::string>& valued,
                               const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A word counts as an option only when it starts with "--" and has at least one more
        // character, so "--" alone and "-x" stay positional.
        if (word.size() < 3 || word.compare(0, 2, "--") != 0) {
            m_positional.push_back(word);
            continue;
        }
        const auto equals = word.find('=');
        const std::string name =
            word.substr(2, equals == std::string::npos ? word.npos : equals - 2);
        if (valued.count(name) != 0) {
            if (equals != std::string::npos) {
                m_options.emplace(name, word.substr(equals + 1));
            } else if (i + 1 < words.size()) {
                // The next word becomes the value even when it starts with "--", and ++i keeps the
                // loop from reading it again as a word.
                m_options.emplace(name, words[++i]);
            } else {
                return "--" + name + " needs a value";
            }
        } else if (flags.count(name) != 0 && equals == std::string::npos) {
            m_options.emplace(name, std::string());
        } else {
            return "unknown option " + word;
        }
    }
    return {};
}

std::vector<std::string> CommandLine::Values(const std::string& option) const {
    std::vector<std::string> values;
    const auto range = m_options.equal_range(option);
    for (auto it = range.first; it != range.second; ++it) {
        values.push_back(it->second);
    }
    return values;
}

bool CommandLine::Has(const std::string& option) const {
    return m_options.count(option) != 0;
}

} // namespace quorvane::cli
