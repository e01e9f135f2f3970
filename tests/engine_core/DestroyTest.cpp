/*
 * Pins down how objects and components leave a scene, and how scene loads, path lookup and
 * transforms behave. Destroy leaves its target in place until RunFrame ends, while
 * DestroyImmediate takes it out of the tree and empties its handles at once. Handles therefore
 * show which of the two has happened. Recorders write their callbacks into a journal, which is
 * cleared after the set-up wherever a test compares it as a whole.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"

using engine::Engine;
using engine::Handle;
using engine::Object;
using enginetest::Recorder;

namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(Destroy, DeferredDestroyKeepsObjectUntilEndOfFrame) {
    Engine engine;
    Object* obj = engine.scene().CreateObject("A");
    Handle<Object> h = obj->handle();
    engine.scene().Destroy(obj);
    EXPECT_TRUE(h) << "still there until the frame ends";
    EXPECT_EQ(engine.scene().Find("A"), obj);
    engine.RunFrame(kFrame);
    EXPECT_FALSE(h);
    EXPECT_EQ(engine.scene().Find("A"), nullptr);
}

TEST(Destroy, ImmediateDestroyTakesChildrenAndComponentsAtOnce) {
    // Declared before the engine, so it is destroyed after it and still exists while the engine's
    // recorders are torn down.
    std::vector<std::string> journal;
    Engine engine;
    Object* p = engine.scene().CreateObject("P");
    Object* c = engine.scene().CreateObject("C", p);
    Recorder* rc = c->AddComponent<Recorder>(journal, "C");
    p->AddComponent<Recorder>(journal, "P");
    Handle<Object> hc = c->handle();
    Handle<Recorder> hrc = rc->handleAs<Recorder>();
    // Drops what the recorders wrote when they were added, so the comparison below starts with the
    // destruction.
    journal.clear();
    engine.scene().DestroyImmediate(p);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hrc);
    EXPECT_EQ(engine.scene().rootCount(), 0u);
    // The whole tree is disabled before the first OnDestroy, parent before child in both rounds.
    // An OnDisable can thus still rely on objects that are about to go.
    EXPECT_EQ(journal, (std::vector<std::string>{"P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
    engine.RunFrame(kFrame);  // frees the memory; nothing may touch it
}

TEST(Destroy, ComponentAloneLeavesObject) {
    std::vector<std::string> journal;
    Engine engine;
    Object* obj = engine.scene().CreateObject("A");
    Recorder* r = obj->AddComponent<Recorder>(journal, "A");
    Handle<engine::Component> h = r->handle();
    // Takes the component alone; it obeys the same rule as an object and stays until the frame
    // ends.
    engine.scene().Destroy(r);
    EXPECT_TRUE(h);
    engine.RunFrame(kFrame);
    EXPECT_FALSE(h);
    EXPECT_EQ(obj->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(obj->handle());
}

// A component that destroys its own object at once from inside Update, then touches itself.
struct SelfDestroyer : engine::Component {
    ENGINE_COMPONENT(SelfDestroyer)
    int afterDestroy = 0;
    void Update() override {
        // The object leaves the tree here, but its memory has to last until this callback has
        // returned, because the engine is still inside a method of one of its components.
        scene().DestroyImmediate(&gameObject());
        afterDestroy = static_cast<int>(gameObject().name().size());  // memory must still be valid
    }
};

TEST(Destroy, DestroyImmediateFromOwnUpdateIsSafe) {
    std::vector<std::string> journal;
    Engine engine;
    Object* obj = engine.scene().CreateObject("Self");
    obj->AddComponent<SelfDestroyer>();
    Object* other = engine.scene().CreateObject("Other");
    other->AddComponent<Recorder>(journal, "O");
    engine.RunFrame(kFrame);
    // The second frame shows that nothing of the removed object is updated again once its memory
    // has been released.
    engine.RunFrame(kFrame);
    EXPECT_EQ(engine.scene().Find("Self"), nullptr);
    // One update for each frame, including the one in which Self, created earlier, vanished in the
    // middle of the update round.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "O:Update"), 2) << "the others go on updating";
}

struct Failing : engine::Component {
    ENGINE_COMPONENT(Failing)
    void Update() override { throw std::runtime_error("boom"); }
};

// An exception from a callback stops at the engine: it becomes a log line with the callback, the
// type, the object and the text, and the update round carries on with the next component.
TEST(Destroy, FailingCallbackIsLoggedAndFrameGoesOn) {
    std::vector<std::string> journal;
    Engine engine;
    engine.scene().CreateObject("Bad")->AddComponent<Failing>();
    engine.scene().CreateObject("Good")->AddComponent<Recorder>(journal, "G");
    engine.RunFrame(kFrame);
    EXPECT_TRUE(engine::Log::Contains("Update of Failing on Bad failed: boom"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "G:Update"), 1);
}

// A source that knows one scene, Level, and builds it as a single root, so root counts are easy to
// follow. BuildScene may ignore the name because no other one passes HasScene.
struct TestSource : engine::SceneSource {
    int built = 0;
    bool HasScene(std::string_view name) const override { return name == "Level"; }
    bool BuildScene(engine::Scene& scene, std::string_view) override {
        ++built;
        scene.CreateObject("LevelRoot");
        return true;
    }
};

TEST(SceneLoad, ReplacesRootsExceptSurvivors) {
    Engine engine;
    TestSource source;
    engine.scene().SetSceneSource(&source);
    Object* keep = engine.scene().CreateObject("Keep");
    keep->MarkSurviveSceneLoad();
    // The child carries no mark of its own; it stays because its root does.
    engine.scene().CreateObject("Child", keep);
    Handle<Object> gone = engine.scene().CreateObject("Gone")->handle();

    ASSERT_TRUE(engine.scene().LoadScene("Level"));
    EXPECT_FALSE(gone);
    EXPECT_NE(engine.scene().Find("Keep/Child"), nullptr);
    EXPECT_NE(engine.scene().Find("LevelRoot"), nullptr);

    ASSERT_TRUE(engine.scene().LoadScene("Level"));
    // Keep and LevelRoot. Had the first LevelRoot stayed, there would be 3.
    EXPECT_EQ(engine.scene().rootCount(), 2u) << "the old level root is replaced, not stacked";
    EXPECT_FALSE(engine.scene().LoadScene("Nope"));
    EXPECT_EQ(engine.scene().rootCount(), 2u) << "an unknown scene changes nothing";
}

TEST(Hierarchy, FindPaths) {
    Engine engine;
    auto& s = engine.scene();
    Object* root = s.CreateObject("UIRoot");
    Object* main = s.CreateObject("MainUI", root);
    Object* panel = s.CreateObject("Panel", main);
    Object* btn0 = s.CreateObject("Btn", panel);
    Object* btn1 = s.CreateObject("Btn", panel);
    Object* deep = s.CreateObject("StartBtn", btn1);
    struct Case {
        const char* path;
        Object* expected;
    };
    const std::vector<Case> cases = {
        {"UIRoot/MainUI/Panel/Btn", btn0},
        {"UIRoot/MainUI/Panel/Btn#1", btn1},
        {"UIRoot/MainUI/Panel/Btn#2", nullptr},
        {"UIRoot/**/StartBtn", deep},
        {"UIRoot/**/Btn#1/StartBtn", deep},
        {"UIRoot/MainUI/Missing", nullptr},
        {"**/Panel", panel},
        {"UIRoot", root},
    };
    for (const Case& c : cases) EXPECT_EQ(s.Find(c.path), c.expected) << c.path;
    // A search from an object starts at its children, so its own name is not part of the path.
    EXPECT_EQ(main->Find("Panel/Btn#1/StartBtn"), deep);
    // The path is made of plain names without #1, so it does not tell siblings of the same name
    // apart.
    EXPECT_EQ(deep->path(), "UIRoot/MainUI/Panel/Btn/StartBtn");
}

