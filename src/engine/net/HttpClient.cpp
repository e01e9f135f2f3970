/*
 * Runs HTTP transfers through one libcurl multi handle. Get() and PostForm() hand a new request to
 * Start(), which records it, sets up an easy handle and files the request in active_. Poll() moves
 * the transfers along, Finish() stores each outcome and shifts the request to finished_, and the
 * callback runs at the end of that same Poll(). A request that cannot be sent goes straight to
 * finished_, so its callback waits for a later Poll(). Wherever an easy handle was added to the
 * multi handle, it is removed from it before being freed.
 */
#include "engine/net/HttpClient.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {

void InitCurlOnce() {
    // The static initialiser runs a single time however many clients are built; a failure is
    // remembered and logged again for each new client.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Log::Error("HttpClient: libcurl failed to initialise");
}

// An empty result means the file could not be opened; an empty file gives an empty string instead.
[[nodiscard]] std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

[[nodiscard]] bool IsHeaderName(const std::string& name) {
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        // A colon or semicolon would change how curl splits the line built by HeaderLine(), a line
        // break would start another header, and a NUL would cut the text short at c_str().
        return c == ':' || c == ';' || c == '\r' || c == '\n' || c == ' ' || c == '\0';
    });
}

[[nodiscard]] bool IsHeaderValue(const std::string& value) {
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
std::string HeaderLine(const std::string& name, const std::string& value) {
    return value.empty() ? name + ";" : name + ": " + value;
}

CURLcode InstallTrustStore(CURL*, void* sslContext, void* store) {
    // The set1 form takes its own reference, so freeing a connection's SSL_CTX leaves the client's
    // store alive for the next one.
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<X509_STORE*>(store));
    return CURLE_OK;
}

}  // namespace

bool HttpClient::UseTrustStore(CURL* easy) {
    if (trustStore_ == nullptr) return false;
    // libcurl refuses this option when its TLS library has no such hook; false then sends
    // Configure() to the PEM text in caBlob_.
    if (curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &InstallTrustStore) != CURLE_OK) return false;
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, static_cast<void*>(trustStore_));
    // Without a CA file set, libcurl has no bundle of its own to parse on top of the shared store.
    curl_easy_setopt(easy, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    return true;
}

HttpClient::HttpClient(HttpClientSettings settings) : settings_(std::move(settings)) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    LoadCertificates();
}

HttpClient::~HttpClient() {
    // Callers may still hold these requests, so client_ is cleared to keep a later Cancel() from
    // reaching a destroyed client. Callbacks are dropped, not run.
    for (auto& [easy, request] : active_) {
        curl_multi_remove_handle(multi_, easy);
        request->client_ = nullptr;
        request->callback_ = nullptr;
        request->ReleaseTransfer();
        request->Fail("client closed");
    }
    for (auto& request : finished_) {
        request->client_ = nullptr;
        request->callback_ = nullptr;
    }
    curl_multi_cleanup(multi_);
    X509_STORE_free(trustStore_);
}

