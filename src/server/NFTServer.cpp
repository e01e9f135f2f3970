/*
 * Runs HTTP requests as routines and holds the player's login state. Get and Post share one
 * routine, which hands its callback the reply text or none when it runs to its end. The wallet
 * record is held in memory and, sealed by the key store, in the key-value store: it is read from
 * there on demand and replaced as a whole. The login data is held in memory alone, and the request
 * token is taken from it.
 */
#include "server/NFTServer.h"

#include <array>
#include <exception>
#include <memory>

#include "engine/app/HttpSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/services/Storage.h"
#include "frame/CompletablePanel.h"
#include "frame/UIRoot.h"
#include "server/ReplyExcerpt.h"
#include "server/ServerCheck.h"
#include "server/ServerSettings.h"

namespace {

using engine::HttpRequest;

// Their replies carry the token, the recovery phrase or the private key.
constexpr std::array<std::string_view, 6> kSecretPaths = {"wallet:register",     "wallet:create",    "wallet:login",
                                                          "wallet:refreshToken", "wallet:exportKey", "user:emailLogin"};

[[nodiscard]] bool CarriesSecrets(std::string_view url) {
    // The query is cut off first, because the comparison looks at the end of the path:
    // "wallet:login?x=1" is compared as "wallet:login" and matches.
    const std::string_view path = url.substr(0, url.find('?'));
    for (std::string_view secret : kSecretPaths) {
        if (path.ends_with(secret)) return true;
    }
    return false;
}

[[nodiscard]] bool DevelopmentRun() {
    const ServerSettings* settings = engine::Current<ServerSettings>();
    return settings != nullptr && settings->test();
}

engine::HttpClient* Client() {
    engine::HttpSystem* http = engine::Current<engine::HttpSystem>();
    return http ? &http->client() : nullptr;
}

// An exception derived from std::exception ends here as an error line instead of unwinding into
// the routine that delivers the reply.
void Deliver(const NFTServer::TextCallback& callback, std::optional<std::string> text) {
    if (!callback) return;
    try {
        callback(std::move(text));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("request callback failed: ") + error.what());
    }
}

// Status 0 means no HTTP answer came, so the request's own error text is used; a status of 404
// gives "HTTP/1.1 404".
std::string FailureText(const HttpRequest& request) {
    if (request.IsNetworkError() || request.Status() == 0) return request.ErrorText();
    return "HTTP/1.1 " + std::to_string(request.Status());
}

// The parameters are taken by value because a coroutine outlives the call that creates it:
// references to the caller's strings could dangle after the first suspension.
engine::Routine Send(HttpRequest::Method method, std::string url, engine::HttpFields fields,
                     NFTServer::TextCallback callback, std::optional<std::string> token) {
    // For Get the fields travel in this URL; for Post it stays bare, so the URL in the error lines
    // shows no form fields.
    const std::string shownUrl = method == HttpRequest::Method::Get ? engine::UrlEncoding::WithQuery(url, fields) : url;
    engine::HttpClient* client = Client();
    if (client == nullptr) {
        engine::Log::Error(shownUrl + "\nno HTTP client in this run");
        Deliver(callback, std::nullopt);
        co_return;
    }
    engine::HttpHeaders headers;
    if (token) headers.emplace_back("authorization", *token);
    std::shared_ptr<HttpRequest> request =
        method == HttpRequest::Method::Get ? client->Get(shownUrl, headers) : client->PostForm(url, fields, headers);
    // A request refused at once (network off) still answers in a later frame, never inside the call.
    if (request->IsDone()) co_await engine::NextFrame{};
    co_await engine::WaitFor{request};

    // Statuses from 1 to 399 count as replies and their body is handed on; 400 is the first one
    // that yields none.
    if (request->IsNetworkError() || request->Status() >= 400 || request->Status() == 0) {
        engine::Log::Error(shownUrl + "\n" + FailureText(*request));
        request.reset();
        Deliver(callback, std::nullopt);
        co_return;
    }
    // Copied out before the reset, since the callback runs after this routine has let go of the
    // request.
    std::string body = request->Body();
    request.reset();
    // This has to come before the delivery, which moves the body away. Replies of the secret paths
    // stay out of the log even in a development run.
    if (DevelopmentRun() && !CarriesSecrets(url)) engine::Log::Info(ReplyExcerpt(body));
    Deliver(callback, std::move(body));
}

// The record stays held in memory when the disk refuses it; the next flush of the store retries.
void FlushWalletRecord(engine::KeyValueStore& store) {
    if (store.Flush()) return;
    engine::Log::Error("NFT_WalletData: the wallet record could not be written to disk; it stays in memory");
}

engine::KeyValueStore* Store() {
    engine::Storage* storage = engine::Current<engine::Storage>();
    return storage ? &storage->store() : nullptr;
}

}  // namespace

