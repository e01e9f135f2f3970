/*
 * Supplies the online layer's configuration from two sources: the packaged record, held in the
 * engine's cache, and the server settings, asked again at each call. The test flag in those
 * settings goes before the platform when the game id and the key are chosen.
 */
#include "server/NFTConfig.h"

#include <optional>

#include "engine/core/Engine.h"
#include "server/ClientPlatform.h"
#include "server/ConfigResource.h"
#include "server/ServerSettings.h"

namespace {

NFTConfig Load() {
    std::optional<NFTConfig> config = LoadConfigResource<NFTConfig>("NFT_Config");
    if (config) return *config;
    engine::Log::Error("NFT_Config: the resource is missing; the online layer runs on defaults");
    return {};
}

[[nodiscard]] bool TestFlag() {
    const ServerSettings* settings = engine::Current<ServerSettings>();
    return settings != nullptr && settings->test();
}

}  // namespace

const NFTConfig& NFTConfig::Instance() {
    // Kept once read, per engine; before an engine with resources exists the defaults stand in unkept.
    static const NFTConfig defaults;
    engine::EngineCache* cache = engine::EngineCache::GetOrAddCurrent();
    if (cache == nullptr || engine::Current<engine::Resources>() == nullptr) return defaults;
    if (const NFTConfig* held = cache->Find<NFTConfig>()) return *held;
    // A missing resource also ends up here, as a kept record of defaults, so the error is not
    // logged again at each use.
    return cache->Keep(Load());
}

std::string NFTConfig::RootUrl() {
    const ServerSettings* settings = engine::Current<ServerSettings>();
    if (settings == nullptr) return {};
    return settings->settings().baseUrl();
}

int32_t NFTConfig::Id() const {
    if (TestFlag()) return kTestId;
    return ClientPlatform::Kind() == engine::PlatformKind::IOS ? IOS_id : Android_id;
}

std::string NFTConfig::RSAKey() const {
    // TestFlag() is true only when the settings exist, so this pointer needs no check of its own.
    if (TestFlag()) return engine::Current<ServerSettings>()->settings().registrationTestKey;
    return ClientPlatform::Kind() == engine::PlatformKind::IOS ? IOS_RSAKey : Android_RSAKey;
}
