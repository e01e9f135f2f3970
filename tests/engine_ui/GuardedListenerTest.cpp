/*
 * Tests listeners bound to a component and one of its member functions, both in a UiEvent and
 * through the free function Guarded. The panels' handlers append to the fixture's log, so a test
 * can read off which calls got through and in what order. Such a listener does not keep its owner
 * alive: the call is dropped once the owner is destroyed, and also while it is inactive or
 * disabled. The tests vary the moment of destruction: at the end of the frame, at once, in the
 * middle of a click, or after the event was copied.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Guarded.h"
#include "engine/ui/InputField.h"

namespace engine::test {
namespace {

// The panel's handlers live in a base class, as a panel type's shared close button would.
class PanelBase : public Component {
public:
    // Set by MakePanel right after the component is added. The handlers use it without a check, so
    // a panel has to come from there before an event may reach it.
    std::vector<std::string>* log = nullptr;
    void OnClose() { log->push_back(gameObject().name() + ":close"); }
};

class Panel : public PanelBase {
public:
    ENGINE_COMPONENT(Panel)
    void OnStart() { log->push_back(gameObject().name() + ":start"); }
    void OnValue(const std::string& text) { log->push_back(gameObject().name() + ":" + text); }
    void OnCloseAtOnce() {
        // Logged first, because the name is read from the object that the next statement destroys.
        log->push_back(gameObject().name() + ":destroyed");
        scene().DestroyImmediate(&gameObject());
    }
};

class GuardedListenerTest : public UiFixture {
protected:
    // Without a parent the panel goes straight onto the canvas, and it covers the whole 1080 x
    // 1920 screen.
    Panel* MakePanel(const std::string& name, Object* parent = nullptr) {
        Object* o = Element(parent ? parent : canvas, name, {0, 0}, {1080, 1920});
        auto* panel = o->AddComponent<Panel>();
        panel->log = &log;
        return panel;
    }
};

TEST_F(GuardedListenerTest, DestroyedOwnerIsNeverCalledAndItsEntryGoes) {
    Panel* first = MakePanel("First");
    Panel* second = MakePanel("Second");
    UiEvent<> event;
    event.AddListener(first, &Panel::OnStart);
    event.AddListener(second, &Panel::OnStart);
    engine.scene().Destroy(&first->gameObject());
    event.Invoke();  // destruction waits for the end of the frame
    Frame();
    event.Invoke();
    engine.scene().DestroyImmediate(&second->gameObject());
    event.Invoke();
    // First answers just the invoke before the frame ended, Second answers two, and the third
    // invoke finds nobody.
    EXPECT_EQ(log, (std::vector<std::string>{"First:start", "Second:start", "Second:start"}));

    event.AddListener([this] { log.push_back("plain"); });
    // Four listeners were added in all. Two owners are gone by now, which leaves the plain
    // function and Third.
    event.AddListener(MakePanel("Third"), &Panel::OnStart);
    EXPECT_EQ(event.listenerCount(), 2u) << "the dead owners' entries were dropped, the plain one kept";
}

TEST_F(GuardedListenerTest, InactiveOwnerIsSkippedAndHeardAgainOnceActive) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they fit a plain function pointer. One function both
        // hides and shows, which keeps each case's two steps symmetrical.
        void (*hide)(Panel&, bool hidden);
    };
    const Case cases[] = {
        {"object inactive", [](Panel& p, bool hidden) { p.gameObject().SetActive(!hidden); }},
        {"parent inactive", [](Panel& p, bool hidden) { p.gameObject().parent()->SetActive(!hidden); }},
        {"component disabled", [](Panel& p, bool hidden) { p.SetEnabled(!hidden); }},
    };
    for (const Case& c : cases) {
        log.clear();
        // Each panel gets a holder of its own, so the parent case can switch that off and leave
        // the canvas active.
        Panel* panel = MakePanel("Panel", Element(canvas, "Holder", {0, 0}, {10, 10}));
        UiEvent<const std::string&> event;
        event.AddListener(panel, &Panel::OnValue);
        c.hide(*panel, true);
        // This call has to be lost, not kept for later: once the panel is back, the log holds
        // nothing but the next value.
        event.Invoke("hidden");
        c.hide(*panel, false);
        event.Invoke("shown");
        EXPECT_EQ(log, (std::vector<std::string>{"Panel:shown"})) << c.name;
    }
}

TEST_F(GuardedListenerTest, ListenerThatDestroysItsOwnPanelDuringTheClick) {
    // The panel's own close button: the click destroys the button with the panel.
    Panel* panel = MakePanel("Dialog");
    Panel* other = MakePanel("Other");
    Button* close = ButtonElement(&panel->gameObject(), "CloseBtn");
    // The button's own listener has already been added by ButtonElement and logs "CloseBtn" first.
    // This one then destroys panel and button while the event is still going through its
    // listeners. The next entry has the same, now dead, owner and is skipped, yet the one for
    // Other must still run.
    close->onClick.AddListener(panel, &Panel::OnCloseAtOnce);
    close->onClick.AddListener(panel, &Panel::OnClose);
    close->onClick.AddListener(other, &Panel::OnClose);
    Click(Center(close->gameObject()));
    EXPECT_EQ(log, (std::vector<std::string>{"CloseBtn", "Dialog:destroyed", "Other:close"}));
    EXPECT_EQ(canvas->Find("Dialog"), nullptr);
    // Memory of destroyed objects goes with the end of a frame, so one more frame is run after the
    // click.
    Frame();
}

TEST_F(GuardedListenerTest, CopiedEventCallsTheOriginalOwner) {
    // A row template's button copied with its handler list.
    Panel* panel = MakePanel("List");
    UiEvent<> original;
    original.AddListener(panel, &Panel::OnStart);
    // The copy's entry is bound to the same panel, not to whoever holds the copy. Destroying the
    // panel therefore silences both events, and the single log line comes from the invoke before
    // that.
    const UiEvent<> copy = original;
    copy.Invoke();
    engine.scene().DestroyImmediate(&panel->gameObject());
    copy.Invoke();
    original.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"List:start"}));
}

TEST_F(GuardedListenerTest, GuardedFunctionDoesNothingOnceTheOwnerIsGone) {
    Panel* panel = MakePanel("Panel");
    std::function<void(const std::string&)> onValue = Guarded(panel, &Panel::OnValue);
    std::function<void()> onClose = Guarded(panel, &Panel::OnClose);
    onValue("a");
    onClose();
    panel->gameObject().SetActive(false);
    onValue("while hidden");
    panel->gameObject().SetActive(true);
    engine.scene().DestroyImmediate(&panel->gameObject());
    Frame();  // the panel's memory is gone after the frame
    onValue("after destroy");
    onClose();
    // A null owner still gives something that can be called, and the call does nothing.
    Guarded(static_cast<Panel*>(nullptr), &Panel::OnStart)();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:a", "Panel:close"}));
}

}  // namespace
}  // namespace engine::test
