#pragma once
#include <cstdint>
#include <string>

#include "engine/json/Field.h"

// Client configuration from the text resource "NFT_Config": game ids, registration keys, community
// links and this build's version. Read once per engine, on first use.
struct NFTConfig {
    int32_t Android_id = 0;
    std::string Android_RSAKey;
    int32_t IOS_id = 0;
    std::string IOS_RSAKey;
    std::string linktree;
    std::string telegram;
    std::string twitter;
    std::string discord;
    int64_t Version = 0;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(
            json::Field("Android_id", &NFTConfig::Android_id),
            json::Field("Android_RSAKey", &NFTConfig::Android_RSAKey), json::Field("IOS_id", &NFTConfig::IOS_id),
            json::Field("IOS_RSAKey", &NFTConfig::IOS_RSAKey), json::Field("linktree", &NFTConfig::linktree),
            json::Field("telegram", &NFTConfig::telegram), json::Field("twitter", &NFTConfig::twitter),
            json::Field("discord", &NFTConfig::discord), json::Field("Version", &NFTConfig::Version));
    }

    static const NFTConfig& Instance();

    // The test base URL while the test flag is set, otherwise the production one; read at every use.
    static std::string RootUrl();
    // The game id sent at registration: 1011 for the test server, else by platform.
    int32_t Id() const;
    // The registration public key in its XML form: the test key setting for the test server, else by platform.
    std::string RSAKey() const;

    static constexpr int32_t kTestId = 1011;
};
