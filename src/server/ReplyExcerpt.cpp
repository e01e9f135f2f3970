#include "server/ReplyExcerpt.h"

std::string ReplyExcerpt(std::string_view body) {
    if (body.size() <= kReplyExcerptBytes) return std::string(body);
    std::size_t cut = kReplyExcerptBytes;
    // Continuation bytes are 10xxxxxx: back up to the start of the character the cut falls in.
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
    return std::string(body.substr(0, cut)) + " ... (" + std::to_string(body.size()) + " bytes in all)";
}
