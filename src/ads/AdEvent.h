#pragma once
#include <string>

#include "sdk/ProductAnalyticsSdk.h"

// The ad events of the placements: SDK name "Mediation", placement the player's saved level.
struct AdEvent {
    static void Send(AdEventType type, AdEventAction action);
    // The saved level in decimal, read when an event is sent.
    static std::string Placement();
};