// Parsing the CA bundle costs about 30 ms, which libcurl would pay again on every new TLS
// connection given CAINFO_BLOB; one parsed store handed to each connection costs nothing.
void HttpClient::LoadCertificates() {
    std::optional<std::string> extra;
    if (!settings_.extraCaFile.empty()) {
        extra = ReadText(settings_.extraCaFile);
        if (!extra) {
            Log::Error(fmt::format("HttpClient: cannot read CA file {}; using the system bundle only",
                                   settings_.extraCaFile.string()));
        }
    }
    const std::optional<std::string> bundle = ReadText(settings_.systemCaBundle);
    if (!bundle) Log::Warning(fmt::format("HttpClient: no system CA bundle at {}", settings_.systemCaBundle.string()));
    // The newline keeps the last line of the first PEM text from joining the first line of the
    // second when the bundle does not end in one.
    caBlob_ = bundle.value_or("") + "\n" + extra.value_or("");
    trustStore_ = X509_STORE_new();
    if (trustStore_ == nullptr) return;
    // PARTIAL_CHAIN lets a certificate in the store end the chain even if it is not self-signed,
    // so the extra file may hold just a server's own certificate.
    X509_STORE_set_flags(trustStore_, X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);
    // A file that could not be read is skipped and does not count as a failure; only one that was
    // read but does not parse discards the store.
    const bool loaded = (!bundle || X509_STORE_load_file(trustStore_, settings_.systemCaBundle.c_str()) == 1) &&
                        (!extra || X509_STORE_load_file(trustStore_, settings_.extraCaFile.c_str()) == 1);
    // OpenSSL keeps errors in a per-thread queue, where leftovers from loading could be mistaken
    // for errors of a later TLS call.
    ERR_clear_error();
    if (!loaded) {
        Log::Error("HttpClient: CA certificates could not be parsed");
        X509_STORE_free(trustStore_);
        trustStore_ = nullptr;
    }
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, const HttpHeaders& headers) {
    return Start(std::make_shared<HttpRequest>(HttpRequest::Method::Get, url), headers);
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const HttpFields& fields,
                                                  const HttpHeaders& headers) {
    auto request = std::make_shared<HttpRequest>(HttpRequest::Method::Post, url);
    if (url.find('?') != std::string::npos) {
        // This path never reaches Start(), so the refused request is recorded here.
        Record(*request);
        Log::Error("HttpClient: a POST URL with a query was refused");
        FailAtOnce(request, "a POST carries no query");
        return request;
    }
    request->postBody_ = UrlEncoding::Form(fields);
    return Start(std::move(request), headers);
}

// Gives back a request on every path, failed or not, so callers need no null check and can still
// set OnComplete() before the next Poll().
std::shared_ptr<HttpRequest> HttpClient::Start(std::shared_ptr<HttpRequest> request, const HttpHeaders& headers) {
    Record(*request);
    if (!online_) {
        FailAtOnce(request, "network is off");
        return request;
    }
    if (!Configure(*request, headers)) {
        // Configure() may stop halfway; this frees whatever part of the handle and header list it
        // had already stored in the request.
        request->ReleaseTransfer();
        FailAtOnce(request, "request could not be set up");
        return request;
    }
    if (curl_multi_add_handle(multi_, request->easy_) != CURLM_OK) {
        request->ReleaseTransfer();
        FailAtOnce(request, "request could not be started");
        return request;
    }
    request->client_ = this;
    // libcurl holds raw pointers into the request (write target, error buffer, URL owner), so this
    // shared pointer keeps it alive even if the caller drops theirs.
    active_.emplace(request->easy_, request);
    return request;
}

bool HttpClient::Configure(HttpRequest& request, const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        if (!IsHeaderName(name) || !IsHeaderValue(value)) {
            Log::Error(fmt::format("HttpClient: header {} refused: bad name or line break in value",
                                   IsHeaderName(name) ? name : "(malformed name)"));
            return false;
        }
        request.headerList_ = curl_slist_append(request.headerList_, HeaderLine(name, value).c_str());
    }
    // No "Expect: 100-continue" round trip before bodies.
    request.headerList_ = curl_slist_append(request.headerList_, "Expect:");

    CURL* easy = curl_easy_init();
    // Stored before any check, so that ReleaseTransfer() can free the handle when setup fails.
    request.easy_ = easy;
    if (easy == nullptr || request.headerList_ == nullptr) return false;
    request.maxBodyBytes_ = settings_.maxReplyBytes;
    bool ok = true;
    // After the first option that fails, ok stays false and the remaining ones are skipped.
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };
    set(CURLOPT_URL, request.url_.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(&request));
    set(CURLOPT_WRITEFUNCTION, &HttpRequest::Receive);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&request));
    set(CURLOPT_ERRORBUFFER, request.curlError_);
    set(CURLOPT_HTTPHEADER, request.headerList_);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_USERAGENT, "hipporun");
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.totalTimeout.count()));
    // Debian's default CA path makes every new TLS connection scan a folder of certificates.
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    if (!UseTrustStore(easy)) {
        // NOCOPY makes libcurl read caBlob_ in place, so the string must not change while
        // transfers exist; it is written only during construction.
        curl_blob blob{caBlob_.data(), caBlob_.size(), CURL_BLOB_NOCOPY};
        set(CURLOPT_CAINFO_BLOB, &blob);
    }
    if (request.method_ == HttpRequest::Method::Post) {
        // Both always set: without them an empty POST reads stdin or goes chunked.
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.postBody_.size()));
        set(CURLOPT_POSTFIELDS, request.postBody_.c_str());
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    return ok;
}

