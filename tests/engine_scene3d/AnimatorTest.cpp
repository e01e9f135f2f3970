/*
 * Drives an animator through whole engine frames of 1/60 s and watches the scale of the object it
 * sits on. A trigger starts a timed bounce that multiplies the base scale up to a peak and then
 * gives back exactly that base. The tests count frames to land before, at or after the end of a
 * bounce, so the frame numbers depend on the bounce lengths of 0.2 s and 0.5 s.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene3d/Animator.h"

using engine::Animator;
using engine::Engine;
using engine::Object;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The engine is declared first because the initialisers of the two pointers below use it.
struct AnimatorWorld {
    Engine engine;
    Object* hippo = engine.scene().CreateObject("Hippo");
    Animator* animator = hippo->AddComponent<Animator>();

    // Three different values that are not all 1 reveal a bounce that ends at unit scale or mixes
    // up the axes.
    AnimatorWorld() { hippo->transform().SetLocalScale({2, 1, 3}); }
    float ScaleX() const { return hippo->transform().localScale().x; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
};

TEST(Animator, ScaleBounceRisesAndReturnsToTheBaseScale) {
    AnimatorWorld w;
    w.Frames(1);
    w.animator->SetTrigger("scale");
    float peak = 0.0f;
    // Eleven frames cover about 0.18 s, so the largest sample lies close to the top: 2 * 1.2 =
    // 2.4.
    for (int i = 0; i < 11; ++i) {
        w.Frames(1);
        peak = std::max(peak, w.ScaleX());
    }
    EXPECT_NEAR(peak, 2.0f * 1.2f, 0.02f);
    w.Frames(2);  // past 0.2 s
    EXPECT_FALSE(w.animator->playing());
    EXPECT_EQ(w.hippo->transform().localScale(), glm::vec3(2, 1, 3));
}

TEST(Animator, TriggerDuringABounceRestartsItFromTheSameBase) {
    AnimatorWorld w;
    w.animator->SetTrigger("scale");
    w.Frames(6);  // 0.1 s: near the top
    EXPECT_GT(w.ScaleX(), 2.3f);
    w.animator->SetTrigger("scale");
    w.Frames(9);  // 0.25 s after the first trigger: the restarted bounce still runs
    EXPECT_TRUE(w.animator->playing());
    // Now 13 frames, about 0.217 s, have passed since the second trigger, which is more than one
    // bounce.
    w.Frames(4);
    EXPECT_FALSE(w.animator->playing());
    EXPECT_EQ(w.hippo->transform().localScale(), glm::vec3(2, 1, 3));
}

TEST(Animator, UnknownTriggerIsIgnoredWithADebugLine) {
    AnimatorWorld w;
    w.animator->SetTrigger("jump");
    w.Frames(3);
    EXPECT_FALSE(w.animator->playing());
    EXPECT_EQ(w.hippo->transform().localScale(), glm::vec3(2, 1, 3));
    EXPECT_TRUE(engine::Log::Contains("no trigger named \"jump\""));
}

TEST(Animator, SwitchedOffAnimatorDoesNotBounceAndACutBounceRestoresTheScale) {
    AnimatorWorld w;
    w.animator->SetEnabled(false);
    w.animator->SetTrigger("scale");
    w.Frames(3);
    EXPECT_EQ(w.ScaleX(), 2.0f);

    w.animator->SetEnabled(true);
    w.animator->SetTrigger("scale");
    w.Frames(5);
    EXPECT_GT(w.ScaleX(), 2.0f);
    // Deactivating in mid-bounce must restore the base at once, as no further frame is run before
    // the check.
    w.hippo->SetActive(false);
    EXPECT_EQ(w.hippo->transform().localScale(), glm::vec3(2, 1, 3));
}

TEST(Animator, TriggersAreTuningFields) {
    AnimatorWorld w;
    // Replacing the list also removes "scale", which is why that trigger no longer starts
    // anything.
    w.animator->triggers = {{"pop", 0.5f, 2.0f}};
    w.animator->SetTrigger("scale");
    EXPECT_FALSE(w.animator->playing());
    w.animator->SetTrigger("pop");
    w.Frames(15);  // 0.25 s: the top of a 0.5 s bounce
    EXPECT_NEAR(w.ScaleX(), 4.0f, 0.05f);
    // 31 frames in all are about 0.517 s, just past the end.
    w.Frames(16);
    EXPECT_EQ(w.ScaleX(), 2.0f);
}

}  // namespace
