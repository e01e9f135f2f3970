/*
 * Checks coroutines that run on a component and are resumed by the engine's frames. StartRoutine
 * runs a routine up to its first wait; RunFrame takes it further once the awaited frame, time,
 * condition or operation is reached. The routines report back through references to locals of the
 * test, which must stay valid while the routine can still run. Destroying or deactivating the
 * owner ends its routines early.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using engine::Engine;
using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::WaitFor;
using engine::WaitSeconds;
using engine::WaitUntil;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Owner : engine::Component {
    ENGINE_COMPONENT(Owner)
};

// Counts live instances, so a leaked coroutine frame shows up.
struct Tracker {
    // Shared by the tests in this program, which compare it with exact values, so every routine
    // holding a Tracker must be gone when its test ends.
    static inline int alive = 0;
    Tracker() { ++alive; }
    // Copies are counted too, since each copy also runs the destructor; without this the count
    // would fall below zero.
    Tracker(const Tracker&) { ++alive; }
    ~Tracker() { --alive; }
};

// An operation driven by the test: done is set by hand, and Cancel only leaves a mark, so
// completion and cancellation can be told apart.
struct FakeOperation : engine::AsyncOperation {
    bool done = false;
    bool cancelled = false;
    bool IsDone() const override { return done; }
    void Cancel() override { cancelled = true; }
};

Routine Steps(std::vector<long long>& frames) {
    // Lives in the coroutine frame, so it is destroyed when the body ends or when the suspended
    // frame is destroyed.
    Tracker t;
    frames.push_back(engine::Time::frameCount());
    co_await NextFrame{};
    frames.push_back(engine::Time::frameCount());
    co_await WaitSeconds{0.05};
    frames.push_back(engine::Time::frameCount());
}

TEST(Routines, FirstStepRunsAtOnceThenFramesAndSeconds) {
    Engine engine;
    Owner* owner = engine.scene().CreateObject("O")->AddComponent<Owner>();
    engine.RunFrame(kFrame);  // frame 1
    std::vector<long long> frames;
    owner->StartRoutine(Steps(frames));
    // No frame has run since StartRoutine, so the entry 1 comes from the routine's first step
    // inside that call.
    EXPECT_EQ(frames, (std::vector<long long>{1}));
    for (int i = 0; i < 10; ++i) engine.RunFrame(kFrame);
    // next frame is 2; 0.05 s at 60 fps is exactly 3 frames later: frame 5
    EXPECT_EQ(frames, (std::vector<long long>{1, 2, 5}));
    EXPECT_EQ(Tracker::alive, 0);
    EXPECT_EQ(engine.scene().routines().Count(), 0u);
}

// The operation is taken by value, so the coroutine frame shares its ownership across the wait;
// finished is a reference to the test's own flag.
Routine WaitOnOperation(std::shared_ptr<FakeOperation> op, bool& finished) {
    Tracker t;
    co_await WaitFor{op};
    finished = true;
}

TEST(Routines, OwnerDestroyedCancelsOperationAndFreesFrame) {
    Engine engine;
    Object* obj = engine.scene().CreateObject("O");
    Owner* owner = obj->AddComponent<Owner>();
    auto op = std::make_shared<FakeOperation>();
    bool finished = false;
    owner->StartRoutine(WaitOnOperation(op, finished));
    EXPECT_EQ(Tracker::alive, 1);
    engine.RunFrame(kFrame);
    engine.scene().DestroyImmediate(obj);
    EXPECT_TRUE(op->cancelled);
    EXPECT_EQ(Tracker::alive, 0);
    // Completing the operation after the cancel must not bring the routine back, so finished stays
    // false through another frame.
    op->done = true;
    engine.RunFrame(kFrame);
    EXPECT_FALSE(finished);
}

TEST(Routines, DeactivationStopsAndOperationCompletionResumes) {
    Engine engine;
    Object* obj = engine.scene().CreateObject("O");
    Owner* owner = obj->AddComponent<Owner>();
    auto op = std::make_shared<FakeOperation>();
    bool finished = false;
    owner->StartRoutine(WaitOnOperation(op, finished));
    obj->SetActive(false);
    EXPECT_TRUE(op->cancelled);
    EXPECT_EQ(Tracker::alive, 0);

    // Activating the object again does not revive the stopped routine, so a new one is started
    // with its own operation.
    obj->SetActive(true);
    auto op2 = std::make_shared<FakeOperation>();
    owner->StartRoutine(WaitOnOperation(op2, finished));
    engine.RunFrame(kFrame);
    EXPECT_FALSE(finished);
    op2->done = true;
    engine.RunFrame(kFrame);
    EXPECT_TRUE(finished);
    // An operation that has completed is not cancelled when its routine ends.
    EXPECT_FALSE(op2->cancelled);
}

Routine Child(int& depth) {
    ++depth;
    co_await NextFrame{};
    ++depth;
}

Routine Parent(int& depth, bool& done, bool& condition) {
    // A child is awaited once as a temporary and once as a named routine that is moved into the
    // wait. In both cases the parent goes on only after the child's second step.
    co_await Child(depth);
    Routine second = Child(depth);
    co_await std::move(second);
    co_await WaitUntil{[&condition] { return condition; }};
    done = true;
}

TEST(Routines, ChildRoutinesRunToTheirEndBeforeParentGoesOn) {
    Engine engine;
    Owner* owner = engine.scene().CreateObject("O")->AddComponent<Owner>();
    int depth = 0;
    bool done = false, condition = false;
    owner->StartRoutine(Parent(depth, done, condition));
    EXPECT_EQ(depth, 1);
    engine.RunFrame(kFrame);
    // Depth is 1 after the start. This frame ends the first child (2) and runs the second up to
    // its wait (3); the next frame ends that one (4) and leaves the parent waiting for the
    // condition.
    EXPECT_EQ(depth, 3) << "first child ends and the second starts in the same frame";
    engine.RunFrame(kFrame);
    EXPECT_EQ(depth, 4);
    EXPECT_FALSE(done);
    condition = true;
    engine.RunFrame(kFrame);
    EXPECT_TRUE(done);
}

Routine DeactivatesOwner(Object& obj, bool& afterwards) {
    co_await NextFrame{};
    obj.SetActive(false);
    afterwards = true;  // runs on until the next suspension
    co_await NextFrame{};
    afterwards = false;
}

TEST(Routines, RoutineThatDeactivatesItsOwnerStopsSafely) {
    Engine engine;
    Object* obj = engine.scene().CreateObject("O");
    Owner* owner = obj->AddComponent<Owner>();
    bool afterwards = false;
    owner->StartRoutine(DeactivatesOwner(*obj, afterwards));
    engine.RunFrame(kFrame);
    // If the routine were still alive, this second frame would resume it and set afterwards back
    // to false.
    engine.RunFrame(kFrame);
    EXPECT_TRUE(afterwards);
    EXPECT_EQ(engine.scene().routines().Count(), 0u);
}

Routine Throws() {
    // The wait moves the error out of StartRoutine and into RunFrame, where it must be logged with
    // the object's name and not reach the caller.
    co_await NextFrame{};
    throw std::runtime_error("routine error");
}

TEST(Routines, ErrorInRoutineIsLoggedAndEndsIt) {
    Engine engine;
    Owner* owner = engine.scene().CreateObject("Thrower")->AddComponent<Owner>();
    owner->StartRoutine(Throws());
    engine.RunFrame(kFrame);
    EXPECT_TRUE(engine::Log::Contains("routine on Thrower failed: routine error"));
    EXPECT_EQ(engine.scene().routines().Count(), 0u);
}

TEST(RandomSource, SeededRunsRepeatAndRangesHold) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        // The integer range leaves out its upper end, so 3 to 7 gives 3, 4, 5 or 6; the float
        // check below accepts the upper end.
        EXPECT_LT(x, 7);
        const float f = a.Range(-1.0f, 1.0f);
        // The value is dropped, but the draw keeps b in step with a for the next comparison.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
