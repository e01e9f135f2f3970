/*
 * Reads a file's bytes unaltered into a string, checking for failure before, at and after opening.
 */
#include "engine/content/FileText.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> ReadFileText(const std::string& file) {
    std::error_code ec;
    // The error_code overload returns false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace engine
