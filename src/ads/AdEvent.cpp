/*
 * Forwards ad events to gameplay analytics, working out the placement afresh on each send.
 */
#include "ads/AdEvent.h"

#include "ads/ADSdkDef.h"
#include "analytics/GameplayAnalytics.h"
#include "frame/User.h"

std::string AdEvent::Placement() {
    User* user = User::Instance();
    // Without a User, the level of a default-built GameData stands in.
    return std::to_string(user ? user->Data().level : GameData{}.level);
}

void AdEvent::Send(AdEventType type, AdEventAction action) {
    GameplayAnalytics::LogAd(std::string(ToString(ADSdkDef::Mediation)), Placement(), type, action);
}
