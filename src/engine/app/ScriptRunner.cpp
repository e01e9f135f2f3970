/*
 * Runs script lines against the application and writes one answer for each line that is not blank.
 * RunFile checks the whole script before running any of it and stops at the first failure;
 * RunStream checks and runs each line as it arrives and carries on after failures. Both go through
 * RunLine, whose code tells a failed expectation from a script error.
 */
#include "engine/app/ScriptRunner.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

ScriptRunner::ScriptRunner(Application& app, const ScriptCommandTable& commands, std::ostream& out)
    : app_(app), commands_(commands), out_(out) {}

void ScriptRunner::Answer(const ScriptLine& line, const char* status, const std::string& note) {
    out_ << status << ' ' << line.number << ": " << line.text;
    if (!note.empty()) out_ << " -- " << note;
    out_ << '\n';
    // Flushed after each answer so that whoever reads the output sees it before the next command
    // runs.
    out_.flush();
}

std::string ScriptRunner::Check(const ScriptLine& line) const {
    if (!line.error.empty()) return line.error;
    return commands_.Check(line.words);
}

int ScriptRunner::RunLine(const ScriptLine& line) {
    if (line.blank()) return kPassed;
    // Lines from RunStream are checked only here; those from RunFile pass a second time.
    if (std::string reason = Check(line); !reason.empty()) {
        Answer(line, "FAIL", reason);
        return kScriptError;
    }
    // Find cannot return null here, since Check has just refused unknown names.
    const ScriptCommand& command = *commands_.Find(line.words.front());
    ScriptResult result = command.run(app_, ScriptArgs(line.words.begin() + 1, line.words.end()));
    for (const std::string& output : result.output) out_ << output << '\n';
    switch (result.status) {
        case ScriptResult::Status::Ok: Answer(line, "ok", result.note); return kPassed;
        case ScriptResult::Status::Failed: Answer(line, "FAIL", result.note); return kExpectationFailed;
        case ScriptResult::Status::ScriptError: Answer(line, "FAIL", result.note); return kScriptError;
    }
    return kScriptError;
}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        out_ << "FAIL 0: " << file.string() << " -- cannot read the script\n";
        out_.flush();
        Log::Error("script: cannot read " + file.string());
        return kScriptError;
    }
    std::vector<ScriptLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) lines.push_back(ScriptLine::Parse(number, text));

    bool runnable = true;
    // Carries on after a bad line, so one run reports every line that does not fit.
    for (const ScriptLine& line : lines) {
        if (line.blank()) continue;
        if (std::string reason = Check(line); !reason.empty()) {
            Answer(line, "FAIL", reason);
            runnable = false;
        }
    }
    if (!runnable) return kScriptError;

    for (const ScriptLine& line : lines) {
        if (const int code = RunLine(line); code != kPassed) return code;
    }
    return kPassed;
}

int ScriptRunner::RunStream(std::istream& in) {
    int worst = kPassed;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // Keeps the largest code, so the result constants must rise with severity from kPassed.
        worst = std::max(worst, RunLine(ScriptLine::Parse(number, text)));
    }
    return worst;
}

}  // namespace engine
