#pragma once
#include <optional>
#include <string>
#include <string_view>

// Stand-in of the product-analytics SDK: the operations and value names the game uses; every event
// goes to the EventJournal in its one-line form.
enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class AdEventType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class AdEventAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

std::string_view ToString(ProgressionStatus value);
std::string_view ToString(AdEventType value);
std::string_view ToString(AdEventAction value);
std::string_view ToString(ErrorSeverity value);

// The four answers to a tracking-authorisation request, in this order.
class TrackingAuthorizationListener {
public:
    virtual ~TrackingAuthorizationListener() = default;
    virtual void TrackingAuthorizationNotDetermined() = 0;
    virtual void TrackingAuthorizationRestricted() = 0;
    virtual void TrackingAuthorizationDenied() = 0;
    virtual void TrackingAuthorizationAuthorized() = 0;
};

class ProductAnalyticsSdk {
public:
    enum class TrackingAnswer { NotDetermined, Restricted, Denied, Authorized };

    static void Initialize();
    static bool IsInitialized();
    // The stand-in answers at once with the answer set for it (authorised unless told otherwise).
    static void RequestTrackingAuthorization(TrackingAuthorizationListener& listener);
    static void SetTrackingAnswer(TrackingAnswer answer);

    static void NewProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                    std::optional<std::string_view> progression2,
                                    std::optional<std::string_view> progression3, std::optional<int> score);
    static void NewDesignEvent(std::string_view eventName);
    static void NewAdEvent(AdEventAction action, AdEventType type, std::string_view sdkName,
                           std::string_view placement);
    static void NewErrorEvent(ErrorSeverity severity, std::string_view message);

    // Back to not initialised (a fresh run in tests).
    static void Reset();
};
