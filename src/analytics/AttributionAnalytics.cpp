/*
 * Configures and starts the attribution SDK, then asks for tracking authorisation under this game
 * object's name. The answer is a status number that is written to the log and changes nothing else
 * here.
 */
#include "analytics/AttributionAnalytics.h"

#include "engine/core/Log.h"
#include "frame/Project.h"
#include "sdk/AttributionSdk.h"

void AttributionAnalytics::Start() {
    AttributionConfig config(Project::Instance().Setting.AttributionAppToken,
                             AttributionConfig::Environment::Production, true);
    // Options are set before Start, which receives the finished config.
    config.logLevel = AttributionConfig::LogLevel::Verbose;
    config.sendInBackground = true;
    AttributionSdk::Start(config);
    auto answered = [](int status) {
        engine::Log::Info("requestTrackingAuthorization CallBack : " + std::to_string(status));
    };
    AttributionSdk::RequestTrackingAuthorization(answered, gameObject().name());
    engine::Log::Info("AttributionAnalytics: the attribution SDK has been started");
}
