/*
 * Opens panels through the shared UIRoot when their buttons are pressed. The loading panel and the
 * no-network notice are each paired with a routine that closes them after showSeconds, while the
 * typing panel gets no timer. Without a UIRoot a press does nothing.
 */
#include "DemoPanels.h"

#include "DemoTypingPanel.h"
#include "engine/core/Log.h"
#include "frame/LoadingUI.h"
#include "frame/NoNetWarningUI.h"
#include "frame/UIRoot.h"

namespace engine {

void DemoPanels::Start() {
    if (!LoadingBtn || !NoNetBtn || !TypeBtn) {
        Log::Error("Demo: DemoPanels needs its three buttons");
        return;
    }
    LoadingBtn->onClick.AddListener(this, &DemoPanels::ShowLoading);
    NoNetBtn->onClick.AddListener(this, &DemoPanels::ShowNoNet);
    TypeBtn->onClick.AddListener(this, &DemoPanels::ShowTyping);
}

void DemoPanels::ShowLoading() {
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    root->ShowLoadingUI();
    if (LoadingUI* panel = root->FindUI<LoadingUI>()) {
        StartRoutine(CloseAfter(showSeconds, panel->handleAs<UIInterface>()));
        Log::Info("Demo: loading panel shown");
    }
}

void DemoPanels::ShowNoNet() {
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    if (NoNetWarningUI* panel = root->OpenUI<NoNetWarningUI>("UtilityUI/NoNetWarningUI")) {
        StartRoutine(CloseAfter(showSeconds, panel->handleAs<UIInterface>()));
        Log::Info("Demo: no-network notice shown");
    }
}

void DemoPanels::ShowTyping() {
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    if (root->OpenUI<DemoTypingPanel>("Demo/TypingPanel")) Log::Info("Demo: typing panel shown");
}

// Both parameters are taken by value because the coroutine outlives the call that started it. The
// handle is tested after the wait, as the panel may be gone by then.
Routine DemoPanels::CloseAfter(double seconds, Handle<UIInterface> panel) {
    co_await WaitSeconds{seconds};
    if (panel) panel->Close();
}

}  // namespace engine
