#pragma once
// Test helpers: a devserver process on a free loopback port, a libcurl HTTPS client, `devserver ctl`.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <curl/curl.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace devserver::test {

using Params = std::vector<std::pair<std::string, std::string>>;
using Json = nlohmann::json;

struct HttpReply {
    CURLcode curl = CURLE_OK;
    long status = 0;
    std::string body;

    // The parsed body; discarded (is_discarded) when it is not JSON.
    Json json() const { return Json::parse(body, nullptr, false); }
};

// One keep-alive HTTPS connection that trusts only the server's certificate.
class HttpsClient {
public:
    HttpsClient(std::string baseUrl, std::string caFile);
    ~HttpsClient();
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    HttpReply get(const std::string& path, const Params& params = {}, const std::string& token = "");
    HttpReply post(const std::string& path, const Params& params = {}, const std::string& token = "");
    // A GET of a full URL (pictures).
    HttpReply fetch(const std::string& url);

    const std::string& baseUrl() const { return baseUrl_; }

private:
    HttpReply perform(const std::string& url, const std::string* body, const std::string& token);
    std::string encode(const Params& params);

    std::string baseUrl_;
    std::string caFile_;
    CURL* curl_;
};

struct CtlResult {
    int exitCode = -1;
    std::string out;
};

class TestServer {
public:
    // A fresh data folder under the system temp folder.
    TestServer();
    ~TestServer();

    // Extra arguments go to `devserver serve` (e.g. {"--head-timeout-ms", "1000"}).
    void start(const std::vector<std::string>& extraArgs = {});
    void stop();

    const std::filesystem::path& dir() const { return dir_; }
    const std::string& baseUrl() const { return baseUrl_; }
    const Json& settings() const { return settings_; }
    HttpsClient client() const;

    CtlResult ctl(const std::vector<std::string>& args) const;

    // Registers a new wallet with a payload encrypted under the settings' key; returns the reply's data.
    Json registerWallet(HttpsClient& client,
                        const std::string& payload = R"({"countryCode":"US","timezone":"+08:00"})");

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    std::string baseUrl_;
    Json settings_;
};

// RSA PKCS #1 v1.5 encryption under an XML RSAKeyValue public key, Base64 of the cipher text.
std::string encryptForKey(const std::string& xmlKey, const std::string& plain);

// A new 2048-bit public key in the XML form, for "encrypted under the wrong key".
std::string freshXmlKey();

// The envelope check every business reply must pass: HTTP 200 and the four members with their types.
::testing::AssertionResult isEnvelope(const HttpReply& reply);

}  // namespace devserver::test
