#pragma once
#include <optional>
#include <string>

namespace engine {

// The whole content of a regular file, or none when it is missing, not a file or unreadable.
[[nodiscard]] std::optional<std::string> ReadFileText(const std::string& file);

}  // namespace engine
