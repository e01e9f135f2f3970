#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

struct Log::State {
    std::deque<Line> lines;
    size_t bytes = 0;  // text held in lines
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Info;
};

Log::State& Log::state() {
    static State s;
    return s;
}

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    State& s = state();
    s.lines.push_back(Line{level, std::string(text)});
    s.bytes += text.size();
    while (s.lines.size() > kTailLines || (s.bytes > kTailBytes && s.lines.size() > 1)) {
        s.bytes -= s.lines.front().text.size();
        s.lines.pop_front();
    }
    if (level >= s.consoleLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        s.file << '[' << ToString(level) << "] " << text << '\n';
        s.file.flush();
    }
}

const std::deque<Log::Line>& Log::Lines() { return state().lines; }

bool Log::Contains(std::string_view fragment) {
    for (const Line& line : state().lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::ClearMemory() {
    state().lines.clear();
    state().bytes = 0;
}

bool Log::SetFile(const std::filesystem::path& path) {
    State& s = state();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetConsoleLevel(LogLevel level) { state().consoleLevel = level; }

}  // namespace engine