engine::Routine NFTServer::Get(std::string url, std::optional<engine::HttpFields> datas, TextCallback callback,
                               std::optional<std::string> token) {
    return Send(HttpRequest::Method::Get, std::move(url), datas.value_or(engine::HttpFields{}), std::move(callback),
                std::move(token));
}

engine::Routine NFTServer::Post(std::string url, std::optional<engine::HttpFields> datas, TextCallback callback,
                                std::optional<std::string> token) {
    return Send(HttpRequest::Method::Post, std::move(url), datas.value_or(engine::HttpFields{}), std::move(callback),
                std::move(token));
}

// Looks in memory first, then in storage. A failure is not remembered, so the next call reads
// storage again, and the caller gets a reference to the member, which changes when the record is
// stored or cleared.
const std::optional<WalletRegisterResult>& NFTServer::WalletData() {
    if (_walletData) return _walletData;
    engine::Storage* storage = engine::Current<engine::Storage>();
    if (storage == nullptr) return _walletData;
    const std::optional<std::string> stored = storage->store().Get(kWalletDataKey);
    if (!stored || stored->empty()) return _walletData;

    // Both stored forms are accepted: a clear value is used as it is, a protected one has to be
    // opened by the key store. Without a key store a protected value leaves `text` unset and ends
    // in the warning below.
    const bool isProtected = engine::SecureKeyStore::IsProtected(*stored);
    std::optional<std::string> text;
    if (!isProtected) {
        text = stored;
    } else if (storage->keys() != nullptr) {
        text = storage->keys()->Unprotect(*stored);
    }
    if (!text) {
        engine::Log::Warning("NFT_WalletData: the stored wallet record cannot be opened; treated as absent");
        return _walletData;
    }
    std::optional<WalletRegisterResult> record = engine::json::ReadStrict<WalletRegisterResult>(*text);
    // A record without data counts as unreadable, so whatever this method takes over from storage
    // has its data present.
    if (!record || !record->data) {
        engine::Log::Warning("NFT_WalletData: the stored wallet record is unreadable; treated as absent");
        return _walletData;
    }
    // Held before the resealing below, so the record is usable in this run even when it cannot be
    // protected.
    _walletData = std::move(record);
    if (!isProtected) {
        // A record left in the clear by an earlier build: keep it protected from now on.
        std::optional<std::string> sealed = storage->keys() ? storage->keys()->Protect(*text) : std::nullopt;
        if (sealed) {
            storage->store().Set(kWalletDataKey, *sealed);
            FlushWalletRecord(storage->store());
        } else {
            engine::Log::Warning("NFT_WalletData: no key store; the clear-text wallet record stays as it is");
        }
    }
    return _walletData;
}

// Memory is updated first, so the new record counts for this run even when it cannot be sealed.
// `text` has to be the JSON form of the same record, because WalletData() parses it strictly when
// a later run reads it back.
void NFTServer::StoreWalletData(WalletRegisterResult record, std::string_view text) {
    _walletData = std::move(record);
    engine::Storage* storage = engine::Current<engine::Storage>();
    if (storage == nullptr) {
        engine::Log::Error("NFT_WalletData: no storage in this run; the wallet record is kept in memory only");
        return;
    }
    std::optional<std::string> sealed = storage->keys() ? storage->keys()->Protect(text) : std::nullopt;
    if (!sealed) {
        // Never written in the clear: the phrase would sit readable on disk.
        engine::Log::Error("NFT_WalletData: no key store; the wallet record is kept in memory only");
        return;
    }
    storage->store().Set(kWalletDataKey, *sealed);
    FlushWalletRecord(storage->store());
}

void NFTServer::Clear() {
    _walletData.reset();
    if (engine::KeyValueStore* store = Store()) store->Set(kWalletDataKey, "");
    _loginData.reset();
}

// Returns a copy, so a request already started keeps its token when the login data changes or is
// cleared.
std::optional<std::string> NFTServer::Token() const {
    if (!_loginData) return std::nullopt;
    return _loginData->token;
}

void NFTServer::Check(std::function<void(bool)> callback) { ServerCheck::Run(std::move(callback)); }

void NFTServer::GameResult(std::function<void()> callback) {
    UIRoot* root = UIRoot::Instance();
    // A screen that is already loaded is reused; loading is tried only when none is found.
    CompletablePanel* panel = root ? root->FindUI<CompletablePanel>(kResultPanel) : nullptr;
    if (!panel && root) panel = root->LoadUI<CompletablePanel>("UI/" + std::string(kResultPanel));
    if (!panel) {
        engine::Log::Error("GameResult: no result screen UI/NFT_Result; the level goes on without it");
        if (callback) callback();
        return;
    }
    // Set before Show(), so the action is in place by the time the panel can close. On a reused
    // panel it replaces the action set earlier.
    panel->OnComplete = std::move(callback);
    panel->Show();
}
