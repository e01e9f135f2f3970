#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application;

// The longest wait a script may ask for: its frames still fit the frame counter at the highest
// frame rate (--fps 1000).
inline constexpr double kMaxScriptSeconds = 1e15;

// What one argument of a script command must look like; checked before the script runs.
struct ScriptArg {
    enum class Kind {
        Text,  // any word or quoted string
        Seconds,  // a number from 0 to kMaxScriptSeconds
        Count,  // a whole number >= 0
        Number,  // a number, may be signed ("+3", "-2.5")
        Choice,  // one of `choices`
        Checked,  // a word `check` accepts
    };
    using Checker = std::function<std::string(std::string_view word)>;  // empty when it fits, else why not

    Kind kind = Kind::Text;
    std::string name;
    bool optional = false;
    std::vector<std::string> choices;
    Checker check;

    static ScriptArg Text(std::string name) { return {Kind::Text, std::move(name)}; }
    static ScriptArg Seconds(std::string name) { return {Kind::Seconds, std::move(name)}; }
    static ScriptArg Count(std::string name) { return {Kind::Count, std::move(name)}; }
    static ScriptArg Number(std::string name) { return {Kind::Number, std::move(name)}; }
    static ScriptArg Choice(std::vector<std::string> choices) {
        ScriptArg arg{Kind::Choice, ""};
        for (const std::string& choice : choices) arg.name += (arg.name.empty() ? "" : "|") + choice;
        arg.choices = std::move(choices);
        return arg;
    }
    static ScriptArg Checked(std::string name, Checker check) {
        return {Kind::Checked, std::move(name), false, {}, std::move(check)};
    }
    ScriptArg Optional() && {
        optional = true;
        return std::move(*this);
    }

    // Empty when `word` fits, else the reason.
    std::string Check(std::string_view word) const;
};

// The outcome of one command: ok (with an optional note and printed lines), a failed expectation,
// or a script error (bad arguments met only when running).
struct ScriptResult {
    enum class Status { Ok, Failed, ScriptError };
    Status status = Status::Ok;
    std::string note;  // ok: printed after the line ("-- A"); otherwise the reason
    std::vector<std::string> output;  // printed before the status line (dump)

    static ScriptResult Ok(std::string note = {}) { return {Status::Ok, std::move(note)}; }
    static ScriptResult Fail(std::string reason) { return {Status::Failed, std::move(reason)}; }
    static ScriptResult Error(std::string reason) { return {Status::ScriptError, std::move(reason)}; }
};

using ScriptArgs = std::vector<std::string>;
using ScriptHandler = std::function<ScriptResult(Application& app, const ScriptArgs& args)>;

// One command: its name, its arguments and what it does. Only commands that advance time run frames,
// so whatever comes before the first of them runs ahead of the first frame.
struct ScriptCommand {
    std::string name;
    std::vector<ScriptArg> args;
    ScriptHandler run;

    std::string Usage() const;
    // Empty when the words after the name fit `args`, else the reason.
    std::string CheckArgs(const ScriptArgs& words) const;
};

// Argument values; the table has checked the words, so these hold for valid arguments.
[[nodiscard]] std::optional<double> ParseScriptNumber(std::string_view word);
[[nodiscard]] std::optional<long long> ParseScriptCount(std::string_view word);

}  // namespace engine
