/*
 * Puts one medium-rectangle ad view on screen through the mediation SDK and reports what happens
 * to it. Each call reads the unit id from the project settings again, so no ad handle is kept
 * here. Init ties the handlers to the SDK's events and has to run before Show if a load failure or
 * paid revenue is to be reported. Loads and clicks end in the log.
 */
#include "ads/MrecAD.h"

#include "ads/AdEvent.h"
#include "engine/core/Guarded.h"
#include "frame/Project.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/AttributionSdk.h"

std::string MrecAD::AdUnit() { return Project::Instance().AdMediationSettings.MRecAdUnitId; }

void MrecAD::Init() {
    // A second subscription would run each handler twice per event and track the same revenue
    // twice.
    if (_subscribed) return;
    _subscribed = true;
    AdMediationSdk::ViewEvents& events = AdMediationSdk::MRec();
    events.loaded.Add(engine::Guarded(this, &MrecAD::OnLoaded));
    events.loadFailed.Add(engine::Guarded(this, &MrecAD::OnLoadFailed));
    events.clicked.Add(engine::Guarded(this, &MrecAD::OnClicked));
    events.revenuePaid.Add(engine::Guarded(this, &MrecAD::OnRevenuePaid));
}

// The medium rectangle reports under the banner ad type.
void MrecAD::Show() {
    const std::string unit = AdUnit();
    AdMediationSdk::CreateMRec(unit, AdViewPosition::BottomCenter);
    AdMediationSdk::ShowMRec(unit);
    // Counts the request to show, before any load result is known; a failed load later adds a
    // FailedShow event.
    AdEvent::Send(AdEventType::Banner, AdEventAction::Show);
}

void MrecAD::Hide() { AdMediationSdk::HideMRec(AdUnit()); }

void MrecAD::Destroy() { AdMediationSdk::DestroyMRec(AdUnit()); }

void MrecAD::OnLoaded(const std::string&, const AdInfo&) { engine::Log::Info("Mrec 加载成功"); }

void MrecAD::OnLoadFailed(const std::string&, const AdErrorInfo& error) {
    engine::Log::Info("Mrec 加载失败 ： " + std::string(ToString(error.code)));
    engine::Log::Info(error.message);
    AdEvent::Send(AdEventType::Banner, AdEventAction::FailedShow);
}

void MrecAD::OnClicked(const std::string&, const AdInfo&) { engine::Log::Info("Mrec 点击"); }

void MrecAD::OnRevenuePaid(const std::string&, const AdInfo& info) {
    engine::Log::Info("Mrec ad revenue paid");
    AttributionSdk::TrackAdRevenue(AttributionSdk::kAdRevenueSourceMediation, info.placement);
}
