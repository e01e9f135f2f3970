#pragma once
#include <filesystem>
#include <iosfwd>

#include "engine/app/ScriptCommandTable.h"
#include "engine/app/ScriptLine.h"

namespace engine {

class Application;

// Runs an automation script against a started application and prints one answer per command:
// "ok N: LINE" (with " -- NOTE" when the command has one) or "FAIL N: LINE -- reason".
class ScriptRunner {
public:
    static constexpr int kPassed = 0;
    static constexpr int kExpectationFailed = 1;
    static constexpr int kScriptError = 2;

    ScriptRunner(Application& app, const ScriptCommandTable& commands, std::ostream& out);

    // The whole file is checked first (a script error runs nothing); then the commands run in order
    // up to the first failure. The exit code.
    int RunFile(const std::filesystem::path& file);
    // One command at a time, each answered (and flushed) before the next is read; goes on after a
    // failure. The exit code of the worst answer.
    int RunStream(std::istream& in);

    // Checks and runs one parsed line (blank lines pass silently). The exit code of this line.
    int RunLine(const ScriptLine& line);

private:
    void Answer(const ScriptLine& line, const char* status, const std::string& note);
    // Empty when the line is runnable, else why not.
    std::string Check(const ScriptLine& line) const;

    Application& app_;
    const ScriptCommandTable& commands_;
    std::ostream& out_;
};

}  // namespace engine
