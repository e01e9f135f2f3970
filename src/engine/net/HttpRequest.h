#pragma once
#include <curl/curl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class HttpClient;

// Request headers, sent in this order. Values are never logged (they carry tokens).
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One request of an HttpClient. It finishes during HttpClient::Poll() (or at once when it cannot be
// sent); the completion callback then runs once, on the polling thread, unless the request was
// cancelled first.
class HttpRequest : public AsyncOperation {
public:
    enum class Method { Get, Post };

    HttpRequest(Method method, std::string url);
    ~HttpRequest() override;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // True once a reply or failure is in, or after Cancel().
    [[nodiscard]] bool IsDone() const override { return done_; }
    // Stops the transfer and drops the callback; nothing of this request runs afterwards.
    void Cancel() override;
    [[nodiscard]] bool IsCancelled() const { return cancelled_; }

    // No connection, name lookup or TLS failure, connection lost, time-out, network switched off.
    [[nodiscard]] bool IsNetworkError() const { return networkError_; }
    // The HTTP status of the reply, 0 when none came.
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }
    // Why the request failed, empty when a reply came.
    const std::string& ErrorText() const { return errorText_; }

    Method GetMethod() const { return method_; }
    const std::string& Url() const { return url_; }

    void OnComplete(std::function<void(const HttpRequest&)> callback) { callback_ = std::move(callback); }

private:
    friend class HttpClient;

    void Fail(std::string errorText);
    void Succeed(long status);
    void ReleaseTransfer();
    void RunCallback();
    static size_t Receive(char* data, size_t size, size_t count, void* self);

    Method method_;
    std::string url_;
    std::string postBody_;
    std::string body_;
    std::string errorText_;
    long status_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
    bool networkError_ = false;
    std::size_t maxBodyBytes_ = 0;
    std::function<void(const HttpRequest&)> callback_;

    HttpClient* client_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char curlError_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
