#include "server/ApiOperation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"

namespace NFT::API {
namespace {

using Done = std::function<void(std::optional<std::string>)>;

// `watched` is the owner that must still exist when the none arrives; nullopt watches nothing.
engine::Routine DeliverNextFrame(Done done, std::optional<engine::Handle<engine::Component>> watched) {
    co_await engine::NextFrame{};
    if (watched && !*watched) co_return;
    done(std::nullopt);
}

[[nodiscard]] bool Live(const engine::Component* owner) { return owner != nullptr && owner->isActiveAndEnabled(); }
// Exists but is not active and enabled: a routine started on it would be dropped unseen.
[[nodiscard]] bool Inactive(const engine::Component* owner) {
    return owner != nullptr && !owner->destroyed() && !Live(owner);
}

// A reply that comes back in the frame its owner is closed never reaches the closing owner.
Done UnlessOwnerGoes(Done done, engine::Component* owner) {
    if (owner == nullptr) return done;
    return [done = std::move(done), watched = owner->handle()](std::optional<std::string> reply) {
        const engine::Component* live = watched.get();
        if (live == nullptr || live->beingDestroyed()) return;
        done(std::move(reply));
    };
}

// Hands none to `done` in a later frame, never inside the call: on a live owner (stopping with it),
// else from NFTServer, skipped when an inactive owner is destroyed first.
void DeliverNone(Done done, engine::Component* owner) {
    if (Live(owner)) {
        owner->StartRoutine(DeliverNextFrame(std::move(done), std::nullopt));
        return;
    }
    std::optional<engine::Handle<engine::Component>> watched;
    if (Inactive(owner)) watched = owner->handle();
    NFTServer* server = NFTServer::Instance();
    if (server == nullptr) {
        done(std::nullopt);  // no engine: there is no later frame
        return;
    }
    server->StartRoutine(DeliverNextFrame(std::move(done), std::move(watched)));
}

// The operation's path when it lies under the base URL, else the whole URL.
std::string OperationName(const std::string& url) {
    const std::string root = NFTConfig::RootUrl();
    if (!root.empty() && url.starts_with(root)) return url.substr(root.size());
    return url;
}

}  // namespace

void FailApiRequest(const std::string& why, Done done, engine::Component* owner) {
    engine::Log::Error(why);
    DeliverNone(UnlessOwnerGoes(std::move(done), owner), owner);
}

void StartApiRequest(ApiRequest request, Done done, engine::Component* owner) {
    done = UnlessOwnerGoes(std::move(done), owner);
    if (Inactive(owner)) {
        engine::Log::Error(OperationName(request.url) + ": request refused: owner " + owner->gameObject().path() +
                           " is not active");
        DeliverNone(std::move(done), owner);
        return;
    }
    NFTServer* server = NFTServer::Instance();
    engine::Component* runner = Live(owner) ? owner : server;
    if (runner == nullptr) {
        engine::Log::Error(request.url + "\nno engine to run the request on");
        done(std::nullopt);
        return;
    }
    std::optional<std::string> token;
    if (request.authorised && server != nullptr) token = server->Token();
    engine::Routine routine =
        request.method == engine::HttpRequest::Method::Get
            ? NFTServer::Get(std::move(request.url), std::move(request.datas), std::move(done), std::move(token))
            : NFTServer::Post(std::move(request.url), std::move(request.datas), std::move(done), std::move(token));
    runner->StartRoutine(std::move(routine));
}

}  // namespace NFT::API
