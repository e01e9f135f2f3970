#pragma once
#include <string>
#include <string_view>

// What the ad-mediation stand-in hands to its event handlers (after the ad unit text).

// One ad: the unit it came from, the placement it was shown under (empty when shown without one),
// the network that filled it and what it earned.
struct AdInfo {
    std::string adUnitId;
    std::string placement;
    std::string networkName = "HippoHouseAds";
    double revenue = 0.0;
};

// The stand-in's error codes, with the numbers a mediation SDK would report.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NoNetwork = -1009,
    NotReady = -23,
    AlreadyShowing = -24,
    DisplayFailed = -4205,
};

std::string_view ToString(AdErrorCode code);

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

// Where a banner or medium rectangle sits on the screen.
enum class AdViewPosition { BottomCenter, TopCenter };
