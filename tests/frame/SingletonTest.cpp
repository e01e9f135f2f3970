#include <gtest/gtest.h>

#include "frame/MonoSingleton.h"
#include "frame/Singleton.h"

namespace {

struct Service : MonoSingleton<Service> {
    ENGINE_COMPONENT(Service)
    int created = 0;
    void OnCreate() override {
        MonoSingleton<Service>::OnCreate();
        if (IsDuplicate()) return;
        ++created;
    }
};

TEST(MonoSingletonTest, InstanceCreatesObjectNamedAfterTypeThatSurvivesLoads) {
    engine::Engine engine;
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().name(), "Service");
    EXPECT_TRUE(s->gameObject().survivesSceneLoad());
    EXPECT_EQ(Service::Instance(), s);
    EXPECT_EQ(s->created, 1);
}

TEST(MonoSingletonTest, DuplicateRemovesItselfAtCreationAndObjectStays) {
    engine::Engine engine;
    Service* first = Service::Instance();
    engine::Object* other = engine.scene().CreateObject("Placed");
    Service* dup = other->AddComponent<Service>();
    EXPECT_TRUE(dup->destroyed());
    EXPECT_EQ(other->GetComponent<Service>(), nullptr);
    EXPECT_EQ(other->name(), "Placed") << "the duplicate's object keeps its name and stays";
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(first->created, 1);
}

TEST(MonoSingletonTest, NewEngineGetsNewInstance) {
    {
        engine::Engine engine;
        Service::Instance();
    }
    engine::Engine engine;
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
