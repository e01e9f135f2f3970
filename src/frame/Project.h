#pragma once
#include <string>

#include "engine/json/Field.h"

struct ProjectSetting {
    std::string GameName;
    std::string AttributionAppToken;
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("GameName", &ProjectSetting::GameName),
                                    Field("AttributionAppToken", &ProjectSetting::AttributionAppToken));
    }
};

struct ProjectAdMediationSettings {
    std::string MediationSdkKey;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string MRecAdUnitId;
    static constexpr auto Fields() {
        using engine::json::Field;
        using S = ProjectAdMediationSettings;
        return engine::json::Fields(
            Field("MediationSdkKey", &S::MediationSdkKey), Field("RewardedAdUnitId", &S::RewardedAdUnitId),
            Field("BannerAdUnitId", &S::BannerAdUnitId), Field("MRecAdUnitId", &S::MRecAdUnitId));
    }
};

// The settings record authored with the app, the resource "Project".
struct Project {
    ProjectSetting Setting;
    ProjectAdMediationSettings AdMediationSettings;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("Setting", &Project::Setting),
                                    Field("AdMediationSettings", &Project::AdMediationSettings));
    }

    // Loads the resource on every call and keeps no copy; defaults (with an error line) when it is
    // missing or unreadable.
    static Project Instance();
};
