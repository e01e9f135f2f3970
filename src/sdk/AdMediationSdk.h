#pragma once
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "sdk/AdInfo.h"
#include "sdk/SdkEvent.h"

// Stand-in of the ad-mediation SDK, one per engine. It initialises a short while after it is asked
// (only with an SDK key), fills a rewarded load after a short delay (no fill while told so, no ad
// without network), and shows a rewarded ad as a full-screen view of its own above the game: a
// countdown, then a close button; watched to the end is a reward, reported before the ad is hidden.
// Banners and medium rectangles are views at a fixed screen position that fill a short while after
// they are created. Every event reaches its handlers later, on the main thread, from the views' root
// (the object "AdMediationSdk", which survives scene loads), never inside the call that caused it.
class AdMediationSdk {
public:
    static constexpr double kInitSeconds = 0.25;
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kViewRetrySeconds = 10.0;
    static constexpr int kSortingOrder = 1000;  // above every panel of the game

    // How the next rewarded ad shown plays out. Player leaves it to whoever looks at the screen.
    enum class Outcome {
        Player,
        Reward,  // watched to the end, then closed by itself
        Close,  // closed before the end: no reward
        Fail,  // cannot be displayed
        Silent,  // plays and closes, and nothing is ever reported
    };

    struct SdkEvents {
        SdkEvent<> initialized;
    };
    struct RewardedEvents {
        SdkEvent<const std::string&, const AdInfo&> loaded;
        SdkEvent<const std::string&, const AdErrorInfo&> loadFailed;
        SdkEvent<const std::string&, const AdErrorInfo&, const AdInfo&> displayFailed;
        SdkEvent<const std::string&, const AdInfo&> displayed;
        SdkEvent<const std::string&, const AdInfo&> clicked;
        SdkEvent<const std::string&, const AdInfo&> hidden;
        SdkEvent<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
        SdkEvent<const std::string&, const AdInfo&> revenuePaid;
    };
    // Banners and medium rectangles report the same four events.
    struct ViewEvents {
        SdkEvent<const std::string&, const AdInfo&> loaded;
        SdkEvent<const std::string&, const AdErrorInfo&> loadFailed;
        SdkEvent<const std::string&, const AdInfo&> clicked;
        SdkEvent<const std::string&, const AdInfo&> revenuePaid;
    };

    // The events of the current engine's SDK (a fresh set without an engine, going nowhere).
    static SdkEvents& Sdk();
    static RewardedEvents& Rewarded();
    static ViewEvents& Banner();
    static ViewEvents& MRec();

    static void SetSdkKey(std::string_view key);
    // Without a key nothing happens, and nothing is reported.
    static void InitializeSdk();
    [[nodiscard]] static bool IsInitialized();

    // Ignored before the SDK is initialised and while a load for the unit runs or an ad is ready.
    static void LoadRewardedAd(std::string_view adUnitId);
    [[nodiscard]] static bool IsRewardedAdReady(std::string_view adUnitId);
    // Shows the unit's ready ad (display failed when none is ready or one is already on screen).
    static void ShowRewardedAd(std::string_view adUnitId);

    // Creating a view that exists changes nothing.
    static void CreateBanner(std::string_view adUnitId, AdViewPosition position);
    static void SetBannerBackgroundColor(std::string_view adUnitId, engine::Color color);
    static void ShowBanner(std::string_view adUnitId);
    static void HideBanner(std::string_view adUnitId);
    static void DestroyBanner(std::string_view adUnitId);
    static void CreateMRec(std::string_view adUnitId, AdViewPosition position);
    static void ShowMRec(std::string_view adUnitId);
    static void HideMRec(std::string_view adUnitId);
    static void DestroyMRec(std::string_view adUnitId);

    // Test and script controls: whether rewarded ads are there to be had (ready makes every known
    // unit's ad ready now; none takes the ready ones away and leaves loads unfilled), and how the next
    // rewarded ad shown plays out.
    static void SetRewardedFill(bool fill);
    static void SetNextOutcome(Outcome outcome);
    [[nodiscard]] static Outcome NextOutcome();

    // Advances the SDK's clock and delivers the events due; run by the views' root every frame.
    static void Step(double seconds);
};

std::string_view ToString(AdMediationSdk::Outcome outcome);
