/*
 * Plays the part of an ad SDK inside the engine, with rewarded ads, banners and medium rectangles.
 * Calls mostly change flags and start countdowns in one shared state; Step runs the countdowns
 * down and then delivers the queued events, so without Step nothing loads and no handler is
 * called. Rewarded ads need an order of calls: set the key, initialise, load, wait for the ad to
 * be ready, then show. Banners and rectangles share one set of helpers, told apart by their slot
 * map and a pointer to their events.
 */
#include "sdk/AdMediationSdk.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EngineCache.h"
#include "engine/core/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/FullScreenAd.h"
#include "sdk/MediationOverlay.h"

namespace {

// Sums of frame times land a hair below whole delays.
constexpr double kEpsilon = 1e-6;
// Reported with the events of an ad that is on screen; the loaded and displayFailed events carry
// 0.
constexpr double kRewardedRevenue = 0.012;
constexpr double kViewRevenue = 0.0008;

// A unit is idle, loading or ready. Showing its ad puts it back to idle, so each show needs a new
// load.
struct RewardedUnit {
    bool ready = false;
    bool loading = false;
    double loadLeft = 0.0;
};

// shown and loaded change independently, because a view may be shown before its content has
// arrived. revenuePaid stays set until the slot is destroyed.
struct ViewSlot {
    engine::Handle<engine::Object> view;
    bool shown = false;
    bool loaded = false;
    bool loading = false;
    bool revenuePaid = false;
    double loadLeft = 0.0;
};

using Outcome = AdMediationSdk::Outcome;

struct AdMediationState {
    AdMediationSdk::SdkEvents sdk;
    AdMediationSdk::RewardedEvents rewarded;
    AdMediationSdk::ViewEvents banner;
    AdMediationSdk::ViewEvents mrec;
    std::string key;
    bool initializing = false;
    bool initialized = false;
    double initLeft = 0.0;
    bool fill = true;
    Outcome next = Outcome::Player;
    // std::less<> lets the maps be searched with a string_view without building a string first.
    std::map<std::string, RewardedUnit, std::less<>> units;
    std::map<std::string, ViewSlot, std::less<>> banners;
    std::map<std::string, ViewSlot, std::less<>> mrecs;
    engine::Handle<engine::Object> root;
    engine::Handle<FullScreenAd> showing;
    // Events waiting for the next delivery, in the order they were posted.
    std::vector<std::function<void()>> due;
};

AdMediationState& State() {
    engine::EngineCache* cache = engine::EngineCache::GetOrAddCurrent();
    if (!cache) {
        // No engine: a state that is thrown away at the next call, so nothing is ever delivered.
        static AdMediationState detached;
        detached = AdMediationState{};
        return detached;
    }
    // The state lives in the engine's cache, so it is created on first use and then shared by the
    // calls made under that engine.
    if (AdMediationState* state = cache->Find<AdMediationState>()) return *state;
    return cache->Keep(AdMediationState{});
}

// Queues an event instead of raising it, so a handler does not run inside the call that caused it.
// The queued functions look State() up again on delivery and hold their own copies of the unit and
// its info.
void Post(std::function<void()> event) { State().due.push_back(std::move(event)); }

bool NetworkReachable() {
    engine::Platform* platform = engine::Current<engine::Platform>();
    // With no platform to ask, the network counts as reachable.
    return platform == nullptr || platform->device().IsNetworkReachable();
}

AdInfo Info(std::string_view unit, double revenue) {
    AdInfo info;
    info.adUnitId = std::string(unit);
    info.revenue = revenue;
    return info;
}

// The object all views hang under: a canvas above the game's, with the SDK's clock.
engine::Object* Root() {
    AdMediationState& state = State();
    if (engine::Object* root = state.root.get()) return root;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    engine::Object* root = engine->scene().CreateObject("AdMediationSdk");
    // The views and the SDK's clock hang on this object, so it has to outlive a change of scene.
    root->MarkSurviveSceneLoad();
    root->AddComponent<engine::RectTransform>()->SetStretch();
    root->AddComponent<engine::Canvas>()->sortingOrder = AdMediationSdk::kSortingOrder;
    root->AddComponent<MediationOverlay>();
    state.root = root->handle();
    return root;
}

// A copy of the SDK's view prefab under the root; a bare object when the content lacks it.
engine::Object* MakeView(std::string_view prefab) {
    engine::Object* root = Root();
    if (!root) return nullptr;
    engine::Resources* resources = engine::Current<engine::Resources>();
    engine::Object* view = resources ? resources->Instantiate(prefab, root) : nullptr;
    if (view) return view;
    // Names the bare object after the last part of the path: "Sdk/Banner" gives "Banner". A path
    // without a slash is kept whole, since npos + 1 wraps to 0.
    view = root->scene().CreateObject(std::string(prefab.substr(prefab.find_last_of('/') + 1)), root);
    view->AddComponent<engine::RectTransform>();
    return view;
}

void Place(engine::Object& view, AdViewPosition position) {
    engine::RectTransform* rect = view.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float y = position == AdViewPosition::TopCenter ? 1.0f : 0.0f;
    // Anchors and pivot share one point, so the view touches the top or bottom edge of its parent
    // and is centred across it.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, y};
    rect->anchoredPosition = {0.0f, 0.0f};
}

void StartViewLoad(ViewSlot& slot, double seconds) {
    slot.loading = true;
    slot.loadLeft = seconds;
}

void CreateView(std::map<std::string, ViewSlot, std::less<>>& slots,
                AdMediationSdk::ViewEvents AdMediationState::*events, std::string_view unit, std::string_view prefab,
                AdViewPosition position) {
    // A second create for the same unit is ignored, its position included; the view has to be
    // destroyed first to move it.
    if (slots.find(unit) != slots.end()) return;
    ViewSlot& slot = slots[std::string(unit)];
    if (engine::Object* view = MakeView(prefab)) {
        Place(*view, position);
        // The view stays hidden until it is shown, and its creative until the load is done, so a
        // view shown early appears without the creative.
        view->SetActive(false);
        if (engine::Object* creative = view->Find("Creative")) creative->SetActive(false);
        if (engine::Button* button = view->GetComponent<engine::Button>()) {
            // The listener outlives this call, so it needs its own string rather than the view
            // passed in.
            const std::string id(unit);
            button->onClick.AddListener([id, events] {
                const AdInfo info = Info(id, 0.0);
                Post([id, info, events] { (State().*events).clicked.Raise(id, info); });
            });
        }
        slot.view = view->handle();
    }
    // The load starts even when no view object could be made, so the load events still arrive.
    StartViewLoad(slot, AdMediationSdk::kLoadSeconds);
}

// Called both when a load ends and when the shown flag changes, because either may come last.
// Revenue is paid once per slot: hiding and showing again pays nothing more, while destroying and
// creating the view starts afresh.
void PayViewRevenue(ViewSlot& slot, AdMediationSdk::ViewEvents AdMediationState::*events, const std::string& unit) {
    if (!slot.loaded || !slot.shown || slot.revenuePaid) return;
    slot.revenuePaid = true;
    const AdInfo info = Info(unit, kViewRevenue);
    Post([unit, info, events] { (State().*events).revenuePaid.Raise(unit, info); });
}

void StepView(ViewSlot& slot, AdMediationSdk::ViewEvents AdMediationState::*events, const std::string& unit,
              double seconds) {
    if (!slot.loading) return;
    slot.loadLeft -= seconds;
    if (slot.loadLeft > kEpsilon) return;
    slot.loading = false;
    if (!NetworkReachable()) {
        const AdErrorInfo error{AdErrorCode::NoNetwork, "No network connection"};
        Post([unit, error, events] { (State().*events).loadFailed.Raise(unit, error); });
        // A failed view tries again by itself and raises loadFailed each time until the network is
        // back.
        StartViewLoad(slot, AdMediationSdk::kViewRetrySeconds);
        return;
    }
    slot.loaded = true;
    if (engine::Object* view = slot.view.get()) {
        if (engine::Object* creative = view->Find("Creative")) creative->SetActive(true);
    }
    const AdInfo info = Info(unit, 0.0);
    Post([unit, info, events] { (State().*events).loaded.Raise(unit, info); });
    PayViewRevenue(slot, events, unit);
}

void SetViewShown(std::map<std::string, ViewSlot, std::less<>>& slots,
                  AdMediationSdk::ViewEvents AdMediationState::*events, std::string_view unit, bool shown) {
    const auto it = slots.find(unit);
    // An unknown unit is ignored, so showing a view before creating it is not remembered.
    if (it == slots.end()) return;
    it->second.shown = shown;
    if (engine::Object* view = it->second.view.get()) view->SetActive(shown);
    PayViewRevenue(it->second, events, it->first);
}

void DestroyView(std::map<std::string, ViewSlot, std::less<>>& slots, std::string_view unit) {
    const auto it = slots.find(unit);
    if (it == slots.end()) return;
    if (engine::Object* view = it->second.view.get()) view->scene().Destroy(view);
    // Ends the countdown along with the slot. Events already queued for the unit are still
    // delivered.
    slots.erase(it);
}

void MakeReady(const std::string& unit, RewardedUnit& state) {
    // Clearing loading stops a countdown still running, so the same load cannot finish a second
    // time.
    state.loading = false;
    state.ready = true;
    const AdInfo info = Info(unit, 0.0);
    Post([unit, info] { State().rewarded.loaded.Raise(unit, info); });
}

void FinishLoad(const std::string& unit, RewardedUnit& state, bool fill) {
    state.loading = false;
    std::optional<AdErrorInfo> error;
    // The network is checked first, so an offline load reports NoNetwork even when fill is off as
    // well.
    if (!NetworkReachable()) {
        error = AdErrorInfo{AdErrorCode::NoNetwork, "No network connection"};
    } else if (!fill) {
        error = AdErrorInfo{AdErrorCode::NoFill, "No fill"};
    }
    if (!error) {
        MakeReady(unit, state);
        return;
    }
    // Unlike a view, a rewarded unit does not retry: it is idle again, and the game has to ask for
    // another load.
    Post([unit, error = *error] { State().rewarded.loadFailed.Raise(unit, error); });
}

void DisplayFailed(std::string_view unit, AdErrorCode code, std::string message) {
    const std::string id(unit);
    const AdErrorInfo error{code, std::move(message)};
    const AdInfo info = Info(unit, 0.0);
    Post([id, error, info] { State().rewarded.displayFailed.Raise(id, error, info); });
}

void PlayRewarded(const std::string& unit, Outcome outcome) {
    engine::Object* view = MakeView("Sdk/RewardedAd");
    if (!view) return;
    auto* ad = view->AddComponent<FullScreenAd>();
    const bool silent = outcome == Outcome::Silent;
    const AdInfo info = Info(unit, kRewardedRevenue);
    // A silent ad plays on screen like a watched one, but with no callbacks set the game hears
    // nothing of it.
    if (!silent) {
        ad->onWatched = [unit, info] {
            Post([unit, info] { State().rewarded.rewardReceived.Raise(unit, AdReward{}, info); });
        };
        ad->onClosed = [unit, info] { Post([unit, info] { State().rewarded.hidden.Raise(unit, info); }); };
        ad->onClicked = [unit, info] { Post([unit, info] { State().rewarded.clicked.Raise(unit, info); }); };
        // Both events share one queue entry, so nothing can be delivered between displayed and
        // revenuePaid.
        Post([unit, info] {
            State().rewarded.displayed.Raise(unit, info);
            State().rewarded.revenuePaid.Raise(unit, info);
        });
    }
    switch (outcome) {
        case Outcome::Player: ad->Begin(FullScreenAd::Script::Player); break;
        case Outcome::Close: ad->Begin(FullScreenAd::Script::CloseEarly); break;
        // Reward and Silent arrive here; Fail does not, because ShowRewardedAd returns before
        // playing it.
        default: ad->Begin(FullScreenAd::Script::WatchToEnd); break;
    }
    // ShowRewardedAd tests this handle to refuse a second ad while one is on screen.
    State().showing = ad->handleAs<FullScreenAd>();
}

}  // namespace

