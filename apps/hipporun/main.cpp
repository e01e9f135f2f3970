/*
 * Starts the game from the command line, in a window or headless. Options are parsed first, then
 * component types are registered, a backend is chosen and the application is started on it. After
 * that either a script drives the application or its own loop runs, and the result becomes the
 * process's exit status.
 */
#include <iostream>
#include <memory>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/content/ComponentRegistry.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlOffscreenRenderer.h"
#include "DemoClicker.h"
#include "DemoList.h"
#include "DemoPanels.h"
#include "DemoTypingPanel.h"
#include "Gallery.h"
#include "GalleryModal.h"
#include "frame/RegisterFrameComponents.h"
#include "runner/RegisterRunnerComponents.h"
#include "hub/RegisterHubComponents.h"
#include "wallet/RegisterWalletComponents.h"
#include "ads/RegisterAdComponents.h"
#include "runner/RunnerScriptCommands.h"
#include "sdk/EventJournal.h"
#include "sdk/SdkScriptCommands.h"
#include "server/ServerSettings.h"

namespace {

// Exit status for a windowed run on a machine without a display.
constexpr int kNoDisplay = 2;

// None when a window was asked for and there is no display to put it on.
std::unique_ptr<engine::Backend> MakeBackend(const engine::AppOptions& options) {
    if (!options.headless) {
        if (!platform::sdl::SdlBackend::DisplayAvailable()) return nullptr;
        platform::sdl::SdlBackendOptions desktop;
        desktop.fpsCap = options.framesPerSecond;
        desktop.windowSize = options.windowSize;
        return std::make_unique<platform::sdl::SdlBackend>(desktop);
    }
    // A headless run still gets a renderer, one that draws offscreen, so there are pictures to
    // capture without a window. The frame rate and screen size come from the options, as there is
    // no display to ask.
    auto headless = std::make_unique<engine::HeadlessBackend>(options.framesPerSecond, options.screenSize);
    headless->SetRenderer(std::make_unique<platform::sdl::SdlOffscreenRenderer>());
    return headless;
}

// Runs a script against the started application and returns the runner's result as the exit
// status. The command table is a local declared before the runner, so it outlives it. The
// standard, SDK and runner commands are all added before the first script line is read.
int RunScript(engine::Application& app, const std::string& script) {
    engine::ScriptCommandTable commands;
    engine::AddStandardScriptCommands(commands);
    AddSdkScriptCommands(commands);
    AddRunnerScriptCommands(commands);
    app.SetSettleRequests(true);
    engine::ScriptRunner runner(app, commands, std::cout);
    // A lone dash reads commands from standard input; other values are taken as a file path.
    if (script == "-") return runner.RunStream(std::cin);
    return runner.RunFile(script);
}

}  // namespace

int main(int argc, char** argv) {
    const engine::CommandLine commandLine = engine::CommandLine::Parse(argc, argv, HIPPORUN_DEFAULT_CONTENT_DIR);
    // Parsing can end the run without an error, in which case the exit code is 0 and the message
    // goes to standard output. A message with another code goes to standard error.
    if (!commandLine.options) {
        (commandLine.exitCode == 0 ? std::cout : std::cerr) << commandLine.message << '\n';
        return commandLine.exitCode;
    }
    const engine::AppOptions& options = *commandLine.options;
    // The types are registered before the application is built, so they are already known when
    // Start brings up content that names them.
    engine::ComponentRegistry::Instance().Register<engine::DemoClicker>();
    engine::ComponentRegistry::Instance().Register<engine::DemoPanels>();
    engine::ComponentRegistry::Instance().Register<engine::DemoTypingPanel>();
    engine::ComponentRegistry::Instance().Register<engine::DemoList>();
    engine::ComponentRegistry::Instance().Register<engine::Gallery>();
    engine::ComponentRegistry::Instance().Register<engine::GalleryModal>();
    RegisterFrameComponents(engine::ComponentRegistry::Instance());
    RegisterRunnerComponents(engine::ComponentRegistry::Instance());
    RegisterHubComponents(engine::ComponentRegistry::Instance());
    RegisterWalletComponents(engine::ComponentRegistry::Instance());
    RegisterAdComponents(engine::ComponentRegistry::Instance());
    // Declared first so it outlives the application, whose engine holds its systems.
    std::unique_ptr<engine::Backend> backend = MakeBackend(options);
    if (!backend) {
        // Not a silent windowless run: with nothing to show and no pacing it would only spin a core.
        std::cerr << "hipporun: no display to open a window on; to run without one use --headless with "
                     "--script FILE or --screenshot-at SECONDS FILE\n";
        return kNoDisplay;
    }
    engine::Application app(options, *backend);
    // The setup is handed over before Start and receives the application as its argument, so the
    // lambda captures nothing.
    app.SetGameSetup([](engine::Application& started) {
        ServerSettings::Install(started.engine(), started.settings());
        EventJournal::Shared().SetDataDir(started.dataDir());
    });
    // A failed start returns the same status as a script error, whether or not a script was given.
    if (!app.Start()) return engine::ScriptRunner::kScriptError;
    if (!options.script.empty()) return RunScript(app, options.script);
    return app.Run();
}
