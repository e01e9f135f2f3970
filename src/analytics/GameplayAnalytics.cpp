/*
 * Starts the product-analytics SDK once and turns game events into its progression, ad and error
 * events. Creation either starts the SDK directly or, on iOS, waits for a tracking answer that
 * leads to the same StartSdk. The senders are static and do not go through the instance, so
 * calling one does not start the SDK.
 */
#include "analytics/GameplayAnalytics.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

std::string_view ToString(GameplayAnalytics::AdState value) {
    switch (value) {
        case GameplayAnalytics::AdState::AdOk: return "AdOk";
        case GameplayAnalytics::AdState::AdNo: return "AdNo";
        case GameplayAnalytics::AdState::None: break;
    }
    // Reached for None and for any value outside the enum.
    return "None";
}

namespace {

bool OnIos() {
    const engine::Platform* platform = engine::Current<engine::Platform>();
    // With no current platform this is false, so the SDK starts at once.
    return platform != nullptr && platform->kind() == engine::PlatformKind::IOS;
}

}  // namespace

void GameplayAnalytics::OnSingletonCreated() {
    if (OnIos()) {
        ProductAnalyticsSdk::RequestTrackingAuthorization(*this);
    } else {
        StartSdk();
    }
}

void GameplayAnalytics::StartSdk() {
    // Makes repeated calls harmless, for example a second tracking answer.
    if (ProductAnalyticsSdk::IsInitialized()) return;
    engine::Log::Info("GameplayAnalytics: starting the product-analytics SDK");
    ProductAnalyticsSdk::Initialize();
}

void GameplayAnalytics::LogLevelStart(int level) {
    // The level travels as the last argument; the third text is left out.
    ProductAnalyticsSdk::NewProgressionEvent(ProgressionStatus::Start, "1", "2", std::nullopt, level);
}

void GameplayAnalytics::LogLevelFinish(int level, AdState adState) {
    const std::string levelText = std::to_string(level);
    // Here the level is the third text and the last argument is fixed: level 7 with AdOk sends
    // "1", "AdOk", "7", 1.
    ProductAnalyticsSdk::NewProgressionEvent(ProgressionStatus::Complete, "1", ToString(adState), levelText, 1);
}

void GameplayAnalytics::LogAd(const std::string& sdkName, const std::string& adPlacement, AdEventType adtype,
                              AdEventAction actionType) {
    engine::Log::Info(fmt::format("{0}  {1} {2}  {3}", sdkName, adPlacement, ToString(adtype), ToString(actionType)));
    ProductAnalyticsSdk::NewAdEvent(actionType, adtype, sdkName, adPlacement);
}

void GameplayAnalytics::LogAnalyticsError(const std::string& value, ErrorSeverity severity) {
    engine::Log::Info(fmt::format("{0} {1}", value, ToString(severity)));
    ProductAnalyticsSdk::NewErrorEvent(severity, value);
}
