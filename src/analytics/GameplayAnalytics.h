/*
 * Declares a singleton that is also the listener for the iOS tracking answer, with static senders
 * that need no instance. The listener has to stay alive until the answer arrives, because the
 * request is given a reference to it.
 */
#pragma once
#include <string>

#include "frame/MonoSingleton.h"
#include "sdk/ProductAnalyticsSdk.h"

// Starts the product-analytics SDK (after the tracking answer on iOS) and sends level progression,
// ad and error events to it.
class GameplayAnalytics : public MonoSingleton<GameplayAnalytics>, public TrackingAuthorizationListener {
public:
    ENGINE_COMPONENT(GameplayAnalytics)

    enum class AdState { None = 0, AdOk = 1, AdNo = 2 };

    static void LogLevelStart(int level);
    static void LogLevelFinish(int level, AdState adState);
    static void LogAd(const std::string& sdkName, const std::string& adPlacement, AdEventType adtype,
                      AdEventAction actionType);
    static void LogAnalyticsError(const std::string& value, ErrorSeverity severity);

    // Each answer, refusal included, starts the SDK; an override that did not would leave iOS
    // players without analytics.
    void TrackingAuthorizationNotDetermined() override { StartSdk(); }
    void TrackingAuthorizationRestricted() override { StartSdk(); }
    void TrackingAuthorizationDenied() override { StartSdk(); }
    void TrackingAuthorizationAuthorized() override { StartSdk(); }

protected:
    void OnSingletonCreated() override;

private:
    void StartSdk();
};

std::string_view ToString(GameplayAnalytics::AdState value);