// With a record base of "b/api", a GET of "b/api/list?n=1" is kept as "GET /list?n=1"; a URL that
// does not start with the base is kept whole. The oldest lines go first once the limit is passed.
void HttpClient::Record(const HttpRequest& request) {
    const std::string& url = request.url_;
    const std::string_view base = settings_.recordBase;
    const std::string_view path =
        (!base.empty() && url.starts_with(base)) ? std::string_view(url).substr(base.size()) : std::string_view(url);
    const char* method = request.method_ == HttpRequest::Method::Post ? "POST" : "GET";
    requestLines_.push_back(fmt::format("{} {}", method, path));
    while (requestLines_.size() > settings_.maxRecordedLines) requestLines_.pop_front();
}

void HttpClient::FailAtOnce(const std::shared_ptr<HttpRequest>& request, std::string errorText) {
    request->Fail(std::move(errorText));
    finished_.push_back(request);
}

void HttpClient::Poll() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        // Finish() removes the handle from the multi handle, which invalidates message, so both
        // values are passed by copy and message is not used again.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
    std::vector<std::shared_ptr<HttpRequest>> due;
    // Callbacks may start requests that fail at once and append to finished_. Swapping first keeps
    // this loop's vector unchanged and leaves those for a later Poll().
    due.swap(finished_);
    for (const auto& request : due) request->RunCallback();
}

void HttpClient::Finish(CURL* easy, CURLcode result) {
    const auto found = active_.find(easy);
    if (found == active_.end()) return;
    // This copy keeps the request alive once its map entry is erased.
    std::shared_ptr<HttpRequest> request = found->second;
    active_.erase(found);
    curl_multi_remove_handle(multi_, easy);
    if (result == CURLE_OK) {
        long status = 0;
        // Must come before ReleaseTransfer(), which frees the handle. Any HTTP status counts as
        // success here, so a 404 is a reply and not a network error.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        request->Succeed(status);
    } else if (result == CURLE_WRITE_ERROR && request->body_.size() >= settings_.maxReplyBytes / 2) {
        // Receive() refuses a chunk that would pass the limit, and libcurl reports a write error.
        // body_ lacks that chunk, hence the test against half the limit: with 16777216 allowed and
        // 16770000 held, a 16384-byte chunk is refused, and 16770000 >= 8388608 selects this text.
        request->Fail(fmt::format("reply larger than {} bytes", settings_.maxReplyBytes));
    } else {
        request->Fail(request->curlError_[0] != '\0' ? request->curlError_ : curl_easy_strerror(result));
    }
    request->client_ = nullptr;
    request->ReleaseTransfer();
    finished_.push_back(std::move(request));
}

// Serves HttpRequest::Cancel(). The request does not pass through finished_, so InFlight() drops
// at once and no callback follows.
void HttpClient::Abandon(HttpRequest& request) {
    const auto found = active_.find(request.easy_);
    if (found != active_.end()) {
        curl_multi_remove_handle(multi_, request.easy_);
        active_.erase(found);
    }
    request.client_ = nullptr;
    request.ReleaseTransfer();
}

bool HttpClient::WaitAll(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Polling comes before the deadline check, so even a zero timeout gets one pass.
        Poll();
        if (InFlight() == 0) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // A remainder of 0.4 ms truncates to 0 and is raised to 1, so the loop does not spin; 200
        // ms is cut to 50.
        const int waitMs = static_cast<int>(std::clamp<long long>(remaining.count(), 1, 50));
        if (!active_.empty()) curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
    }
}

void HttpClient::SetOnline(bool online) {
    online_ = online;
    if (online) return;
    std::map<CURL*, std::shared_ptr<HttpRequest>> cut;
    // Empties active_ before the requests are failed; their callbacks run in the next Poll(), not
    // inside this call.
    cut.swap(active_);
    for (auto& [easy, request] : cut) {
        curl_multi_remove_handle(multi_, easy);
        request->client_ = nullptr;
        request->ReleaseTransfer();
        FailAtOnce(request, "network is off");
    }
}

void HttpClient::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    settings_.connectTimeout = connect;
    settings_.totalTimeout = total;
}

}  // namespace engine
