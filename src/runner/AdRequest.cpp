/*
 * Runs one ad request as a race between the ad's outcome and a guard timer. Start removes the
 * earlier guard, shows the loading panel, arms the new timer and only then asks the ad manager, so
 * an outcome that arrives during Show already finds a timer to destroy. The side that comes first
 * disarms the other: the handler destroys the timer, the time-out clears the manager's state.
 */
#include "runner/AdRequest.h"

#include "ads/InterstitialAD.h"
#include "ads/RewardedVideoAD.h"
#include "frame/UIRoot.h"

namespace {

void HideLoading() {
    if (UIRoot* root = UIRoot::Existing()) root->HideLoadingUI();
}

void ForgetPending(bool isReward) {
    if (isReward) {
        if (RewardedVideoAD* rewarded = RewardedVideoAD::Existing()) rewarded->ClearState();
    } else if (InterstitialAD* interstitial = InterstitialAD::Existing()) {
        interstitial->ClearState();
    }
}

}  // namespace

void AdRequest::Start(bool isReward, engine::Object* guardOwner, engine::Handle<MonoTimer>& guard,
                      std::function<void(bool)> result, std::function<void()> timedOut) {
    if (MonoTimer* old = guard.get()) old->Destroy();
    guard.reset();
    if (UIRoot* root = UIRoot::Instance()) root->ShowLoadingUI();
    auto expired = [isReward, timedOut = std::move(timedOut)] {
        ForgetPending(isReward);
        HideLoading();
        if (timedOut) timedOut();
    };
    MonoTimer* timer = MonoTimer::Start(kGuardSeconds, nullptr, std::move(expired), guardOwner);
    // With no timer the handle stays empty; the handler then skips Destroy and still delivers the
    // result.
    engine::Handle<MonoTimer> timerHandle = timer ? timer->handleAs<MonoTimer>() : engine::Handle<MonoTimer>();
    guard = timerHandle;
    // Captures its own copy of the handle, because `guard` refers to a variable of the caller that
    // may be gone by then.
    auto handler = [timerHandle, result = std::move(result)](bool state) {
        if (MonoTimer* live = timerHandle.get()) live->Destroy();
        HideLoading();
        if (result) result(state);
    };
    if (isReward) {
        if (RewardedVideoAD* rewarded = RewardedVideoAD::Instance()) rewarded->Show(std::move(handler));
    } else if (InterstitialAD* interstitial = InterstitialAD::Instance()) {
        interstitial->Show(handler);
    }
}
