#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// What a development run logs of a reply body: the body itself when short, else its first
// kReplyExcerptBytes (cut before a split UTF-8 character) and its full length, so that a large
// reply cannot flood the log.
inline constexpr std::size_t kReplyExcerptBytes = 2048;

std::string ReplyExcerpt(std::string_view body);