std::string_view ToString(AdMediationSdk::Outcome outcome) {
    switch (outcome) {
        case Outcome::Reward: return "reward";
        case Outcome::Close: return "close";
        case Outcome::Fail: return "fail";
        case Outcome::Silent: return "silent";
        case Outcome::Player: break;
    }
    return "player";
}

AdMediationSdk::SdkEvents& AdMediationSdk::Sdk() { return State().sdk; }
AdMediationSdk::RewardedEvents& AdMediationSdk::Rewarded() { return State().rewarded; }
AdMediationSdk::ViewEvents& AdMediationSdk::Banner() { return State().banner; }
AdMediationSdk::ViewEvents& AdMediationSdk::MRec() { return State().mrec; }

void AdMediationSdk::SetSdkKey(std::string_view key) { State().key = std::string(key); }

void AdMediationSdk::InitializeSdk() {
    AdMediationState& state = State();
    // Repeated calls neither restart the countdown nor raise the initialized event again.
    if (state.initialized || state.initializing) return;
    if (state.key.empty()) {
        engine::Log::Info("ad SDK: no SDK key set; not initialised");
        return;
    }
    // The root carries the component that serves as the SDK's clock, so initialising is not
    // started without it.
    if (!Root()) return;
    state.initializing = true;
    state.initLeft = kInitSeconds;
}

