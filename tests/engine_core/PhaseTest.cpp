/*
 * Checks which per-frame calls a component type is registered for and the order in which a scene
 * makes them. Small component types override the calls with different access levels and through
 * base classes, and each override adds an entry to a journal owned by the test. A test runs whole
 * frames and compares the journal with the expected list. The overrides use the journal pointer
 * without a check, so it must be set before the first frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

using engine::Component;

namespace {

// Components that override their per-frame calls in every way a game writes them.
class Quiet : public Component {
public:
    ENGINE_COMPONENT(Quiet)
};

class ProtectedUpdate : public Component {
public:
    ENGINE_COMPONENT(ProtectedUpdate)
    std::vector<std::string_view>* journal = nullptr;

protected:
    void Update() override { journal->push_back("ProtectedUpdate:Update"); }
};

class PublicLate : public Component {
public:
    ENGINE_COMPONENT(PublicLate)
    std::vector<std::string_view>* journal = nullptr;
    void LateUpdate() override { journal->push_back("PublicLate:LateUpdate"); }
};

class PrivateFixedAndGui : public Component {
public:
    ENGINE_COMPONENT(PrivateFixedAndGui)
    std::vector<std::string_view>* journal = nullptr;

private:
    void FixedUpdate() override { journal->push_back("PrivateFixedAndGui:FixedUpdate"); }
    void OnGUI() override { journal->push_back("PrivateFixedAndGui:OnGUI"); }
};

// Overrides through its base only.
class InheritsUpdate : public ProtectedUpdate {
public:
    // Only the name differs from the base. The inherited Update still writes
    // "ProtectedUpdate:Update", which is why that entry appears twice in the scene test.
    std::string_view TypeName() const override { return "InheritsUpdate"; }
};

// A base with no override and a leaf that adds one.
class Middle : public Component {};
class Leaf : public Middle {
public:
    ENGINE_COMPONENT(Leaf)
    std::vector<std::string_view>* journal = nullptr;

protected:
    void Update() override { journal->push_back("Leaf:Update"); }
};

TEST(Phases, EachTypeGetsExactlyTheCallsItOverrides) {
    using P = Component::Phase;
    EXPECT_EQ(Component::PhasesOf<Quiet>(), 0);
    EXPECT_EQ(Component::PhasesOf<ProtectedUpdate>(), P::kUpdate);
    EXPECT_EQ(Component::PhasesOf<PublicLate>(), P::kLateUpdate);
    // Private overrides count like public ones, and several overrides combine as bits in one mask.
    EXPECT_EQ(Component::PhasesOf<PrivateFixedAndGui>(), P::kFixedUpdate | P::kGui);
    EXPECT_EQ(Component::PhasesOf<InheritsUpdate>(), P::kUpdate);
    EXPECT_EQ(Component::PhasesOf<Leaf>(), P::kUpdate);
}

TEST(Phases, TheSceneCallsOverridesHoweverTheComponentWasMade) {
    std::vector<std::string_view> journal;
    engine::Engine engine;
    // The fixed step is as long as the frame run below, which is expected to hold one FixedUpdate.
    engine.SetFixedDeltaTime(1.0f / 60.0f);
    engine::Object* o = engine.scene().CreateObject("A");
    o->AddComponent<Quiet>();
    o->AddComponent<ProtectedUpdate>()->journal = &journal;
    o->AddComponent<PublicLate>()->journal = &journal;
    o->AddComponent<PrivateFixedAndGui>()->journal = &journal;
    o->AddComponent<InheritsUpdate>()->journal = &journal;
    o->AddComponent<Leaf>()->journal = &journal;
    // Made without Make (the content loader's old way): it gets every call.
    auto plain = std::make_unique<Leaf>();
    plain->journal = &journal;
    // Leaf overrides nothing but Update, so a set kGui bit shows that this object did not get the
    // narrow mask of PhasesOf<Leaf>.
    EXPECT_TRUE(plain->HasPhase(Component::kGui));
    o->Attach(std::move(plain));

    engine.RunFrame(1.0 / 60.0);
    // Entries are grouped by phase first: fixed update, update, late update, GUI. Within Update
    // they follow the order of adding: ProtectedUpdate, InheritsUpdate, the added Leaf, the
    // attached Leaf. The calls the attached Leaf gets without overriding them leave no entry.
    EXPECT_EQ(journal, (std::vector<std::string_view>{"PrivateFixedAndGui:FixedUpdate", "ProtectedUpdate:Update",
                                                      "ProtectedUpdate:Update", "Leaf:Update", "Leaf:Update",
                                                      "PublicLate:LateUpdate", "PrivateFixedAndGui:OnGUI"}));
}

// Writes its update and late update; on its update it may switch other components off and on.
class Switching : public Component {
public:
    ENGINE_COMPONENT(Switching)
    std::vector<std::string>* journal = nullptr;
    std::vector<Component*> switchOff;
    std::vector<Component*> switchOn;

    void Update() override {
        journal->push_back(gameObject().name() + ":Update");
        // Switching off comes before switching on, so a component in both lists would end up
        // enabled. Clearing the lists makes the switch happen once and not again in the next
        // frame.
        for (Component* c : switchOff) c->SetEnabled(false);
        for (Component* c : switchOn) c->SetEnabled(true);
        switchOff.clear();
        switchOn.clear();
    }
    void LateUpdate() override { journal->push_back(gameObject().name() + ":LateUpdate"); }
};

// Each call goes to its components in the order they last became live: switched off during a pass,
// one is skipped at once; switched on during it, it waits for the next pass.
TEST(Phases, CallsFollowTheOrderComponentsBecameLive) {
    engine::Engine engine;
    std::vector<std::string> journal;
    std::vector<Switching*> c;
    for (const char* name : {"A", "B", "C", "D"}) {
        Switching* s = engine.scene().CreateObject(name)->AddComponent<Switching>();
        s->journal = &journal;
        c.push_back(s);
    }
    // Returns a copy of the journal, so clearing it for the next frame does not touch a result
    // already handed out.
    const auto frame = [&] {
        journal.clear();
        engine.RunFrame(1.0 / 60.0);
        return journal;
    };
    using Journal = std::vector<std::string>;
    EXPECT_EQ(frame(), (Journal{"A:Update", "B:Update", "C:Update", "D:Update", "A:LateUpdate", "B:LateUpdate",
                                "C:LateUpdate", "D:LateUpdate"}));

    // Going off and on again puts B behind D, in the update pass and in the late update pass
    // alike.
    c[1]->SetEnabled(false);
    c[1]->SetEnabled(true);
    EXPECT_EQ(frame(), (Journal{"A:Update", "C:Update", "D:Update", "B:Update", "A:LateUpdate", "C:LateUpdate",
                                "D:LateUpdate", "B:LateUpdate"}));

    // The live order is now A, C, B. During its update A switches C off, so C is skipped in the
    // same pass, and switches D on, which is too late for this update pass but in time for the
    // late update.
    c[3]->SetEnabled(false);
    c[0]->switchOff = {c[2]};
    c[0]->switchOn = {c[3]};
    EXPECT_EQ(frame(), (Journal{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate", "D:LateUpdate"}));
    // With A's lists cleared nothing switches any more, and D takes its place at the end of both
    // passes. C stays off, which leaves three live components.
    EXPECT_EQ(frame(), (Journal{"A:Update", "B:Update", "D:Update", "A:LateUpdate", "B:LateUpdate", "D:LateUpdate"}));
    EXPECT_EQ(engine.scene().liveComponentCount(), 3u);
}

}  // namespace
