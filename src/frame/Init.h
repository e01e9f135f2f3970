#pragma once
#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "frame/MonoSingleton.h"
#include "frame/MonoTimer.h"

// The bootstrap of the start scene: brings up the services, hands over to the server check and,
// when it reports back, creates the level for the saved level number and watches the network once a
// second. It survives scene loads; the Init of a reloaded start scene is a duplicate and removes itself.
class Init : public MonoSingleton<Init> {
public:
    ENGINE_COMPONENT(Init)

    static constexpr double kStartupWaitSeconds = 0.5;
    static constexpr float kNoNetWatchSeconds = 1.0f;
    static constexpr const char* kNoNetPanel = "UtilityUI/NoNetWarningUI";

    // Marks a test build (set on the component in the start scene).
    bool test = false;

    static constexpr auto Fields() { return engine::json::Fields(engine::json::Field("test", &Init::test)); }

    // Starts the startup routine; it runs by itself when the component first runs, and again after
    // a log-out has reloaded the start scene. A run still under way is dropped first.
    void BeginStartup();
    // One step of the no-network watch: the notice shows while the device has no network.
    void AutoNoNetWarning();

    // The start scene's flag, or the online layer's rule when the application registered one.
    [[nodiscard]] bool IsTestBuild() const;
    [[nodiscard]] MonoTimer* noNetWarningTimer() const { return _noNetWarningTimer.get(); }

protected:
    void Start() override { BeginStartup(); }
    void OnGUI() override;

private:
    engine::Routine initGame(int run);
    void OnCheckDone(int run);

    engine::Handle<MonoTimer> _noNetWarningTimer;
    // Which run of the startup routine is current, so a check of an earlier run cannot finish this one.
    int _run = 0;
};
