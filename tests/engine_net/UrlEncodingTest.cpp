/*
 * Compares percent-escaping with a fixed table and then, one byte at a time, with libcurl, before
 * testing how escaped names and values are joined into a URL query or a form body. The joining
 * tests build on the escaping ones, since the joined text holds escaped pieces.
 */
#include "engine/net/UrlEncoding.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlEncoding, KeepsExactlyTheUnreservedSet) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a+b@mail.com", "a%2Bb%40mail.com"},
        {"1&2,3", "1%262%2C3"},
        {"w1 w2", "w1%20w2"},
        {"=?#/%:;[]!$'()*", "%3D%3F%23%2F%25%3A%3B%5B%5D%21%24%27%28%29%2A"},
        {"\xc3\xa9\xe6\xb2\xb3", "%C3%A9%E6%B2%B3"},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
    };
    for (const auto& [plain, escaped] : cases) EXPECT_EQ(UrlEncoding::Escape(plain), escaped) << plain;
}

// libcurl's escaping is the reference for the unreserved set; every byte value must agree with it.
TEST(UrlEncoding, AgreesWithLibcurlOnEveryByte) {
    CURL* curl = curl_easy_init();
    for (int byte = 0; byte < 256; ++byte) {
        // The count constructor makes byte 0 a real one-character string. The explicit length 1
        // below matters too, because libcurl measures the text itself when given 0.
        const std::string one(1, static_cast<char>(byte));
        char* reference = curl_easy_escape(curl, one.data(), 1);
        EXPECT_EQ(UrlEncoding::Escape(one), reference) << byte;
        // libcurl allocates each result, so it must be released with its own function.
        curl_free(reference);
    }
    curl_easy_cleanup(curl);
}

TEST(UrlEncoding, JoinsPairsInListOrder) {
    const HttpFields fields = {{"taskId", "7"}, {"pageStart", "0"}, {"pageSize", "500"}};
    EXPECT_EQ(UrlEncoding::WithQuery("https://h/api/v1/tasks:records", fields),
              "https://h/api/v1/tasks:records?taskId=7&pageStart=0&pageSize=500");
    // With no fields the URL comes back without a trailing "?".
    EXPECT_EQ(UrlEncoding::WithQuery("https://h/api/v1/wallet:balance", {}), "https://h/api/v1/wallet:balance");
    // An empty value still keeps its "=".
    EXPECT_EQ(UrlEncoding::Form({{"a b", "c&d"}, {"e", ""}}), "a%20b=c%26d&e=");
    EXPECT_EQ(UrlEncoding::Form({}), "");
}

}  // namespace
}  // namespace engine
