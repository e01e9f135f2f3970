/*
 * Asks for the service status and logs both the start and the reply. It takes the text reply
 * itself instead of using the typed runner, so the text can be logged before it is read into a
 * record.
 */
#include "server/api/Other.h"

#include "engine/core/Log.h"
#include "server/NFTConfig.h"
#include "server/ReplyExcerpt.h"

namespace NFT::API {

std::string Other::Server_Status_Url() { return NFTConfig::RootUrl() + "server:status"; }

void Other::Server_Status(Callback<ServerStatusResult> callback, engine::Component* owner) {
    engine::Log::Info("开始检查服务器状态");
    auto done = [callback = std::move(callback)](std::optional<std::string> text) {
        // A missing reply is logged as empty text; an unreadable one still leaves its excerpt.
        engine::Log::Info("服务器状态：" + ReplyExcerpt(text.value_or("")));
        std::optional<ServerStatusResult> record = ReadReply<ServerStatusResult>(text);
        if (callback) callback(std::move(record));
    };
    StartApiRequest({engine::HttpRequest::Method::Get, Server_Status_Url(), std::nullopt, false}, std::move(done),
                    owner);
}

}  // namespace NFT::API
