#include "server/ApiOperation.h"

#include "engine/core/Log.h"
#include "server/NFTServer.h"

namespace NFT::API {
namespace {

engine::Routine DeliverNextFrame(std::function<void(std::optional<std::string>)> done) {
    co_await engine::NextFrame{};
    done(std::nullopt);
}

engine::Component* Runner(engine::Component* owner) {
    if (owner != nullptr && !owner->destroyed()) return owner;
    return NFTServer::Instance();
}

}  // namespace

void FailApiRequest(const std::string& why, std::function<void(std::optional<std::string>)> done,
                    engine::Component* owner) {
    engine::Log::Error(why);
    engine::Component* runner = Runner(owner);
    if (runner == nullptr) {
        done(std::nullopt);
        return;
    }
    runner->StartRoutine(DeliverNextFrame(std::move(done)));
}

void StartApiRequest(ApiRequest request, std::function<void(std::optional<std::string>)> done,
                     engine::Component* owner) {
    NFTServer* server = NFTServer::Instance();
    engine::Component* runner = Runner(owner);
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
