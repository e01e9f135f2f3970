/*
 * Registers the component types the game uses and hands the engine a set of callbacks into the
 * game's services. The callbacks are stored in the engine's cache, so the frame code that runs
 * them does not have to name the analytics, ad, server or runner classes. Settings and the journal
 * folder are put in place before the hooks are installed.
 */
#include "GameWiring.h"

#include "DemoClicker.h"
#include "DemoList.h"
#include "DemoPanels.h"
#include "DemoTypingPanel.h"
#include "Gallery.h"
#include "GalleryModal.h"
#include "HippoGallery.h"
#include "ads/AdMediation.h"
#include "ads/RegisterAdComponents.h"
#include "analytics/AttributionAnalytics.h"
#include "analytics/GameplayAnalytics.h"
#include "analytics/SocialSdkBootstrap.h"
#include "engine/app/Application.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/EngineCache.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/StartupHooks.h"
#include "hub/HubStartup.h"
#include "hub/RegisterHubComponents.h"
#include "runner/Game.h"
#include "runner/RegisterRunnerComponents.h"
#include "sdk/EventJournal.h"
#include "server/NFTServer.h"
#include "server/ServerSettings.h"
#include "wallet/RegisterWalletComponents.h"

namespace {

void InstallStartupHooks(engine::Engine& engine) {
    StartupHooks hooks;
    // These entries call Instance for its effect alone and drop the result. They run when the
    // hooks are invoked, not while they are being installed.
    hooks.services = {
        [] { GameplayAnalytics::Instance(); },
        [] { AttributionAnalytics::Instance(); },
        [] { SocialSdkBootstrap::Instance(); },
        [] { AdMediation::Instance(); },
    };
    hooks.check = [](std::function<void(bool)> callback) {
        if (NFTServer* server = NFTServer::Instance()) {
            server->Check(std::move(callback));
        } else if (callback) {
            // With no server the answer is false straight away, so a caller waiting for the
            // callback still gets one.
            callback(false);
        }
    };
    hooks.createGame = [](int level) { Game::CreateGame(level); };
    hooks.testBuild = [] {
        // The settings are looked up at each call rather than captured. When there are none, the
        // build does not count as a test build.
        const ServerSettings* settings = engine::Current<ServerSettings>();
        return settings != nullptr && settings->test();
    };
    engine::EngineCache::GetOrAdd(engine).Keep(std::move(hooks));
}

}  // namespace

void RegisterGameComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<engine::DemoClicker>();
    registry.Register<engine::DemoPanels>();
    registry.Register<engine::DemoTypingPanel>();
    registry.Register<engine::DemoList>();
    registry.Register<engine::Gallery>();
    registry.Register<engine::GalleryModal>();
    registry.Register<HippoGallery>();
    RegisterFrameComponents(registry);
    RegisterRunnerComponents(registry);
    RegisterHubComponents(registry);
    RegisterWalletComponents(registry);
    RegisterAdComponents(registry);
}

void SetUpGame(engine::Application& app) {
    ServerSettings::Install(app.engine(), app.settings());
    EventJournal::Shared().SetDataDir(app.dataDir());
    InstallStartupHooks(app.engine());
    InstallHubHooks();
}