bool AdMediationSdk::IsInitialized() { return State().initialized; }

void AdMediationSdk::LoadRewardedAd(std::string_view adUnitId) {
    AdMediationState& state = State();
    if (!state.initialized) {
        engine::Log::Info("ad SDK: not initialised; the load for " + std::string(adUnitId) + " is ignored");
        return;
    }
    RewardedUnit& unit = state.units[std::string(adUnitId)];
    // Asking again while an ad is loading or ready changes nothing and brings no further loaded
    // event.
    if (unit.ready || unit.loading) return;
    unit.loading = true;
    unit.loadLeft = kLoadSeconds;
}

bool AdMediationSdk::IsRewardedAdReady(std::string_view adUnitId) {
    const AdMediationState& state = State();
    // Uses find rather than the index operator, so asking about an unknown unit does not add it.
    const auto it = state.units.find(adUnitId);
    return state.initialized && it != state.units.end() && it->second.ready;
}

void AdMediationSdk::ShowRewardedAd(std::string_view adUnitId) {
    AdMediationState& state = State();
    if (!IsRewardedAdReady(adUnitId)) {
        DisplayFailed(adUnitId, AdErrorCode::NotReady, "No ad is ready for this ad unit");
        return;
    }
    if (state.showing) {
        DisplayFailed(adUnitId, AdErrorCode::AlreadyShowing, "Another ad is on screen");
        return;
    }
    // The ad is used up before the outcome is looked at, so a forced Fail also costs the loaded
    // ad.
    state.units[std::string(adUnitId)].ready = false;
    const Outcome outcome = state.next;
    // A chosen outcome holds for one show. Attempts refused above as not ready or already showing
    // leave it in place for the next.
    state.next = Outcome::Player;
    if (outcome == Outcome::Fail) {
        DisplayFailed(adUnitId, AdErrorCode::DisplayFailed, "The ad could not be displayed");
        return;
    }
    PlayRewarded(std::string(adUnitId), outcome);
}

