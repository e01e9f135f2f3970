/*
 * Writes down which callbacks a component gets, and in what order, as it is added, switched off
 * and on, and destroyed. Recorders append to a journal that is cleared before each step, so a
 * comparison covers that step alone. Awake comes when a component is attached or its tree is
 * woken, OnEnable whenever it becomes active, and Start once, in the first frame it is active for.
 * The last test counts fixed steps over uneven frames instead.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"

using engine::Engine;
using engine::Object;
using enginetest::Recorder;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Step {
    const char* action;
    std::vector<std::string> expected;
};

// One object with one recorder; each action is followed by the callbacks it must cause, in order.
TEST(Lifecycle, OrderOfCallbacksAsTable) {
    std::vector<std::string> journal;
    Engine engine;
    // The fixed step is as long as a frame, so the table can expect exactly one FixedUpdate in
    // every active frame.
    engine.SetFixedDeltaTime(1.0f / 60.0f);
    Object* obj = engine.scene().CreateObject("A");
    // Filled by the "add" step, which must therefore come before "disable" and "enable" in the
    // table.
    Recorder* rec = nullptr;

    const std::vector<Step> steps = {
        {"add", {"A:Awake", "A:OnEnable"}},
        {"frame", {"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        {"frame", {"A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        {"deactivate", {"A:OnDisable"}},
        {"frame", {}},
        {"activate", {"A:OnEnable"}},
        {"frame", {"A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        {"disable", {"A:OnDisable"}},
        {"enable", {"A:OnEnable"}},
        {"destroy", {}},
        {"frame", {"A:FixedUpdate", "A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}},
        {"frame", {}},
    };
    for (const Step& step : steps) {
        // Without this, callbacks of earlier steps would count towards the current one.
        journal.clear();
        const std::string a = step.action;
        if (a == "add") rec = obj->AddComponent<Recorder>(journal, "A");
        if (a == "frame") engine.RunFrame(kFrame);
        if (a == "deactivate") obj->SetActive(false);
        if (a == "activate") obj->SetActive(true);
        if (a == "disable") rec->SetEnabled(false);
        if (a == "enable") rec->SetEnabled(true);
        // Deferred, so the step itself causes no callback. The next frame still updates the object
        // in full and ends with OnDisable and OnDestroy.
        if (a == "destroy") engine.scene().Destroy(obj);
        EXPECT_EQ(journal, step.expected) << "after " << a;
    }
}

TEST(Lifecycle, ComponentOnInactiveObjectIsCreatedButNotEnabledUntilActivated) {
    std::vector<std::string> journal;
    Engine engine;
    Object* parent = engine.scene().CreateObject("P");
    Object* child = engine.scene().CreateObject("C", parent);
    // Has to come before the component is added, so that it is attached while its object is
    // inactive through the parent.
    parent->SetActive(false);
    child->AddComponent<Recorder>(journal, "C");
    EXPECT_EQ(journal, (std::vector<std::string>{"C:Awake"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is still on; what makes it inactive is the parent's.
    EXPECT_TRUE(child->activeSelf());

    engine.RunFrame(kFrame);
    EXPECT_EQ(journal.size(), 1u) << "no Start or Update while inactive";

    journal.clear();
    // Awake already ran at attachment and is not repeated.
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"C:OnEnable"}));
    journal.clear();
    engine.RunFrame(kFrame);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "C:Start") << "first activation runs once, before the first update";
}

// A panel whose OnEnable shows an inactive child of its own freshly built tree (a start screen
// showing its hub): the child's components are woken at once, so they are live when SetActive
// returns and can start requests and routines there, as they could in a tree built long before.
class ShowsChild : public engine::Component {
public:
    ENGINE_COMPONENT(ShowsChild)
    explicit ShowsChild(bool& childLive) : childLive_(childLive) {}

protected:
    void OnEnable() override {
        // Expects a first child with at least one component; the test builds Hub that way before
        // it wakes the tree.
        Object* child = gameObject().child(0);
        child->SetActive(true);
        // Read right after SetActive returns, because later the walk over the tree would have
        // woken the child in any case.
        childLive_ = child->components().front()->isActiveAndEnabled();
    }

private:
    // Refers to a variable of the test, which is declared before the engine and so outlives this
    // component.
    bool& childLive_;
};

TEST(Lifecycle, ActivatingAnInactiveObjectOfATreeBeingWokenWakesItAtOnce) {
    std::vector<std::string> journal;
    bool childLive = false;
    Engine engine;
    Object* panel = engine.scene().CreateObject("Panel");
    Object* hub = engine.scene().CreateObject("Hub", panel);
    hub->SetActive(false);
    // Attached as the content loader does: components first, the whole tree woken afterwards.
    panel->Attach(std::make_unique<ShowsChild>(childLive), /*runAwake=*/false);
    hub->Attach(std::make_unique<Recorder>(journal, "Hub"), /*runAwake=*/false);
    // The walk reaches Panel first, whose OnEnable wakes Hub early. When the walk then comes to
    // Hub, it has to notice that and leave it out.
    engine.scene().AwakeTree(*panel);
    EXPECT_TRUE(childLive);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hub:Awake", "Hub:OnEnable"})) << "woken once, not again by the tree";
}

TEST(Lifecycle, StartRunsOnceEvenAfterReactivation) {
    std::vector<std::string> journal;
    Engine engine;
    Object* obj = engine.scene().CreateObject("A");
    obj->AddComponent<Recorder>(journal, "A");
    engine.RunFrame(kFrame);
    // Off and on again between two frames causes a second OnEnable, which must not count as a new
    // start.
    obj->SetActive(false);
    obj->SetActive(true);
    engine.RunFrame(kFrame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:Start"), 1);
}

TEST(Lifecycle, DeactivatingParentDisablesChildrenParentFirst) {
    std::vector<std::string> journal;
    Engine engine;
    Object* p = engine.scene().CreateObject("P");
    Object* c = engine.scene().CreateObject("C", p);
    p->AddComponent<Recorder>(journal, "P");
    c->AddComponent<Recorder>(journal, "C");
    journal.clear();
    p->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"P:OnDisable", "C:OnDisable"}));
    journal.clear();
    // The child is already inactive through its parent, so this changes its own flag and causes no
    // callback.
    c->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"P:OnEnable"})) << "child stays off: its own flag is off";
}

TEST(Lifecycle, FixedStepCountFollowsAccumulatorOverUnevenFrames) {
    Engine engine;  // default fixed step 0.02 s
    int fixed = 0;
    struct Counter : engine::Component {
        ENGINE_COMPONENT(Counter)
        explicit Counter(int& n) : n_(n) {}
        // Counts steps, not frames: one RunFrame may call this several times or not at all.
        void FixedUpdate() override { ++n_; }
        int& n_;
    };
    engine.scene().CreateObject("A")->AddComponent<Counter>(fixed);
    // 0.01 + 0.03 + 0.005 + 0.015 + 0.1 = 0.16 s -> 8 steps of 0.02 s in all.
    const std::vector<std::pair<double, int>> frames = {{0.01, 0}, {0.03, 2}, {0.005, 2}, {0.015, 3}, {0.1, 8}};
    // The totals add up over the frames. After 0.01 no step is due; 0.03 more makes 0.04, which is
    // 2 steps with nothing left. Then 0.005 waits until 0.015 completes the third step, and 0.1
    // brings 5 more, 8 in all.
    for (auto [dt, total] : frames) {
        engine.RunFrame(dt);
        EXPECT_EQ(fixed, total) << "after a frame of " << dt;
    }
}

}  // namespace
