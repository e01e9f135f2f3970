/*
 * Turns each analytics call into one line of text and records it in the EventJournal under
 * "product". The ToString overloads supply the words for enum values, so their name tables shape
 * the recorded text. The initialised flag and the tracking answer share one static State;
 * recording an event consults neither.
 */
#include "sdk/ProductAnalyticsSdk.h"

#include <array>

#include "sdk/EventJournal.h"

namespace {

// The defaults here are also what Reset restores, so it brings the answer back to Authorized as
// well.
struct State {
    bool initialized = false;
    ProductAnalyticsSdk::TrackingAnswer answer = ProductAnalyticsSdk::TrackingAnswer::Authorized;
};

State& state() {
    static State s;
    return s;
}

// Looks a name up by the enum's numeric value, so each table must list its names in the enum's
// order. An index outside the table, such as -1 or 4 with four names, gives "Undefined".
template <std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "Undefined";
}

void Record(std::string line) { EventJournal::Shared().Record("product", std::move(line)); }

}  // namespace

std::string_view ToString(ProgressionStatus value) {
    static constexpr std::array<std::string_view, 4> kNames = {"Undefined", "Start", "Complete", "Fail"};
    return Name(kNames, static_cast<int>(value));
}

std::string_view ToString(AdEventType value) {
    // The size is written out: a surplus name fails to compile, but a missing one leaves an empty
    // last entry.
    static constexpr std::array<std::string_view, 7> kNames = {"Undefined",    "Video",     "RewardedVideo", "Playable",
                                                               "Interstitial", "OfferWall", "Banner"};
    return Name(kNames, static_cast<int>(value));
}

std::string_view ToString(AdEventAction value) {
    static constexpr std::array<std::string_view, 7> kNames = {"Undefined",      "Clicked", "Show",  "FailedShow",
                                                               "RewardReceived", "Request", "Loaded"};
    return Name(kNames, static_cast<int>(value));
}

std::string_view ToString(ErrorSeverity value) {
    static constexpr std::array<std::string_view, 6> kNames = {"Undefined", "Debug", "Info",
                                                               "Warning",   "Error", "Critical"};
    return Name(kNames, static_cast<int>(value));
}

void ProductAnalyticsSdk::Initialize() { state().initialized = true; }
bool ProductAnalyticsSdk::IsInitialized() { return state().initialized; }
void ProductAnalyticsSdk::SetTrackingAnswer(TrackingAnswer answer) { state().answer = answer; }
void ProductAnalyticsSdk::Reset() { state() = State{}; }

void ProductAnalyticsSdk::RequestTrackingAuthorization(TrackingAuthorizationListener& listener) {
    // Calls exactly one listener method, before the request returns, so the listener must be ready
    // for it by then.
    switch (state().answer) {
        case TrackingAnswer::NotDetermined: listener.TrackingAuthorizationNotDetermined(); break;
        case TrackingAnswer::Restricted: listener.TrackingAuthorizationRestricted(); break;
        case TrackingAnswer::Denied: listener.TrackingAuthorizationDenied(); break;
        case TrackingAnswer::Authorized: listener.TrackingAuthorizationAuthorized(); break;
    }
}

void ProductAnalyticsSdk::NewProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                              std::optional<std::string_view> progression2,
                                              std::optional<std::string_view> progression3, std::optional<int> score) {
    std::string line = "progression " + std::string(ToString(status)) + " " + std::string(progression1);
    // The third level counts only beneath a second; given without one it is dropped. Complete with
    // "World1", "Level2", no third level and score 120 gives "progression Complete World1/Level2
    // score=120".
    if (progression2) {
        line += "/" + std::string(*progression2);
        if (progression3) line += "/" + std::string(*progression3);
    }
    // Tests for presence, not value, so a score of 0 is still written.
    if (score) line += " score=" + std::to_string(*score);
    Record(std::move(line));
}

void ProductAnalyticsSdk::NewDesignEvent(std::string_view eventName) { Record("custom " + std::string(eventName)); }

void ProductAnalyticsSdk::NewAdEvent(AdEventAction action, AdEventType type, std::string_view sdkName,
                                     std::string_view placement) {
    // The action comes before the type, as in "ad Show RewardedVideo SDK PLACEMENT"; text searches
    // of the journal depend on this order.
    Record("ad " + std::string(ToString(action)) + " " + std::string(ToString(type)) + " " + std::string(sdkName) +
           " " + std::string(placement));
}

void ProductAnalyticsSdk::NewErrorEvent(ErrorSeverity severity, std::string_view message) {
    Record("error " + std::string(ToString(severity)) + " " + std::string(message));
}
