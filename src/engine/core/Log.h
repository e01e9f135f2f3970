#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log: UTF-8 lines to stderr and, once a file is set, to a log file in the data folder.
// The newest lines are also kept in memory so that tests and automation scripts can assert on them:
// the last kTailLines lines and at most kTailBytes of text, so a long run does not grow without end
// (the file and stderr still get every line).
class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    struct Line {
        LogLevel level;
        std::string text;
    };
    static constexpr size_t kTailLines = 10000;
    // Development runs log reply bodies, which can be long.
    static constexpr size_t kTailBytes = 4u << 20;
    // The tail, oldest first; the newest line is always kept, however long.
    static const std::deque<Line>& Lines();
    [[nodiscard]] static bool Contains(std::string_view fragment);
    static void ClearMemory();

    // A log file that reaches this size becomes FILE.1 (replacing an older one) and a new file starts.
    static constexpr size_t kFileRotateBytes = 4u << 20;
    // Opens (appends to) a log file, readable by its owner only; an empty path closes it.
    [[nodiscard]] static bool SetFile(const std::filesystem::path& path, size_t rotateBytes = kFileRotateBytes);
    // Lines below this level are kept in the tail but not printed to stderr.
    static void SetConsoleLevel(LogLevel level);

private:
    struct State;
    static State& state();
};

const char* ToString(LogLevel level);

}  // namespace engine
