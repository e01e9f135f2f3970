#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log: UTF-8 lines to stderr and, once a file is set, to a log file in the data folder.
// Every line is also kept in memory so that tests and automation scripts can assert on it.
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
    static const std::vector<Line>& Lines();
    static bool Contains(std::string_view fragment);
    static void ClearMemory();

    // Opens (appends to) a log file; an empty path closes it.
    static bool SetFile(const std::filesystem::path& path);
    // Lines below this level are kept in memory but not printed to stderr.
    static void SetConsoleLevel(LogLevel level);

private:
    struct State;
    static State& state();
};

const char* ToString(LogLevel level);

}  // namespace engine
