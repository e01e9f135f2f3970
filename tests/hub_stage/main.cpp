// The hub's screens on a stage of their own: the game's executable without the runner, with stand-ins
// for the startup's login and the start and win screens, so the hub and the level result can be
// played, scripted and photographed before those screens exist.
#include <iostream>
#include <memory>

#include "StageLogin.h"
#include "StageStartScreen.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/content/ComponentRegistry.h"
#include "frame/RegisterFrameComponents.h"
#include "hub/RegisterHubComponents.h"
#include "wallet/RegisterWalletComponents.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlOffscreenRenderer.h"
#include "sdk/EventJournal.h"
#include "sdk/SdkScriptCommands.h"
#include "server/ServerSettings.h"

int main(int argc, char** argv) {
    const engine::CommandLine commandLine = engine::CommandLine::Parse(argc, argv, HUB_STAGE_CONTENT_DIR);
    if (!commandLine.options) {
        (commandLine.exitCode == 0 ? std::cout : std::cerr) << commandLine.message << '\n';
        return commandLine.exitCode;
    }
    engine::AppOptions options = *commandLine.options;
    options.startScene = "HubStage";  // the stage's one scene
    if (!options.headless) {
        std::cerr << "hub_stage: headless only (--headless with --script FILE or --screenshot-at SECONDS FILE)\n";
        return 2;
    }
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    RegisterFrameComponents(registry);
    RegisterHubComponents(registry);
    RegisterWalletComponents(registry);
    registry.Register<StageLogin>();
    registry.Register<StageStartScreen>();
    auto backend = std::make_unique<engine::HeadlessBackend>(options.framesPerSecond, options.screenSize);
    backend->SetRenderer(std::make_unique<platform::sdl::SdlOffscreenRenderer>());
    engine::Application app(options, *backend);
    app.SetGameSetup([](engine::Application& started) {
        ServerSettings::Install(started.engine(), started.settings());
        EventJournal::Shared().SetDataDir(started.dataDir());
    });
    if (!app.Start()) return engine::ScriptRunner::kScriptError;
    if (options.script.empty()) return app.Run();
    engine::ScriptCommandTable commands;
    engine::AddStandardScriptCommands(commands);
    AddSdkScriptCommands(commands);
    app.SetSettleRequests(true);
    engine::ScriptRunner runner(app, commands, std::cout);
    return options.script == "-" ? runner.RunStream(std::cin) : runner.RunFile(options.script);
}
