/*
 * Holds the state of one request while HttpClient drives it. Receive() gathers the body during the
 * transfer, Fail() or Succeed() fixes the outcome, ReleaseTransfer() frees the curl side, and
 * RunCallback() reports last.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"

namespace engine {

HttpRequest::HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

HttpRequest::~HttpRequest() { ReleaseTransfer(); }

void HttpRequest::Cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    callback_ = nullptr;
    if (client_ != nullptr && easy_ != nullptr) client_->Abandon(*this);
    // Cancelling after completion keeps the stored result and only silences the callback.
    if (!done_) {
        done_ = true;
        errorText_ = "cancelled";
    }
}

void HttpRequest::Fail(std::string errorText) {
    done_ = true;
    networkError_ = true;
    status_ = 0;
    body_.clear();
    errorText_ = std::move(errorText);
}

void HttpRequest::Succeed(long status) {
    done_ = true;
    networkError_ = false;
    status_ = status;
}

void HttpRequest::ReleaseTransfer() {
    // The handle goes first because it still points at the header list and postBody_.
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    easy_ = nullptr;
    curl_slist_free_all(headerList_);
    headerList_ = nullptr;
    postBody_.clear();
}

void HttpRequest::RunCallback() {
    if (cancelled_ || !callback_) return;
    // Moved out before the call, so it cannot run twice.
    const auto callback = std::move(callback_);
    callback_ = nullptr;
    callback(*this);
}

size_t HttpRequest::Receive(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<HttpRequest*>(self);
    const size_t bytes = size * count;
    if (request->body_.size() + bytes > request->maxBodyBytes_) return 0;  // ends the transfer with an error
    request->body_.append(data, bytes);
    return bytes;
}

}  // namespace engine
