#pragma once
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The rewarded ad on screen: a countdown ("Countdown", with the ring "Ring" running out), then the
// close button "CloseBtn". Watched to the end it calls onWatched; closing calls onClosed, and the
// back key closes it too (before the end, without a reward). "Cta" is the ad's own button.
class FullScreenAd : public engine::Component, public engine::BackHandler {
public:
    ENGINE_COMPONENT(FullScreenAd)

    static constexpr double kCountdownSeconds = 5.0;
    // A scripted view closes itself this long after its close button appears...
    static constexpr double kScriptedCloseSeconds = 1.0;
    // ...or, when it is closed early, this far into the countdown.
    static constexpr double kEarlyCloseSeconds = 2.0;

    enum class Script { Player, WatchToEnd, CloseEarly };

    std::function<void()> onWatched;
    std::function<void()> onClosed;
    std::function<void()> onClicked;

    void Begin(Script script);
    // Closes it now; calls onClosed once.
    void Close();
    [[nodiscard]] bool watched() const { return _watched; }
    [[nodiscard]] bool HandleBack() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowProgress();
    void OnCloseBtn() { Close(); }
    void OnCta();

    Script _script = Script::Player;
    double _elapsed = 0.0;
    bool _watched = false;
    bool _closed = false;
    engine::Handle<engine::Text> _countdown;
    engine::Handle<engine::Image> _ring;
    engine::Handle<engine::Button> _closeBtn;
    engine::Handle<engine::Text> _note;
};
