#include <gtest/gtest.h>

#include "frame/MonoSingleton.h"
#include "frame/Singleton.h"

namespace {

// Counts its hooks across instances: a duplicate must never add to them.
template <SingletonRule Rule>
struct Counted : MonoSingleton<Counted<Rule>, Rule> {
    ENGINE_COMPONENT(Counted)
    static inline int created = 0;
    static inline int removed = 0;
    void OnSingletonCreated() override { ++created; }
    void OnSingletonDestroyed() override { ++removed; }
};
using Service = Counted<SingletonRule::FirstStays>;
using Root = Counted<SingletonRule::NewestReplaces>;

struct MonoSingletonTest : ::testing::Test {
    engine::Engine engine;
    void SetUp() override {
        Service::created = Service::removed = 0;
        Root::created = Root::removed = 0;
    }
};

TEST_F(MonoSingletonTest, InstanceCreatesOnFirstUseExistingNeverCreates) {
    EXPECT_EQ(Service::Existing(), nullptr);
    EXPECT_EQ(engine.scene().rootCount(), 0u) << "a lookup made nothing";
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().name(), "Counted");
    EXPECT_TRUE(s->gameObject().survivesSceneLoad());
    EXPECT_EQ(Service::Instance(), s);
    EXPECT_EQ(Service::Existing(), s);
    EXPECT_EQ(Service::created, 1);
    engine.scene().DestroyImmediate(&s->gameObject());
    EXPECT_EQ(Service::removed, 1);
    EXPECT_EQ(Service::Existing(), nullptr);
}

TEST_F(MonoSingletonTest, DuplicateRemovesItselfAndItsHooksNeverRun) {
    Service* first = Service::Instance();
    engine::Object* other = engine.scene().CreateObject("Placed");
    Service* dup = other->AddComponent<Service>();
    EXPECT_TRUE(dup->destroyed());
    EXPECT_EQ(other->GetComponent<Service>(), nullptr);
    EXPECT_EQ(other->name(), "Placed") << "the duplicate's object keeps its name and stays";
    EXPECT_FALSE(other->survivesSceneLoad());
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_FALSE(first->destroyed());
    EXPECT_EQ(Service::created, 1);
    EXPECT_EQ(Service::removed, 0) << "the duplicate's removal is not the service's destruction";
}

TEST_F(MonoSingletonTest, NewestReplacesDestroysTheOlderObjectAtOnce) {
    Root* old = Root::Instance();
    engine::Object* oldObject = engine.scene().CreateObject("Child", &old->gameObject());
    engine::Handle<engine::Object> oldChild = oldObject->handle();
    engine::Object* placed = engine.scene().CreateObject("Placed");
    Root* newer = placed->AddComponent<Root>();
    EXPECT_FALSE(oldChild) << "the old root went at once, with what it held";
    EXPECT_EQ(Root::Existing(), newer);
    EXPECT_EQ(placed->name(), "Counted");
    EXPECT_TRUE(placed->survivesSceneLoad());
    EXPECT_EQ(Root::created, 2);
    EXPECT_EQ(Root::removed, 1);
}

TEST(MonoSingletonEngines, NewEngineGetsNewInstance) {
    {
        engine::Engine engine;
        Service::Instance();
    }
    engine::Engine engine;
    EXPECT_EQ(Service::Existing(), nullptr);
    EXPECT_EQ(engine.scene().rootCount(), 0u);
    Service::Instance();
    EXPECT_EQ(engine.scene().rootCount(), 1u);
}

struct Plain : Singleton<Plain> {
    int value = 7;
};

TEST(SingletonTest, OneInstanceForTheRun) {
    Plain& a = Plain::Instance();
    a.value = 9;
    EXPECT_EQ(Plain::Instance().value, 9);
    EXPECT_EQ(&Plain::Instance(), &a);
}

}  // namespace
