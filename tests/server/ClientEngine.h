#pragma once
// An engine with what the online layer needs: content, HTTP, storage in a data folder, settings.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/HttpSystem.h"
#include "engine/app/Settings.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "support/TempFolder.h"
#include "engine/services/Storage.h"
#include "server/ServerSettings.h"

inline std::filesystem::path SourceDir() {
    const char* source = std::getenv("HR_SOURCE_DIR");
    return source ? std::filesystem::path(source) : std::filesystem::current_path();
}

// One run of the client: a new engine over the data folder, as after an application start.
class ClientEngine {
public:
    ClientEngine(const engine::Settings& settings, const std::filesystem::path& dataDir) {
        engine::Resources::Install(engine_, SourceDir() / "content");
        engine::HttpClientSettings http;
        http.extraCaFile = settings.caFile;
        http.recordBase = settings.baseUrl();
        http_ = &engine_.AddSystem<engine::HttpSystem>(std::move(http));
        engine_.AddSystem<engine::Storage>(engine::KeyValueStore::Open(dataDir / "store.sqlite"),
                                           std::make_unique<engine::SecureKeyStore>(dataDir / "wallet.key"));
        ServerSettings::Install(engine_, settings);
    }

    engine::Engine& engine() { return engine_; }
    engine::HttpClient& http() { return http_->client(); }
    engine::KeyValueStore& store() { return engine_.GetSystem<engine::Storage>()->store(); }

    void Frame() { engine_.RunFrame(1.0 / 60.0); }
    // Requests in flight or downloaded pictures still waiting for their decode.
    [[nodiscard]] bool Busy() {
        const engine::Resources* resources = engine_.GetSystem<engine::Resources>();
        return http().InFlight() > 0 || (resources && resources->pictureDecodes().Pending() > 0);
    }

    // Frames (waiting on the sockets in between) until `done` holds; false after `seconds` of real time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // A short wait on the sockets; the loop itself checks for progress.
            if (http().InFlight() > 0) (void)http().WaitAll(std::chrono::milliseconds(20));
            Frame();
        }
        return true;
    }

private:
    engine::Engine engine_;
    engine::HttpSystem* http_ = nullptr;
};
