/*
 * Plays particle bursts in a small engine world and inspects them both through the live count and
 * through the draw list built from the render world. The fixture keeps the effect hidden while a
 * test sets it up; showing it starts the burst, frames advance it, and Build collects what would
 * be drawn. Time is counted in frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/ParticleBurst.h"
#include "engine/scene3d/RenderWorld.h"
#include "engine/scene3d/Scene3dDrawList.h"

using engine::Object;
using engine::ParticleBurst;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct BurstWorld {
    engine::Engine engine;
    Object* effect = nullptr;
    ParticleBurst* burst = nullptr;

    BurstWorld() {
        engine::InstallScene3d(engine);
        // A wide view from far back: every particle of these tests is in it.
        Object* eye = engine.scene().CreateObject("Camera");
        eye->transform().SetPosition({0, 0, -100});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView = 90.0f;
        effect = engine.scene().CreateObject("fx");
        // Hidden before the component is added, so that no burst starts until the test has changed
        // its settings and shows the effect.
        effect->SetActive(false);
        burst = effect->AddComponent<ParticleBurst>();
        burst->count = 6;
        burst->lifetime = {0.5f, 0.5f};
        burst->speed = {2.0f, 2.0f};
        // Gravity and spin are zeroed here so that a test sees just the motion it asks for.
        burst->gravity = {0, 0, 0};
        burst->spin = {0, 0};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    engine::Scene3dDrawList Build() {
        engine::Scene3dDrawList list;
        list.Build(engine.GetSystem<engine::RenderWorld>(), 1.0f);
        return list;
    }
    // The fourth column of the world matrix holds the translation.
    static glm::vec3 Where(const engine::DrawItem& item) { return glm::vec3(item.world[3]); }
};

TEST(ParticleBurst, ShowingTheEffectThrowsItsParticlesWhichLiveTheirLifetimeAndAreDrawnMeanwhile) {
    BurstWorld w;
    w.Frames(1);
    EXPECT_EQ(w.Build().items.size(), 0u);  // hidden: nothing thrown
    w.effect->SetActive(true);
    // The particles exist as soon as the effect is shown, before another frame runs.
    EXPECT_EQ(w.burst->liveCount(), 6u);
    w.Frames(27);  // 0.45 s
    const engine::Scene3dDrawList list = w.Build();
    ASSERT_EQ(list.items.size(), 6u);
    EXPECT_EQ(list.items[0].mesh, engine::PrimitiveMesh::Sphere);
    ASSERT_NE(list.items[0].material, nullptr);  // the white stand-in
    // 31 frames in all are 0.517 s, beyond the lifetime of 0.5 s.
    w.Frames(4);  // past 0.5 s
    EXPECT_EQ(w.burst->liveCount(), 0u);
    EXPECT_EQ(w.Build().items.size(), 0u);

    // Shown again: a new burst; hidden: gone at once.
    w.effect->SetActive(false);
    w.effect->SetActive(true);
    EXPECT_EQ(w.burst->liveCount(), 6u);
    w.effect->SetActive(false);
    EXPECT_EQ(w.burst->liveCount(), 0u);
    EXPECT_EQ(w.Build().items.size(), 0u);
}

TEST(ParticleBurst, ParticlesFlyInsideTheConeFromTheObjectAndFall) {
    BurstWorld w;
    // Deliberately not of unit length: the distance checked below comes from speed alone, 2 * 0.25
    // = 0.5, and would double if the direction's length counted.
    w.burst->direction = {2, 0, 0};
    w.burst->spread = 10.0f;
    w.burst->count = 40;
    w.effect->transform().SetPosition({0, 0, 10});
    w.effect->SetActive(true);
    w.Frames(15);  // 0.25 s at 2 units per second
    for (const engine::DrawItem& item : w.Build().items) {
        const glm::vec3 flown = BurstWorld::Where(item) - glm::vec3(0, 0, 10);
        EXPECT_NEAR(glm::length(flown), 0.5f, 0.02f);
        // x over length is the cosine of the angle to the direction, and a larger cosine means a
        // smaller angle; half a degree is left for rounding.
        EXPECT_GT(flown.x / glm::length(flown), std::cos(glm::radians(10.5f)));
    }

    // They follow the object, and gravity pulls them down: half g t squared.
    BurstWorld fall;
    fall.burst->speed = {0, 0};
    fall.burst->gravity = {0, -10, 0};
    fall.effect->SetActive(true);
    // Moved after the burst was thrown, so x = 3 shows that particles already in flight go along
    // with their object.
    fall.effect->transform().SetPosition({3, 0, 0});
    fall.Frames(18);  // 0.3 s
    for (const engine::DrawItem& item : fall.Build().items) {
        EXPECT_NEAR(BurstWorld::Where(item).x, 3.0f, 1e-4f);
        // The exact fall is 0.45. Adding up 18 frames with the speed updated first gives 10 * 171
        // / 3600 = 0.475, which the tolerance still admits.
        EXPECT_NEAR(BurstWorld::Where(item).y, -0.5f * 10.0f * 0.09f, 0.03f);
    }
}

TEST(ParticleBurst, SizeShapeAndTintBlendFromStartToEndOverALife) {
    BurstWorld w;
    w.burst->count = 1;
    w.burst->lifetime = {1.0f, 1.0f};
    w.burst->speed = {0, 0};
    w.burst->startSize = {2.0f, 2.0f};
    w.burst->endSize = 0.5f;
    w.burst->shape = {1.0f, 0.1f, 1.0f};  // a flat coin
    w.burst->startColor = {1, 1, 0, 1};
    w.burst->endColor = {1, 0, 0, 0};
    auto gold = std::make_shared<engine::Material>();
    w.burst->material = gold;
    w.effect->SetActive(true);
    // 30 frames are 0.5 s of a life of 1 s, so each blend stands at its midpoint.
    w.Frames(30);  // half a life
    const engine::Scene3dDrawList list = w.Build();
    ASSERT_EQ(list.items.size(), 1u);
    const engine::DrawItem& item = list.items[0];
    EXPECT_EQ(item.material, gold);
    // endSize is a factor on the start size: halfway between 1 and 0.5 is 0.75, so 2 becomes 1.5.
    // The length of a matrix column is the scale along that axis, whatever the rotation.
    EXPECT_NEAR(glm::length(glm::vec3(item.world[0])), 2.0f * 0.75f, 1e-3f);
    // The shape's 0.1 flattens y to 2 * 0.1 = 0.2 before the same blend.
    EXPECT_NEAR(glm::length(glm::vec3(item.world[1])), 0.2f * 0.75f, 1e-3f);
    EXPECT_NEAR(item.tint.g, 0.5f, 1e-3f);
    EXPECT_NEAR(item.tint.a, 0.5f, 1e-3f);
}

TEST(ParticleBurst, ADelayedBurstWaitsAndEachBurstOfOneSeedRepeats) {
    auto positions = [](int seed) {
        BurstWorld w;
        w.burst->seed = seed;
        w.burst->delay = 0.2f;
        // Directions spread over the whole sphere, which makes bursts of different seeds easy to
        // tell apart.
        w.burst->spread = 180.0f;
        w.effect->SetActive(true);
        EXPECT_EQ(w.burst->liveCount(), 0u);
        // The delay of 0.2 s is 12 frames, so the burst has begun by the 13th.
        w.Frames(13);
        EXPECT_EQ(w.burst->liveCount(), 6u);
        // Lets the particles travel away from their common origin while staying well within their
        // 0.5 s of life.
        w.Frames(6);
        std::vector<glm::vec3> out;
        for (const engine::DrawItem& item : w.Build().items) out.push_back(BurstWorld::Where(item));
        return out;
    };
    // Compared exactly, without tolerance: one seed must repeat to the last bit.
    EXPECT_EQ(positions(3), positions(3));
    EXPECT_NE(positions(3), positions(4));
}

}  // namespace
