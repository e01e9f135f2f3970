#pragma once
#include <functional>
#include <string>

#include "frame/MonoSingleton.h"
#include "sdk/AdInfo.h"

// Shows a rewarded video and tells the caller, once, whether the reward was earned: true exactly
// when the SDK reports the reward, false in every other outcome (at once when no ad is ready).
// One callback is pending at a time, from a Show that put an ad on screen until its outcome.
class RewardedVideoAD : public MonoSingleton<RewardedVideoAD> {
public:
    ENGINE_COMPONENT(RewardedVideoAD)

    // Subscribes the SDK's rewarded events (once) and requests a load.
    void Init();
    // A pending callback is replaced; the replaced one never hears anything.
    void Show(std::function<void(bool)> callBack);
    // Forgets the pending callback: a later outcome of the ad on screen reaches nobody.
    void ClearState() { _callback = nullptr; }
    [[nodiscard]] bool pending() const { return static_cast<bool>(_callback); }

private:
    static std::string AdUnit();
    void RequestLoad();
    void Resolve(bool value);

    void OnLoaded(const std::string& unit, const AdInfo& info);
    void OnLoadFailed(const std::string& unit, const AdErrorInfo& error);
    void OnDisplayFailed(const std::string& unit, const AdErrorInfo& error, const AdInfo& info);
    void OnDisplayed(const std::string& unit, const AdInfo& info);
    void OnClicked(const std::string& unit, const AdInfo& info);
    void OnHidden(const std::string& unit, const AdInfo& info);
    void OnRewardReceived(const std::string& unit, const AdReward& reward, const AdInfo& info);
    void OnRevenuePaid(const std::string& unit, const AdInfo& info);

    std::function<void(bool)> _callback;
    bool _subscribed = false;
};
