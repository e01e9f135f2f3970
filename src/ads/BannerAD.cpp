/*
 * Shows, hides and destroys a bottom-centre banner through the mediation SDK, addressing it by the
 * ad unit id in the project settings. Load, click and revenue results come back as SDK events,
 * which reach this class only after Init has subscribed to them. The handlers turn them into log
 * lines, a failure event for analytics and a revenue record for attribution.
 */
#include "ads/BannerAD.h"

#include "ads/AdEvent.h"
#include "engine/core/Guarded.h"
#include "frame/Project.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/AttributionSdk.h"

std::string BannerAD::AdUnit() { return Project::Instance().AdMediationSettings.BannerAdUnitId; }

void BannerAD::Init() {
    // A second Init would add each handler again, so one failed load would be reported twice.
    if (_subscribed) return;
    _subscribed = true;
    AdMediationSdk::ViewEvents& events = AdMediationSdk::Banner();
    events.loaded.Add(engine::Guarded(this, &BannerAD::OnLoaded));
    events.loadFailed.Add(engine::Guarded(this, &BannerAD::OnLoadFailed));
    events.clicked.Add(engine::Guarded(this, &BannerAD::OnClicked));
    events.revenuePaid.Add(engine::Guarded(this, &BannerAD::OnRevenuePaid));
}

void BannerAD::Show() {
    const std::string unit = AdUnit();
    AdMediationSdk::CreateBanner(unit, AdViewPosition::BottomCenter);
    AdMediationSdk::SetBannerBackgroundColor(unit, engine::Color::Black());
    AdMediationSdk::ShowBanner(unit);
    // Sent without waiting for a load result, so a FailedShow can follow it.
    AdEvent::Send(AdEventType::Banner, AdEventAction::Show);
}

void BannerAD::Hide() { AdMediationSdk::HideBanner(AdUnit()); }

void BannerAD::Destroy() { AdMediationSdk::DestroyBanner(AdUnit()); }

void BannerAD::OnLoaded(const std::string&, const AdInfo&) { engine::Log::Info("Banner 加载成功"); }

void BannerAD::OnLoadFailed(const std::string&, const AdErrorInfo& error) {
    engine::Log::Info("Banner 加载失败 ： " + std::string(ToString(error.code)));
    engine::Log::Info(error.message);
    // A failed load counts as a failed show; its code and message go only to the log.
    AdEvent::Send(AdEventType::Banner, AdEventAction::FailedShow);
}

void BannerAD::OnClicked(const std::string&, const AdInfo&) { engine::Log::Info("Banner 点击"); }

void BannerAD::OnRevenuePaid(const std::string&, const AdInfo& info) {
    engine::Log::Info("Banner ad revenue paid");
    // This placement is the SDK's own, not the player level that AdEvent sends.
    AttributionSdk::TrackAdRevenue(AttributionSdk::kAdRevenueSourceMediation, info.placement);
}
