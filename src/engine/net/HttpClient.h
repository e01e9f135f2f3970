#pragma once
#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

typedef struct x509_store_st X509_STORE;
#include "engine/net/UrlEncoding.h"

namespace engine {

struct HttpClientSettings {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    std::filesystem::path systemCaBundle{"/etc/ssl/certs/ca-certificates.crt"};
    // Trusted in addition to the system bundle (a development server's certificate); empty for none.
    std::filesystem::path extraCaFile;
    // Stripped from the front of URLs in RequestLines().
    std::string recordBase;
    std::size_t maxReplyBytes = 16 * 1024 * 1024;
    std::size_t maxRecordedLines = 10'000;
};

// HTTP(S) over libcurl's multi interface. Poll() once per frame: it never blocks. Requests share
// kept-alive connections. Nothing here logs a body or a header value.
class HttpClient {
public:
    explicit HttpClient(HttpClientSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The URL carries any query already (UrlEncoding::WithQuery).
    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpHeaders& headers = {});
    // Fields go in an application/x-www-form-urlencoded body, an empty one when there are none.
    // A URL with a query is refused: a POST carries its data in the body only.
    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const HttpFields& fields,
                                          const HttpHeaders& headers = {});

    // Moves transfers along and runs the callbacks of requests that finished.
    void Poll();
    // Requests whose callback has not run yet (in transfer or finished since the last Poll).
    std::size_t InFlight() const { return active_.size() + finished_.size(); }
    // Polls, sleeping on the sockets in between, until nothing is in flight; false when the time ran out.
    [[nodiscard]] bool WaitAll(std::chrono::milliseconds timeout);

    // Off: every request in flight and every new one fails at once as a network error.
    void SetOnline(bool online);
    [[nodiscard]] bool IsOnline() const { return online_; }

    // Apply to requests started afterwards.
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
    void SetRecordBase(std::string base) { settings_.recordBase = std::move(base); }

    // "METHOD PATH[?QUERY]" per request started, PATH after the record base; bodies never appear.
    const std::deque<std::string>& RequestLines() const { return requestLines_; }
    void ClearRequestLines() { requestLines_.clear(); }

private:
    friend class HttpRequest;

    std::shared_ptr<HttpRequest> Start(std::shared_ptr<HttpRequest> request, const HttpHeaders& headers);
    [[nodiscard]] bool Configure(HttpRequest& request, const HttpHeaders& headers);
    void Record(const HttpRequest& request);
    void FailAtOnce(const std::shared_ptr<HttpRequest>& request, std::string errorText);
    void Finish(CURL* easy, CURLcode result);
    void Abandon(HttpRequest& request);
    void LoadCertificates();
    [[nodiscard]] bool UseTrustStore(CURL* easy);

    HttpClientSettings settings_;
    CURLM* multi_ = nullptr;
    bool online_ = true;
    // Trusted certificates parsed once and shared by every TLS connection; the combined PEM text
    // is the fallback for a libcurl whose TLS library is not OpenSSL.
    X509_STORE* trustStore_ = nullptr;
    std::string caBlob_;
    std::map<CURL*, std::shared_ptr<HttpRequest>> active_;
    std::vector<std::shared_ptr<HttpRequest>> finished_;
    std::deque<std::string> requestLines_;
};

}  // namespace engine
