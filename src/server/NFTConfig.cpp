#include "server/NFTConfig.h"

#include <optional>

#include "server/ClientPlatform.h"
#include "server/ConfigResource.h"
#include "server/ServerSettings.h"

namespace {

std::optional<NFTConfig> Load() {
    if (engine::Resources::Current() == nullptr) return std::nullopt;
    std::optional<NFTConfig> config = LoadConfigResource<NFTConfig>("NFT_Config");
    if (!config) {
        engine::Log::Error("NFT_Config: the resource is missing; the online layer runs on defaults");
        config.emplace();
    }
    return config;
}

bool TestFlag() {
    const ServerSettings* settings = ServerSettings::Current();
    return settings != nullptr && settings->test();
}

}  // namespace

const NFTConfig& NFTConfig::Instance() {
    // Kept once read; before any resources exist the defaults stand in without being kept.
    static std::optional<NFTConfig> held;
    if (!held) held = Load();
    if (held) return *held;
    static const NFTConfig defaults;
    return defaults;
}

std::string NFTConfig::RootUrl() {
    const ServerSettings* settings = ServerSettings::Current();
    if (settings == nullptr) return {};
    return settings->settings().baseUrl();
}

int32_t NFTConfig::Id() const {
    if (TestFlag()) return kTestId;
    return ClientPlatform::Kind() == engine::PlatformKind::IOS ? IOS_id : Android_id;
}

std::string NFTConfig::RSAKey() const {
    if (TestFlag()) return ServerSettings::Current()->settings().registrationTestKey;
    return ClientPlatform::Kind() == engine::PlatformKind::IOS ? IOS_RSAKey : Android_RSAKey;
}
