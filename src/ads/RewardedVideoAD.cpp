/*
 * Loads rewarded videos, shows one on request and turns the SDK's events into a single yes or no
 * for the caller. Show parks the caller's callback in _callback; the reward, close and failure
 * handlers all go through Resolve, which empties that slot before calling. Init has to come first,
 * since it subscribes the handlers and asks for the first ad. Closing an ad or earning its reward
 * requests the next one.
 */
#include "ads/RewardedVideoAD.h"

#include <fmt/format.h>

#include "ads/AdEvent.h"
#include "analytics/GameplayAnalytics.h"
#include "engine/core/Guarded.h"
#include "frame/Project.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/AttributionSdk.h"

std::string RewardedVideoAD::AdUnit() { return Project::Instance().AdMediationSettings.RewardedAdUnitId; }

void RewardedVideoAD::Init() {
    // The flag guards the subscriptions alone: a repeated Init adds no handlers but still requests
    // another load.
    if (!_subscribed) {
        _subscribed = true;
        AdMediationSdk::RewardedEvents& events = AdMediationSdk::Rewarded();
        events.loaded.Add(engine::Guarded(this, &RewardedVideoAD::OnLoaded));
        events.loadFailed.Add(engine::Guarded(this, &RewardedVideoAD::OnLoadFailed));
        events.displayFailed.Add(engine::Guarded(this, &RewardedVideoAD::OnDisplayFailed));
        events.displayed.Add(engine::Guarded(this, &RewardedVideoAD::OnDisplayed));
        events.clicked.Add(engine::Guarded(this, &RewardedVideoAD::OnClicked));
        events.hidden.Add(engine::Guarded(this, &RewardedVideoAD::OnHidden));
        events.rewardReceived.Add(engine::Guarded(this, &RewardedVideoAD::OnRewardReceived));
        events.revenuePaid.Add(engine::Guarded(this, &RewardedVideoAD::OnRevenuePaid));
    }
    RequestLoad();
}

void RewardedVideoAD::RequestLoad() {
    AdMediationSdk::LoadRewardedAd(AdUnit());
    AdEvent::Send(AdEventType::RewardedVideo, AdEventAction::Request);
}

void RewardedVideoAD::Show(std::function<void(bool)> callBack) {
    const std::string unit = AdUnit();
    // The ready path returns without answering; the answer comes later from an SDK event.
    if (AdMediationSdk::IsRewardedAdReady(unit)) {
        AdMediationSdk::ShowRewardedAd(unit);
        _callback = std::move(callBack);
        AdEvent::Send(AdEventType::RewardedVideo, AdEventAction::Show);
        return;
    }
    engine::Log::Info("激励视频还未准备就绪");
    // Not ready: the new caller hears false before Show returns, and the load requested below
    // prepares an ad for a later try.
    if (callBack) callBack(false);
    // Also drops a callback left from an earlier Show, without calling it.
    _callback = nullptr;
    RequestLoad();
}

void RewardedVideoAD::Resolve(bool value) {
    // Taken out first: the caller may ask for the next ad from inside its callback.
    std::function<void(bool)> callback = std::move(_callback);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly; pending()
    // then reads false inside the callback too.
    _callback = nullptr;
    if (callback) callback(value);
}

void RewardedVideoAD::OnLoaded(const std::string& unit, const AdInfo&) {
    engine::Log::Info("激励视频加载成功：" + unit);
    AdEvent::Send(AdEventType::RewardedVideo, AdEventAction::Loaded);
}

void RewardedVideoAD::OnLoadFailed(const std::string& unit, const AdErrorInfo& error) {
    engine::Log::Info("激励视频加载失败 " + unit + " : " + error.message);
    engine::Log::Info(error.message);
    // Does nothing when no caller is waiting, as with a load requested by Init.
    Resolve(false);
    GameplayAnalytics::LogAnalyticsError(
        fmt::format("load_RewardedVideoAD_Failed_tarvo\uFF1A{0}:{1}", AdEvent::Placement(), error.message),
        ErrorSeverity::Error);
}

void RewardedVideoAD::OnDisplayFailed(const std::string& unit, const AdErrorInfo& error, const AdInfo&) {
    engine::Log::Info("奖励视频播放失败 " + unit + " : " + error.message);
    Resolve(false);
    AdEvent::Send(AdEventType::RewardedVideo, AdEventAction::FailedShow);
}

void RewardedVideoAD::OnDisplayed(const std::string&, const AdInfo&) {}

void RewardedVideoAD::OnClicked(const std::string& unit, const AdInfo&) {
    engine::Log::Info("奖励视频获点击 ：" + unit);
}

void RewardedVideoAD::OnHidden(const std::string& unit, const AdInfo&) {
    engine::Log::Info("关闭 激励视频 ：" + unit);
    // A callback still pending here means no reward was reported, so the caller hears false. Once
    // a reward has emptied the slot, this call does nothing.
    Resolve(false);
    RequestLoad();
}

void RewardedVideoAD::OnRewardReceived(const std::string& unit, const AdReward&, const AdInfo&) {
    engine::Log::Info("奖励视频获得奖励 ：" + unit);
    // The caller is answered before the next load is requested and the reward event is sent.
    Resolve(true);
    RequestLoad();
    AdEvent::Send(AdEventType::RewardedVideo, AdEventAction::RewardReceived);
}

void RewardedVideoAD::OnRevenuePaid(const std::string&, const AdInfo& info) {
    engine::Log::Info("Rewarded ad revenue paid");
    AttributionSdk::TrackAdRevenue(AttributionSdk::kAdRevenueSourceMediation, info.placement);
}
