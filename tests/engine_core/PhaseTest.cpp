#include <gtest/gtest.h>

#include <memory>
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
    EXPECT_EQ(Component::PhasesOf<PrivateFixedAndGui>(), P::kFixedUpdate | P::kGui);
    EXPECT_EQ(Component::PhasesOf<InheritsUpdate>(), P::kUpdate);
    EXPECT_EQ(Component::PhasesOf<Leaf>(), P::kUpdate);
}

TEST(Phases, TheSceneCallsOverridesHoweverTheComponentWasMade) {
    std::vector<std::string_view> journal;
    engine::Engine engine;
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
    EXPECT_TRUE(plain->HasPhase(Component::kGui));
    o->Attach(std::move(plain));

    engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(journal, (std::vector<std::string_view>{"PrivateFixedAndGui:FixedUpdate", "ProtectedUpdate:Update",
                                                      "ProtectedUpdate:Update", "Leaf:Update", "Leaf:Update",
                                                      "PublicLate:LateUpdate", "PrivateFixedAndGui:OnGUI"}));
}

}  // namespace
