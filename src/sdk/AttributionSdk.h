#pragma once
#include <functional>
#include <string>
#include <string_view>

// Stand-in of the attribution-analytics SDK: configuration, start, tracking authorisation and ad
// revenue, which goes to the EventJournal as "revenue SOURCE PAYLOAD".
struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

    AttributionConfig(std::string appToken, Environment environment, bool allowSuppressLogLevel)
        : appToken(std::move(appToken)), environment(environment), allowSuppressLogLevel(allowSuppressLogLevel) {}

    std::string appToken;
    Environment environment;
    bool allowSuppressLogLevel;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
};

class AttributionSdk {
public:
    // The source name of revenue that comes from the ad-mediation SDK.
    static constexpr std::string_view kAdRevenueSourceMediation = "mediation_sdk";

    static void Start(const AttributionConfig& config);
    static bool IsStarted();
    static const AttributionConfig* StartedConfig();
    // The stand-in answers at once with status 3 (authorised); `receiver` names the answering object.
    static void RequestTrackingAuthorization(std::function<void(int status)> callback, std::string_view receiver);
    static void TrackAdRevenue(std::string_view source, std::string_view payload);

    static void Reset();
};
