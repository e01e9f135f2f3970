// A headless runner-sized frame: 2,000 objects with a tiny per-frame update, 200 moving trigger
// colliders and 300 static ones spread over a 200-unit road (walls and pickups nested as in levels).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/PhysicsSystem.h"
#include "engine/scene3d/Rigidbody.h"

namespace {

using engine::Object;

// A minimal Update(), so that 2,000 of them mostly show the engine's own cost of calling
// components.
class Tick : public engine::Component {
public:
    ENGINE_COMPONENT(Tick)
    float total = 0.0f;

protected:
    void Update() override { total += engine::Time::deltaTime(); }
};

// Runs along the road and starts again at its beginning.
class Runner : public engine::Component {
public:
    ENGINE_COMPONENT(Runner)
    int contacts = 0;

protected:
    void Update() override {
        engine::Transform& t = transform();
        glm::vec3 p = t.localPosition() + glm::vec3(0, 0, 5.0f * engine::Time::deltaTime());
        // Subtracting the length, rather than setting zero, keeps the overshoot: 200.05 becomes
        // 0.05, and the movers keep their spacing. At 5 units a second and 60 frames a second, a
        // lap takes 2,400 frames.
        if (p.z > 200.0f) p.z -= 200.0f;
        t.SetLocalPosition(p);
    }
    void OnTriggerEnter(engine::Component&) override { ++contacts; }
};

// Builds the same objects, positions and scripts whether or not colliders are asked for, so that
// two scenes differ only in their physics components.
struct RunnerScene {
    engine::Engine engine;

    explicit RunnerScene(bool colliders) {
        engine::InstallScene3d(engine);
        engine::Scene& scene = engine.scene();
        engine::Random& random = engine.random();
        Object* level = scene.CreateObject("Level");
        for (int i = 0; i < 2000; ++i) scene.CreateObject("Tick", level)->AddComponent<Tick>();
        // Four roads of 50 units cover the 200-unit course. Each carries 25 walls and 50 pickups,
        // which makes 4 x 75 = 300 static colliders.
        for (int r = 0; r < 4; ++r) {
            Object* road = scene.CreateObject("Road", level);
            road->transform().SetLocalPosition({0, 0, 50.0f * r});
            for (int w = 0; w < 25; ++w) {
                Object* wall = scene.CreateObject("Wall", road);
                wall->transform().SetLocalPosition({0, 0, 2.0f * w});
                // The skip comes after the wall is created and placed, so the variant without
                // colliders keeps the same hierarchy. The pickup loop below does likewise, after
                // its random numbers are drawn, which keeps the random sequence the same in both
                // variants.
                if (!colliders) continue;
                auto* c = wall->AddComponent<engine::BoxCollider>();
                c->size = {12, 3, 0.5f};
                c->isTrigger = true;
            }
            for (int m = 0; m < 50; ++m) {
                Object* money = scene.CreateObject("Money", road);
                money->transform().SetLocalPosition({random.Range(-4.5f, 4.5f), 0, random.Range(0.0f, 50.0f)});
                Object* model = scene.CreateObject("MoneyModel", money);
                model->transform().SetLocalEulerAngles({0, 30, 0});
                // The collider's object sits two levels below the pickup and under a turned
                // parent, so its world position depends on the whole chain of transforms.
                Object* box = scene.CreateObject("Box", model);
                if (!colliders) continue;
                auto* c = box->AddComponent<engine::BoxCollider>();
                c->size = {0.8f, 0.5f, 0.8f};
                c->isTrigger = true;
            }
        }
        for (int i = 0; i < 200; ++i) {
            Object* mover = scene.CreateObject("Mover", level);
            mover->transform().SetLocalPosition({random.Range(-5.0f, 5.0f), 0, random.Range(0.0f, 200.0f)});
            if (colliders) {
                // Only the movers get a Rigidbody; walls and pickups have a collider alone.
                mover->AddComponent<engine::Rigidbody>();
                mover->AddComponent<engine::BoxCollider>()->isTrigger = true;
            }
            mover->AddComponent<Runner>();
        }
        // One simulated second runs before any timing, which keeps the work of the first frames
        // out of the figures.
        for (int i = 0; i < 60; ++i) engine.RunFrame(1.0 / 60.0);
    }
};

void BM_RunnerFrame(benchmark::State& state) {
    RunnerScene s(true);
    for (auto _ : state) s.engine.RunFrame(1.0 / 60.0);
    // Pairs overlapping at the last step: the contact work is real, not an empty sweep.
    state.counters["touching"] = static_cast<double>(s.engine.GetSystem<engine::PhysicsSystem>()->contactCount());
    state.SetLabel("2000 updates, 200 moving + 300 static trigger colliders");
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond);

// The same frame without colliders: what the contacts cost is the difference.
void BM_RunnerFrameWithoutColliders(benchmark::State& state) {
    // The 2,000 Tick and 200 Runner updates still run here. The difference therefore covers the
    // rigid bodies as well as the colliders.
    RunnerScene s(false);
    for (auto _ : state) s.engine.RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_RunnerFrameWithoutColliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
