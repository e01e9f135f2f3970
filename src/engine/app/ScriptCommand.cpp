/*
 * Parses and checks the words given to a script command. CheckArgs first tests how many words
 * there are, then hands each to the ScriptArg at its position, and the first reason found is
 * returned. Handlers call the same parsers again to get the values.
 */
#include "engine/app/ScriptCommand.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<double> ParseScriptNumber(std::string_view word) {
    // from_chars takes no leading plus, so one is removed here; "+" alone and "++3" are then
    // refused.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty() || word.front() == '+') return std::nullopt;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end test refuses trailing characters as in "3x", and isfinite refuses "inf" and "nan",
    // which from_chars can read.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// No plus is stripped here, so "+3" is not a count. "1.5" stops at the point and is refused, as is
// a value too large for long long.
std::optional<long long> ParseScriptCount(std::string_view word) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
    return value;
}

std::string ScriptArg::Check(std::string_view word) const {
    switch (kind) {
        case Kind::Text: return {};
        case Kind::Seconds: {
            const auto value = ParseScriptNumber(word);
            return value && *value >= 0.0 && *value <= kMaxScriptSeconds
                       ? std::string()
                       : name + " must be a number of seconds from 0 to 1e15";
        }
        case Kind::Count: return ParseScriptCount(word) ? std::string() : name + " must be a whole number >= 0";
        case Kind::Number: return ParseScriptNumber(word) ? std::string() : name + " must be a number";
        case Kind::Choice:
            for (const std::string& choice : choices) {
                if (word == choice) return {};
            }
            return "expected " + name;
        case Kind::Checked: return check ? check(word) : std::string();
    }
    return {};
}

std::string ScriptCommand::Usage() const {
    std::string usage = name;
    for (const ScriptArg& arg : args) usage += arg.optional ? " [" + arg.name + "]" : " " + arg.name;
    return usage;
}

std::string ScriptCommand::CheckArgs(const ScriptArgs& words) const {
    size_t required = 0;
    for (const ScriptArg& arg : args) required += arg.optional ? 0 : 1;
    // Words are matched by position, so optional arguments belong at the end of the list.
    if (words.size() < required || words.size() > args.size()) return "usage: " + Usage();
    for (size_t i = 0; i < words.size(); ++i) {
        if (std::string reason = args[i].Check(words[i]); !reason.empty()) return reason;
    }
    return {};
}

}  // namespace engine
