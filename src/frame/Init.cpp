/*
 * Takes the game from launch to its first level: registered services, a wait, the server check,
 * then the level and a repeating network watch. BeginStartup runs the first steps as a coroutine,
 * and the check's callback leads on to OnCheckDone. The game-specific steps come from
 * StartupHooks, and a missing hook is skipped or logged. _run numbers the starts, so that a late
 * answer can be matched to its own.
 */
#include "frame/Init.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/ui/Gui.h"
#include "frame/NoNetWarningUI.h"
#include "frame/StartupHooks.h"
#include "frame/UIRoot.h"
#include "frame/User.h"
#include "frame/Utility.h"

void Init::BeginStartup() {
    // Ends a startup that is still waiting. A check already sent out cannot be stopped this way,
    // which is why _run is raised as well.
    StopAllRoutines();
    StartRoutine(initGame(++_run));
}

engine::Routine Init::initGame(int run) {
    StartupHooks* hooks = StartupHooks::Current();
    if (hooks != nullptr) {
        // Copied: a service's start may register more hooks.
        const std::vector<std::function<void()>> services = hooks->services;
        for (const std::function<void()>& touch : services) {
            if (touch) touch();
        }
    }
    co_await engine::WaitSeconds{kStartupWaitSeconds};

    engine::Log::Info("开始进入游戏");
    if (UIRoot* root = UIRoot::Existing()) root->HideSplash();
    // The check may answer at once; Guarded keeps a late answer from reaching a destroyed Init.
    std::function<void(int)> done = engine::Guarded(this, &Init::OnCheckDone);
    // The check's result is ignored, so the level starts whether it passed or not. The run number
    // is captured by value because the answer may come after this coroutine has ended.
    auto callback = [done, run](bool) { done(run); };
    // Fetched again, since the hooks may have changed during the wait.
    hooks = StartupHooks::Current();
    if (hooks != nullptr && hooks->check) {
        hooks->check(callback);
    } else {
        engine::Log::Warning("Init: no server check registered; the level starts without the online layer");
        callback(false);
    }
}

void Init::OnCheckDone(int run) {
    if (run != _run) return;  // an earlier run's check, answered after a restart
    StartupHooks* hooks = StartupHooks::Current();
    User* user = User::Instance();
    if (hooks != nullptr && hooks->createGame && user != nullptr) {
        hooks->createGame(user->Data().level);
    } else {
        engine::Log::Error("Init: no level controller registered; no level is created");
    }
    UIRoot* root = UIRoot::Instance();
    if (!Utility::CheckIsNetWork() && root != nullptr) {
        if (NoNetWarningUI* notice = root->LoadUI<NoNetWarningUI>(kNoNetPanel)) notice->Show();
    }
    // One watch at a time: a restart without a scene reload replaces the running one.
    if (MonoTimer* previous = _noNetWarningTimer.get()) previous->Destroy();
    MonoTimer* watch = MonoTimer::Loop(kNoNetWatchSeconds, engine::Guarded(this, &Init::AutoNoNetWarning), nullptr);
    if (watch != nullptr) _noNetWarningTimer = watch->handleAs<MonoTimer>();
    engine::Log::Info("Google aaid : " + Utility::GetAdvertisingID().value_or(""));
}

// Runs on each tick of the watch. The panel is loaded only when the network is missing; once it is
// back, an existing panel is hidden and none is created.
void Init::AutoNoNetWarning() {
    UIRoot* root = UIRoot::Instance();
    if (root == nullptr) return;
    NoNetWarningUI* notice = root->FindUI<NoNetWarningUI>();
    if (!Utility::CheckIsNetWork()) {
        if (notice == nullptr) notice = root->LoadUI<NoNetWarningUI>(kNoNetPanel);
        if (notice != nullptr) notice->Show();
    } else if (notice != nullptr) {
        notice->Hide();
    }
}

bool Init::IsTestBuild() const {
    StartupHooks* hooks = StartupHooks::Current();
    // A registered hook overrides the test field, even when it answers false.
    if (hooks != nullptr && hooks->testBuild) return hooks->testBuild();
    return test;
}

void Init::OnGUI() {
    if (!IsTestBuild()) return;
    engine::Gui::Label(engine::UiRect{0.0f, 0.0f, 100.0f, 100.0f}, "test version", engine::Color::Red(), 25);
}
