/*
 * Splits one script line into words and keeps the text to echo in answers. Parse skips white
 * space, then lets the first character of each word choose the quoted or the plain reader; both
 * move the shared position past what they read.
 */
#include "engine/app/ScriptLine.h"

namespace engine {
namespace {

[[nodiscard]] bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads a quoted word starting at the opening quote; advances `pos` past the closing quote.
[[nodiscard]] bool ReadQuoted(std::string_view line, size_t& pos, std::string& word, std::string& error) {
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') {
            // Without this test, "a"b would silently become two words.
            if (pos < line.size() && !IsSpace(line[pos])) {
                error = "a quoted string must be followed by white space";
                return false;
            }
            return true;
        }
        if (c == '\\') {
            // A backslash as the last character of the line is refused here too, before the next
            // one is read.
            if (pos >= line.size() || (line[pos] != '"' && line[pos] != '\\')) {
                error = "unknown escape in a quoted string (only \\\" and \\\\)";
                return false;
            }
            word.push_back(line[pos++]);
            continue;
        }
        word.push_back(c);
    }
    error = "unterminated quoted string";
    return false;
}

[[nodiscard]] bool ReadPlain(std::string_view line, size_t& pos, std::string& word, std::string& error) {
    while (pos < line.size() && !IsSpace(line[pos])) {
        if (line[pos] == '"') {
            error = "a quote inside a word";
            return false;
        }
        word.push_back(line[pos++]);
    }
    return true;
}

}  // namespace

ScriptLine ScriptLine::Parse(int number, std::string_view line) {
    ScriptLine result;
    result.number = number;
    size_t pos = 0;
    size_t end = 0;  // end of the last word, for the echoed text
    while (true) {
        while (pos < line.size() && IsSpace(line[pos])) ++pos;
        // Tested only where a word starts, so a quoted "#1" is still a word.
        if (pos >= line.size() || line[pos] == '#') break;
        std::string word;
        const bool ok =
            line[pos] == '"' ? ReadQuoted(line, pos, word, result.error) : ReadPlain(line, pos, word, result.error);
        if (!ok) {
            // Words read before the error are dropped so that no part of the line can run, and the
            // whole line is echoed.
            result.words.clear();
            end = line.size();
            break;
        }
        result.words.push_back(std::move(word));
        end = pos;
    }
    // For "  wait 2  # pause" the last word ends at 8 and begin moves to 2, which leaves "wait 2".
    size_t begin = 0;
    while (begin < end && IsSpace(line[begin])) ++begin;
    result.text = std::string(line.substr(begin, end - begin));
    while (!result.text.empty() && IsSpace(result.text.back())) result.text.pop_back();
    return result;
}

}  // namespace engine
