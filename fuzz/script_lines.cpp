// The automation-script reader: every line of any text splits into words or one reason, and the
// command table checks the words against every engine command without a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/ScriptCommandTable.h"
#include "engine/app/ScriptLine.h"
#include "engine/app/StandardScriptCommands.h"

namespace {

void Require(bool condition, const char* what, std::string_view line) {
    if (condition) return;
    std::fprintf(stderr, "script_lines: %s: \"%.*s\"\n", what, static_cast<int>(line.size()), line.data());
    std::abort();
}

const engine::ScriptCommandTable& Commands() {
    static const engine::ScriptCommandTable table = [] {
        engine::ScriptCommandTable commands;
        engine::AddStandardScriptCommands(commands);
        return commands;
    }();
    return table;
}

[[nodiscard]] bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Seconds that pass the check give a frame count that fits the counter at the highest frame rate.
void CheckSeconds(const engine::ScriptLine& line, std::string_view text) {
    const engine::ScriptCommand* command = Commands().Find(line.words.front());
    Require(command != nullptr, "an unknown command passed", text);
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        if (command->args[i - 1].kind != engine::ScriptArg::Kind::Seconds) continue;
        const std::optional<double> seconds = engine::ParseScriptNumber(line.words[i]);
        Require(seconds && *seconds >= 0.0 && *seconds * 1000.0 < 9.2e18, "seconds past the frame counter", text);
    }
}

void CheckLine(int number, std::string_view text) {
    const engine::ScriptLine line = engine::ScriptLine::Parse(number, text);
    Require(line.number == number, "line number", text);
    Require(line.error.empty() || line.words.empty(), "words kept beside an error", text);
    Require(line.text.size() <= text.size(), "echo longer than the line", text);
    Require(line.text.empty() || (!IsSpace(line.text.front()) && !IsSpace(line.text.back())), "echo not trimmed", text);
    if (line.blank()) return;
    const std::string reason = line.error.empty() ? Commands().Check(line.words) : line.error;
    Require(!line.words.empty() || !reason.empty(), "an empty command passed", text);
    if (reason.empty()) CheckSeconds(line, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    int number = 1;
    // Lines as the file reader splits them.
    while (true) {
        const std::size_t end = rest.find('\n');
        CheckLine(number++, rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return 0;
}