void AdMediationSdk::CreateBanner(std::string_view adUnitId, AdViewPosition position) {
    CreateView(State().banners, &AdMediationState::banner, adUnitId, "Sdk/Banner", position);
}

// The colour goes straight to the view's image and is not stored, so the banner has to exist
// already.
void AdMediationSdk::SetBannerBackgroundColor(std::string_view adUnitId, engine::Color color) {
    const AdMediationState& state = State();
    const auto it = state.banners.find(adUnitId);
    engine::Object* view = it == state.banners.end() ? nullptr : it->second.view.get();
    engine::Object* background = view ? view->Find("Background") : nullptr;
    if (engine::Image* image = background ? background->GetComponent<engine::Image>() : nullptr) image->color = color;
}

void AdMediationSdk::ShowBanner(std::string_view adUnitId) {
    SetViewShown(State().banners, &AdMediationState::banner, adUnitId, true);
}
void AdMediationSdk::HideBanner(std::string_view adUnitId) {
    SetViewShown(State().banners, &AdMediationState::banner, adUnitId, false);
}
void AdMediationSdk::DestroyBanner(std::string_view adUnitId) { DestroyView(State().banners, adUnitId); }

void AdMediationSdk::CreateMRec(std::string_view adUnitId, AdViewPosition position) {
    CreateView(State().mrecs, &AdMediationState::mrec, adUnitId, "Sdk/MRec", position);
}
void AdMediationSdk::ShowMRec(std::string_view adUnitId) {
    SetViewShown(State().mrecs, &AdMediationState::mrec, adUnitId, true);
}
void AdMediationSdk::HideMRec(std::string_view adUnitId) {
    SetViewShown(State().mrecs, &AdMediationState::mrec, adUnitId, false);
}
void AdMediationSdk::DestroyMRec(std::string_view adUnitId) { DestroyView(State().mrecs, adUnitId); }