TEST(Hierarchy, SetParentKeepsOrResetsWorldPosition) {
    Engine engine;
    auto& s = engine.scene();
    Object* a = s.CreateObject("A");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    Object* b = s.CreateObject("B");
    b->transform().SetLocalPosition({1, 2, 3});
    // With true the world position is kept and the local one is worked out anew from the parent's
    // position and rotation.
    b->SetParent(a, true);
    const glm::vec3 world = b->transform().position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_NEAR(world.z, 3, 1e-4);
    Object* c = s.CreateObject("C");
    c->transform().SetLocalPosition({1, 0, 0});
    // With false the local position is kept and now counts from the parent: (1, 0, 0) turns into
    // (0, 0, -1), and adding (10, 0, 0) gives (10, 0, -1).
    c->SetParent(a, false);
    const glm::vec3 cw = c->transform().position();
    EXPECT_NEAR(cw.x, 10, 1e-4);  // rotated 90 degrees about Y: local +X becomes world -Z
    EXPECT_NEAR(cw.z, -1, 1e-4);
    EXPECT_EQ(a->childCount(), 2u);
    // c is already a child of a, so this would make a its own ancestor and walks up the tree would
    // not end.
    a->SetParent(c);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(TransformEuler, DegreesRoundTrip) {
    const std::vector<glm::vec3> angles = {{0, 0, 0}, {30, 45, 60}, {0, 270, 0}, {350, 10, 180}, {80, 0, 0}};
    for (const glm::vec3& a : angles) {
        const glm::quat q = engine::Transform::FromEulerDegrees(a);
        const glm::quat back = engine::Transform::FromEulerDegrees(engine::Transform::ToEulerDegrees(q));
        // Rotations are compared instead of angles, because different angles can mean the same
        // turn, such as 270 and -90 degrees. A quaternion and its negative are the same rotation
        // too, hence the absolute value; 1 means equal.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5f) << a.x << "," << a.y << "," << a.z;
    }
    engine::Engine engine;
    Object* o = engine.scene().CreateObject("O");
    o->transform().SetLocalEulerAngles({0, 90, 0});
    // Forward is local +Z, which a quarter turn about Y carries to world +X; up lies on the axis
    // and stays.
    EXPECT_NEAR(o->transform().forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(o->transform().up().y, 1.0f, 1e-5f);
}

}  // namespace

namespace {

// On disable, destroys another component (or object) at once, as a timer does with itself.
struct DestroysOnDisable : engine::Component {
    ENGINE_COMPONENT(DestroysOnDisable)
    engine::Handle<engine::Component> victim;
    engine::Handle<engine::Object> victimObject;
    // Both handles are tested because a test may set just one, or the target may be gone already.
    // The component destroys itself last, since it still reads its own members before that.
    void OnDisable() override {
        if (victim) scene().DestroyImmediate(victim.get());
        if (victimObject) scene().DestroyImmediate(victimObject.get());
        scene().DestroyImmediate(this);
    }
};

// The walk over P's children and A's components loses entries of both lists while it is under way.
// An index into a list that shrinks would step over whatever moves up into the gap, here A's
// recorder or C.
TEST(Destroy, DestroyingDuringDeactivationSkipsNobody) {
    std::vector<std::string> journal;
    Engine engine;
    Object* p = engine.scene().CreateObject("P");
    Object* a = engine.scene().CreateObject("A", p);
    Object* b = engine.scene().CreateObject("B", p);
    Object* c = engine.scene().CreateObject("C", p);
    auto* killer = a->AddComponent<DestroysOnDisable>();
    a->AddComponent<Recorder>(journal, "A");
    killer->victimObject = b->handle();
    b->AddComponent<Recorder>(journal, "B");
    c->AddComponent<Recorder>(journal, "C");
    journal.clear();
    p->SetActive(false);
    // The killer is A's first component: B goes before A's recorder is disabled; C is still reached.
    EXPECT_EQ(journal, (std::vector<std::string>{"B:OnDisable", "B:OnDestroy", "A:OnDisable", "C:OnDisable"}));
    // Out of the component list at once, even before the frame has ended.
    EXPECT_EQ(a->GetComponent<DestroysOnDisable>(), nullptr);
    // A and C are left; B went with the killer.
    EXPECT_EQ(p->childCount(), 2u);
    engine.RunFrame(kFrame);
    // The recorder remains, so the end of the frame removed no more than the killer.
    EXPECT_EQ(a->components().size(), 1u);
}

}  // namespace
