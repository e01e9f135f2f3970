/*
 * Checks how a system is found without naming an engine: the lookup asks the innermost living
 * engine and no other. Engines nest by scope, so building one makes it current and destroying it
 * brings the one around it back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace {

class Service : public engine::FrameSystem {};
class LocalService : public Service {};
class Other : public engine::FrameSystem {};

TEST(CurrentSystem, FindsTheInnermostEnginesSystemByTypeOrInterfaceAndNoneOtherwise) {
    EXPECT_EQ(engine::Current<Service>(), nullptr) << "no engine";
    engine::Engine outer;
    Service& outerService = outer.AddSystem<Service>();
    EXPECT_EQ(engine::Current<Service>(), &outerService);
    EXPECT_EQ(engine::Current<Other>(), nullptr) << "an engine without that system";
    {
        engine::Engine inner;
        // Null, although outer does have a Service: the lookup does not fall back to it.
        EXPECT_EQ(engine::Current<Service>(), nullptr) << "the inner engine never sees the outer one's systems";
        // Added under its base type, so that both the base and the own type can be looked up
        // below.
        LocalService& local = inner.AddSystemAs<Service>(std::make_unique<LocalService>());
        EXPECT_EQ(engine::Current<Service>(), &local) << "found by the interface it was added as";
        EXPECT_EQ(engine::Current<LocalService>(), &local) << "and by its own type";
    }
    EXPECT_EQ(engine::Current<Service>(), &outerService) << "the outer engine is current again";
}

}  // namespace
