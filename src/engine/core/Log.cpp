/*
 * Keeps one process-wide log state and sends each line to up to three places: the memory tail,
 * stderr and an open file. Write trims the tail first, then applies the console level, then
 * rotates the file if the line would not fit. The byte counts for tail and file are kept by hand,
 * so code that changes either must update its count too.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/OwnerOnlyFiles.h"

namespace engine {

struct Log::State {
    std::deque<Line> lines;
    size_t bytes = 0;  // text held in lines
    std::ofstream file;
    std::filesystem::path filePath;
    size_t fileBytes = 0;
    size_t rotateBytes = kFileRotateBytes;
    LogLevel consoleLevel = LogLevel::Info;
};

namespace {

void OpenFile(std::ofstream& file, const std::filesystem::path& path, size_t& bytes) {
    file.open(path, std::ios::app);
    if (!file.is_open()) return;
    MakeOwnerOnlyFile(path);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Text left by an earlier run counts towards the rotation size, since the file is appended to.
    bytes = ec ? 0 : static_cast<size_t>(size);
}

// The full file becomes FILE.1; when the move fails the file starts over, so it never grows past
// the bound.
void Rotate(std::ofstream& file, const std::filesystem::path& path, size_t& bytes) {
    // Closed first because some platforms refuse to rename an open file.
    file.close();
    std::filesystem::path old = path;
    old += ".1";
    std::error_code ec;
    std::filesystem::rename(path, old, ec);
    // OpenFile appends, so the old text has to be cut off here.
    if (ec) std::filesystem::resize_file(path, 0, ec);
    OpenFile(file, path, bytes);
}

}  // namespace

Log::State& Log::state() {
    // Built on first use, so logging works even during static initialization of other files.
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
    // The size check keeps the newest line even when it alone exceeds kTailBytes.
    while (s.lines.size() > kTailLines || (s.bytes > kTailBytes && s.lines.size() > 1)) {
        s.bytes -= s.lines.front().text.size();
        s.lines.pop_front();
    }
    if (level >= s.consoleLevel) {
        // The text is not null-terminated, so its length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        const char* name = ToString(level);
        // The 4 covers both brackets, the space and the newline: "hello" at info takes 4 + 4 + 5 =
        // 13 bytes.
        const size_t lineBytes = std::char_traits<char>::length(name) + 4 + text.size();
        // An empty file is never rotated, so a line longer than the limit is still written.
        if (s.fileBytes > 0 && s.fileBytes + lineBytes > s.rotateBytes) Rotate(s.file, s.filePath, s.fileBytes);
        // Rotate may have failed to reopen the file.
        if (!s.file.is_open()) return;
        s.file << '[' << name << "] " << text << '\n';
        s.file.flush();
        s.fileBytes += lineBytes;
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

bool Log::SetFile(const std::filesystem::path& path, size_t rotateBytes) {
    State& s = state();
    if (s.file.is_open()) s.file.close();
    s.filePath = path;
    s.fileBytes = 0;
    s.rotateBytes = rotateBytes;
    if (path.empty()) return true;
    std::error_code ec;
    // The error is ignored here; a missing folder shows up as a failed open below.
    std::filesystem::create_directories(path.parent_path(), ec);
    OpenFile(s.file, path, s.fileBytes);
    return s.file.is_open();
}

void Log::SetConsoleLevel(LogLevel level) { state().consoleLevel = level; }

}  // namespace engine
