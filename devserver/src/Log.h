#pragma once
// Log lines on stderr. Callers never pass a phrase, key, token or code.
#include <fmt/format.h>

#include <cstdio>

namespace devserver {

template <typename... Args>
void logInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    fmt::print(stderr, "devserver: {}\n", fmt::format(pattern, std::forward<Args>(args)...));
}

template <typename... Args>
void logError(fmt::format_string<Args...> pattern, Args&&... args) {
    fmt::print(stderr, "devserver: error: {}\n", fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace devserver