void AdMediationSdk::SetRewardedFill(bool fill) {
    AdMediationState& state = State();
    state.fill = fill;
    for (auto& [unit, rewarded] : state.units) {
        if (!fill) {
            // Takes back a ready ad without an event. A load under way runs on and ends in NoFill
            // if fill is still off by then.
            rewarded.ready = false;
            continue;
        }
        // Turning fill on readies the known units at once, also those still loading or idle after
        // a failure, and posts loaded for each without asking about the network.
        if (!rewarded.ready) MakeReady(unit, rewarded);
    }
}

void AdMediationSdk::SetNextOutcome(Outcome outcome) { State().next = outcome; }
AdMediationSdk::Outcome AdMediationSdk::NextOutcome() { return State().next; }

// Countdowns come first and delivery last, so an event posted by a countdown goes out in the same
// step. It also means handlers that create or destroy views, or load new units, do not change the
// maps while the loops walk them.
void AdMediationSdk::Step(double seconds) {
    AdMediationState& state = State();
    if (state.initializing) {
        state.initLeft -= seconds;
        // Ten steps of 0.1 taken from 1.0 leave about 1e-16 rather than 0, which counts as elapsed
        // here.
        if (state.initLeft <= kEpsilon) {
            state.initializing = false;
            state.initialized = true;
            Post([] { State().sdk.initialized.Raise(); });
        }
    }
    for (auto& [unit, rewarded] : state.units) {
        if (!rewarded.loading) continue;
        rewarded.loadLeft -= seconds;
        if (rewarded.loadLeft <= kEpsilon) FinishLoad(unit, rewarded, state.fill);
    }
    for (auto& [unit, slot] : state.banners) StepView(slot, &AdMediationState::banner, unit, seconds);
    for (auto& [unit, slot] : state.mrecs) StepView(slot, &AdMediationState::mrec, unit, seconds);
    // Events raised now that post more are delivered at the next step.
    std::vector<std::function<void()>> due = std::move(state.due);
    state.due.clear();
    for (const auto& event : due) event();
}
