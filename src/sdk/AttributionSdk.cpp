/*
 * Keeps the start configuration in one process-wide optional, whose presence is itself the started
 * flag, and passes ad revenue on to the EventJournal.
 */
#include "sdk/AttributionSdk.h"

#include <optional>

#include "sdk/EventJournal.h"

namespace {

std::optional<AttributionConfig>& started() {
    static std::optional<AttributionConfig> config;
    return config;
}

constexpr int kAuthorized = 3;

}  // namespace

void AttributionSdk::Start(const AttributionConfig& config) {
    // The first configuration wins; a later one is ignored until Reset.
    if (!started()) started() = config;
}

bool AttributionSdk::IsStarted() { return started().has_value(); }

// Points into the static optional, so Reset ends the object behind an earlier result.
const AttributionConfig* AttributionSdk::StartedConfig() { return started() ? &*started() : nullptr; }

void AttributionSdk::RequestTrackingAuthorization(std::function<void(int status)> callback, std::string_view) {
    if (callback) callback(kAuthorized);
}

void AttributionSdk::TrackAdRevenue(std::string_view source, std::string_view payload) {
    EventJournal::Shared().Record("attribution", "revenue " + std::string(source) + " " + std::string(payload));
}

void AttributionSdk::Reset() { started().reset(); }
