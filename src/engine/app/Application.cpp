/*
 * Brings the engine up in a fixed order and then drives it frame by frame. Start loads settings,
 * prepares the data folder and log, adds systems, attaches the backend, runs the game's setup and
 * loads the start scene; each stage uses what earlier ones made. Run repeats Step, which takes
 * events, advances the engine, presents and writes a due screenshot. The frame length from the
 * backend is shared with FramesFor, so scripted waits follow the same clock.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <cmath>

#include "engine/app/DeviceControls.h"
#include "engine/app/HttpSystem.h"
#include "engine/app/ScriptCommand.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/RegisterScene3dComponents.h"
#include "engine/tween/RegisterTweenComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/Log.h"
#include "engine/core/OwnerOnlyFiles.h"
#include "engine/services/Storage.h"

namespace engine {
namespace {
// Long enough for a slow TLS handshake, short enough that a stuck server fails the run visibly.
constexpr std::chrono::seconds kSettleTimeout{10};
}  // namespace

// The engine exists from here on but has no systems yet: input_ stays null until Start adds them,
// so input() must not be called earlier.
Application::Application(AppOptions options, Backend& backend)
    : options_(std::move(options)), backend_(backend), engine_(std::make_unique<Engine>()) {}

Application::~Application() {
    // The engine goes first, while the log file is still open, so lines logged during its teardown
    // can reach it.
    engine_.reset();
    (void)Log::SetFile({});  // closing cannot fail
}

bool Application::Start(const EnvironmentLookup& environment) {
    std::string error;
    std::optional<Settings> settings = LoadSettings(options_.settings, environment, &error);
    if (!settings) {
        Log::Error(error);
        return false;
    }
    settings_ = std::move(*settings);
    // Needs the settings just stored, and must come before AddSystems, which opens the store and
    // key files in this folder.
    if (!PrepareDataDir()) return false;
    const std::string server = options_.offline
                                   ? std::string("none (offline)")
                                   : std::string(settings_.test ? "test " : "production ") +
                                         (settings_.baseUrl().empty() ? "(none set)" : settings_.baseUrl());
    Log::Info("hipporun: data folder " + dataDir_.string() + ", content " + options_.contentDir.string() + ", server " +
              server);

    // Seeded before the systems, game setup and scene exist, so random draws they make follow the
    // seed.
    if (options_.seed) engine_->random().Seed(*options_.seed);
    AddSystems();
    if (!backend_.Attach(*engine_)) {
        Log::Error("hipporun: the front end could not start");
        return false;
    }
    // Set after Attach and before the game setup and scene, so platform checks made in either see
    // the chosen kind.
    backend_.platform().SetKind(options_.platformKind);
    if (gameSetup_) gameSetup_(*this);
    if (!engine_->scene().LoadScene(options_.startScene)) {
        Log::Error("hipporun: no start scene " + options_.startScene + " in " + options_.contentDir.string());
        return false;
    }
    frameSeconds_ = backend_.NextFrameSeconds();
    // Set on full success alone; after any earlier return Run refuses with code 2.
    started_ = true;
    return true;
}

bool Application::PrepareDataDir() {
    dataDir_ = settings_.dataDir;
    if (const std::error_code ec = MakeOwnerOnlyFolder(dataDir_)) {
        Log::Error("hipporun: cannot create the data folder " + dataDir_.string() + ": " + ec.message());
        return false;
    }
    // Files an earlier build left readable by everyone.
    MakeOwnerOnlyFiles(dataDir_);
    // A missing log file is a warning, not a failure: the run goes on without it.
    if (!Log::SetFile(dataDir_ / "hipporun.log")) {
        Log::Warning("hipporun: cannot write the log file in " + dataDir_.string());
    }
    return true;
}

// Component types are registered here, before Start loads the scene that may name them. Resources
// are installed with the content folder ahead of the UI and 3D systems.
void Application::AddSystems() {
    input_ = &engine_->AddSystem<Input>();
    input_->SetScreenSize(options_.screenSize);
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterScene3dComponents(ComponentRegistry::Instance());
    RegisterTweenComponents(ComponentRegistry::Instance());
    Resources::Install(*engine_, options_.contentDir);
    engine_->AddSystem<UiSystem>();
    InstallScene3d(*engine_);
    HttpClientSettings http;
    http.extraCaFile = settings_.caFile;
    http.recordBase = settings_.baseUrl();
    // The settings are moved into the system, so http must not be read after this line.
    HttpSystem& client = engine_->AddSystem<HttpSystem>(std::move(http));
    if (options_.offline) client.client().SetOnline(false);
    engine_->AddSystem<Storage>(KeyValueStore::Open(dataDir_ / "store.sqlite"),
                                std::make_unique<SecureKeyStore>(dataDir_ / "secure.key"));
}

bool Application::Step() {
    // A closed backend ends the step before any game time passes.
    if (!backend_.PumpEvents(*engine_)) return false;
    // Read anew each frame, since the length may change; FramesFor uses the latest value.
    frameSeconds_ = backend_.NextFrameSeconds();
    if (settleRequests_) {
        HttpSystem* http = engine_->GetSystem<HttpSystem>();
        // Waiting before RunFrame lets answers be ready for this frame. A timeout is logged and
        // the frame still runs, so a stuck server slows a script without stopping it.
        if (http != nullptr && !http->Settle(kSettleTimeout)) {
            Log::Error("script: HTTP requests still unanswered after 10 s");
        }
    }
    engine_->RunFrame(frameSeconds_);
    backend_.Present(*engine_);
    // Comes after the frame has run, so the time compared is that of the frame just presented.
    TakeDueScreenshot();
    return true;
}

void Application::TakeDueScreenshot() {
    if (!options_.screenshotAt || screenshotWritten_) return;
    // Summed frame times land a hair below whole seconds: a small tolerance keeps the frame exact.
    const double now = engine_->time().time;
    if (now + 1e-6 < options_.screenshotAt->seconds) return;
    // Stores failure as well as success, so the file is tried once and not again on later frames.
    screenshotWritten_ = backend_.WriteScreenshot(*engine_, options_.screenshotAt->file);
    if (*screenshotWritten_) {
        Log::Info("hipporun: screenshot " + options_.screenshotAt->file.string() + " at " + std::to_string(now) + " s");
    }
}

int Application::Run() {
    if (!started_) return 2;
    // Headless, a timed screenshot ends the run instead of the frame count.
    const bool untilScreenshot = options_.headless && options_.screenshotAt;
    // Zero means no limit: a window runs until closed, and so does a headless run with --frames 0.
    // A headless run by default stops after 600 frames.
    const long long limit = options_.headless && !untilScreenshot ? options_.frames : 0;
    for (long long frame = 0; limit == 0 || frame < limit; ++frame) {
        if (!Step()) break;
        // The optional is empty until the attempt is made; its value then picks exit code 0 or 1.
        if (untilScreenshot && screenshotWritten_) return *screenshotWritten_ ? 0 : 1;
    }
    return 0;
}

long long Application::FramesFor(double seconds) const {
    // Out of range (or NaN) would make the conversion below undefined.
    if (!(seconds >= 0.0)) return 0;
    seconds = std::min(seconds, kMaxScriptSeconds);
    // A small tolerance so "wait 0.05" at 60 fps is 3 frames, not 4 by rounding.
    return static_cast<long long>(std::ceil(seconds / frameSeconds_ - 1e-6));
}

void Application::SetOnline(bool online) {
    // Both sides are switched so the device's reported reachability and the HTTP client agree;
    // either may be absent and is then skipped.
    if (DeviceControls* controls = backend_.deviceControls()) controls->SetNetworkReachable(online);
    if (HttpSystem* http = engine_->GetSystem<HttpSystem>()) http->client().SetOnline(online);
}

}  // namespace engine
