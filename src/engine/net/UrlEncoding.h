#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of (key, value) pairs; the order is the order on the wire.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encoding of query and form components.
class UrlEncoding {
public:
    // Every byte outside the RFC 3986 unreserved set (A-Z a-z 0-9 - . _ ~) becomes %XX, so "+" and "&"
    // arrive unchanged after decoding.
    static std::string Escape(std::string_view text);
    // key=value pairs joined by "&", both sides escaped; the body of a form POST.
    static std::string Form(const HttpFields& fields);
    // The URL followed by "?" and the form text; the URL unchanged when there are no fields.
    static std::string WithQuery(std::string_view url, const HttpFields& fields);
};

}  // namespace engine
