#pragma once
// One run of the game as far as the wallet screens need it: content, a headless platform (clipboard
// in memory), HTTP, storage in a data folder, the server settings and a screen root.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/HttpSystem.h"
#include "engine/app/Settings.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/services/Storage.h"
#include "engine/ui/Canvas.h"
#include "frame/UIRoot.h"
#include "platform/headless/HeadlessPlatform.h"
#include "server/ServerSettings.h"

class WalletClient {
public:
    WalletClient(const engine::Settings& settings, const std::filesystem::path& content,
                 const std::filesystem::path& dataDir) {
        engine::Resources::Install(engine_, content);
        platform_ = &engine_.AddSystemAs<engine::Platform>(std::make_unique<engine::HeadlessPlatform>());
        engine::HttpClientSettings http;
        http.extraCaFile = settings.caFile;
        http.recordBase = settings.baseUrl();
        http_ = &engine_.AddSystem<engine::HttpSystem>(std::move(http));
        engine_.AddSystem<engine::Storage>(engine::KeyValueStore::Open(dataDir / "store.sqlite"),
                                           std::make_unique<engine::SecureKeyStore>(dataDir / "wallet.key"));
        ServerSettings::Install(engine_, settings);
        engine::Object* root = engine_.scene().CreateObject("UIRoot");
        root->AddComponent<engine::Canvas>();
        root_ = root->AddComponent<UIRoot>();
        // Frame times are set from here on, as in a running game.
        Frame();
    }

    engine::Engine& engine() { return engine_; }
    UIRoot& root() { return *root_; }
    engine::HttpClient& http() { return http_->client(); }
    std::string clipboard() { return platform_->clipboard().Get(); }
    void SetClipboard(const std::string& text) { platform_->clipboard().Set(text); }

    void Frame() { engine_.RunFrame(1.0 / 60.0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames (waiting on the sockets in between) until `done` holds; false after `seconds` of real time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (http().InFlight() > 0) (void)http().WaitAll(std::chrono::milliseconds(20));
            Frame();
        }
        return true;
    }
    // Frames until no request is in flight.
    bool Settle() {
        return RunUntil([this] { return http().InFlight() == 0; });
    }

private:
    engine::Engine engine_;
    engine::HeadlessPlatform* platform_ = nullptr;
    engine::HttpSystem* http_ = nullptr;
    UIRoot* root_ = nullptr;
};
