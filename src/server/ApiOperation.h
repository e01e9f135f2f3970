#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/json/Record.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UrlEncoding.h"

namespace NFT::API {

template <class R>
using Callback = std::function<void(std::optional<R>)>;

// One request of an endpoint group: method, full URL, parameters in wire order (none for an
// operation without parameters) and whether the login token goes with it.
struct ApiRequest {
    engine::HttpRequest::Method method = engine::HttpRequest::Method::Get;
    std::string url;
    std::optional<engine::HttpFields> datas;
    bool authorised = true;
};

// Starts the request on `owner`, or on NFTServer when the owner is absent or destroyed; `done` gets
// the reply text or none. An owner that exists but is not active and enabled refuses the request:
// one error line, nothing sent, and none for `done` in a later frame unless the owner is destroyed
// first. Without login data an authorised request goes out without the header and the server's
// refusal comes back as the record.
void StartApiRequest(ApiRequest request, std::function<void(std::optional<std::string>)> done,
                     engine::Component* owner);

// Ends an operation that could not be sent: logs `why` and hands none to `done` in a later frame,
// never inside the call.
void FailApiRequest(const std::string& why, std::function<void(std::optional<std::string>)> done,
                    engine::Component* owner);

// The reply text read strictly into R; none for no text, an empty text or an unreadable one.
template <class R>
[[nodiscard]] std::optional<R> ReadReply(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return engine::json::ReadStrict<R>(*text);
}

// The common operation: send, read the record, apply `onSuccess` (given the record and the reply
// text) only when `success` is true, then hand the record or none to the caller.
template <class R>
std::function<void(std::optional<std::string>)> OperationDone(Callback<R> callback,
                                                              std::function<void(R&, const std::string&)> onSuccess) {
    return [callback = std::move(callback), onSuccess = std::move(onSuccess)](std::optional<std::string> text) {
        std::optional<R> record = ReadReply<R>(text);
        if (record && record->success && onSuccess) onSuccess(*record, *text);
        if (callback) callback(std::move(record));
    };
}

template <class R>
void RunOperation(ApiRequest request, Callback<R> callback, engine::Component* owner,
                  std::function<void(R&, const std::string&)> onSuccess = {}) {
    StartApiRequest(std::move(request), OperationDone<R>(std::move(callback), std::move(onSuccess)), owner);
}

}  // namespace NFT::API
