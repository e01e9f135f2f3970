#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line of an automation script split into words. Words are separated by white space; a double-quoted
// string is one word (\" and \\ are its only escapes); a word that starts with # starts a comment, so
// "Name#1" in a path stays a word.
struct ScriptLine {
    int number = 0;
    std::string text;  // the line as written, without a trailing comment or white space
    std::vector<std::string> words;  // empty for a blank or comment line
    std::string error;  // why the line could not be split; words are empty then

    [[nodiscard]] bool blank() const { return words.empty() && error.empty(); }
    static ScriptLine Parse(int number, std::string_view line);
};

}  // namespace engine
