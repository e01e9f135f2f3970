/*
 * Plays each tween preset through PlayTween and samples the property it drives at 60 frames a
 * second. The eased presets share one table of start, end and duration, while the pulse is tested
 * apart because it ends where it began. All eased cases run on one target and one image, so the
 * loop restores both before the next preset is made.
 */
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TweenPresets.h"
#include "engine/ui/Image.h"

namespace {

using engine::TweenPresets;

struct Presets : TweenFixture {};

// Short and eased: each ends on its whole frame at the target's resting value and moves fastest
// where the ease says (first or last quarter).
TEST_F(Presets, ShortEasedMotionsThatEndAtRest) {
    engine::Image* image = target->AddComponent<engine::Image>();
    // Resting alpha is 0.9 and resting scale 2, not 1, so a preset that ended at a fixed 1 instead
    // of the target's own value would fail.
    image->color = {0.2f, 0.4f, 0.6f, 0.9f};
    target->transform().SetLocalScale({2, 2, 2});
    struct Case {
        const char* name;
        std::function<engine::Tween()> make;
        std::function<float()> read;
        float seconds;
        float start, end;
        bool fastFirst;  // eased out (fast then settling) or in
    };
    const std::vector<Case> cases = {
        {"pop in", [&] { return TweenPresets::PopIn(*target); }, [&] { return target->transform().localScale().x; },
         TweenPresets::kPopSeconds, 1.6f, 2.0f, true},
        {"fade in", [&] { return TweenPresets::FadeIn(*image); }, [&] { return image->color.a; },
         TweenPresets::kFadeInSeconds, 0.0f, 0.9f, true},
        {"fade out", [&] { return TweenPresets::FadeOut(*image); }, [&] { return image->color.a; },
         TweenPresets::kFadeOutSeconds, 0.9f, 0.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_GE(c.seconds, 0.15f) << c.name;
        EXPECT_LE(c.seconds, 0.3f) << c.name;
        // Adding 0.5 before the cast rounds to the nearest frame: a float product of 17.999 still
        // gives 18.
        const auto frames = static_cast<int>(c.seconds * 60.0f + 0.5f);
        bool completed = false;
        engine::PlayTween(*owner, c.make(), [&] { completed = true; });
        EXPECT_NEAR(c.read(), c.start, 1e-4f) << c.name;
        Frames(frames / 4);
        // Share of the way covered, valid for falling values too: a fade from 0.9 to 0 that reads
        // 0.81 gives -0.09 / -0.9 = 0.1, less than the 0.25 of linear motion.
        const float quarter = (c.read() - c.start) / (c.end - c.start);
        EXPECT_EQ(quarter > 0.25f, c.fastFirst) << c.name << ": a quarter of the time gives " << quarter;
        // Stops one frame short, so the single frame after it must be the completing one; 18
        // frames split into 4 + 13 + 1.
        Frames(frames - frames / 4 - 1);
        EXPECT_FALSE(completed) << c.name;
        Frames(1);
        EXPECT_TRUE(completed) << c.name;
        EXPECT_NEAR(c.read(), c.end, 1e-4f) << c.name;
        // The next case starts from the resting values again.
        image->color.a = 0.9f;
        target->transform().SetLocalScale({2, 2, 2});
    }
}

TEST_F(Presets, PulseSwellsAndComesBackToRest) {
    target->transform().SetLocalScale({2, 2, 2});
    engine::PlayTween(*owner, TweenPresets::Pulse(*target));
    const auto frames = static_cast<int>(TweenPresets::kPulseSeconds * 60.0f + 0.5f);
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        // The peak is only seen at frame ends, so it is compared with a wider tolerance than the
        // resting scale.
        peak = std::max(peak, target->transform().localScale().x);
    }
    EXPECT_NEAR(peak, 2.0f * TweenPresets::kPulseTo, 0.01f);
    EXPECT_FLOAT_EQ(target->transform().localScale().x, 2.0f);
}

}  // namespace
