/*
 * Runs tweens on the fixture's target and checks what they write, when they complete and how they
 * end early. PlayTween writes the start value at once, then the owner's frames advance the tween
 * until it completes, is stopped, fails, or loses its owner or target. The completion callback
 * must run only when the tween has run its full course, so the early endings check both that flag
 * and the handle.
 */
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace {

using engine::AnimationCurve;
using engine::Tween;
using engine::TweenSpace;
using engine::TweenTiming;
using engine::TweenTrack;

struct TweenEngine : TweenFixture {
    float value = 0.0f;
    engine::Image* image = nullptr;
    void SetUp() override {
        TweenFixture::SetUp();
        image = target->AddComponent<engine::Image>();
    }
    // Linear easing makes the expected middle the plain mean of start and end. The default half
    // second is 30 fixture frames, so 15 frames are exactly half way.
    Tween Linear(TweenTrack track, float seconds = 0.5f) {
        return Tween(std::move(track), engine::Ease::Linear(), TweenTiming::Duration(seconds));
    }
};

// Compares each component within 0.01; properties with fewer than four components are padded with
// zeros on both sides.
void ExpectNear(const glm::vec4& got, const glm::vec4& want, const std::string& what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(got, want, 0.01f)))
        << what << ": got (" << got.x << ", " << got.y << ", " << got.z << ", " << got.w << "), want (" << want.x
        << ", " << want.y << ", " << want.z << ", " << want.w << ")";
}

TEST_F(TweenEngine, EachPropertyWritesItsBlendAndCompletesOnItsLastFrame) {
    struct Case {
        const char* name;
        std::function<TweenTrack()> track;
        std::function<glm::vec4()> read;
        glm::vec4 start, middle, end;
    };
    // The readers capture this reference, so the target must outlive the whole table.
    engine::Transform& t = target->transform();
    const auto v3 = [](const glm::vec3& v) { return glm::vec4(v, 0.0f); };
    const std::vector<Case> cases = {
        {"local position",
         [&] {
             return TweenTrack::Position(*target, {0, 0, 0}, {4, 0, 0});
         },
         [&] { return v3(t.localPosition()); },
         {0, 0, 0, 0},
         {2, 0, 0, 0},
         {4, 0, 0, 0}},
        {"world position",
         [&] {
             // The parent's placement makes a mix-up of spaces visible: {4, 2, 0} written as a
             // local position would be doubled to {8, 4, 0}, turned to {0, 4, -8} and moved to
             // {10, 4, -8} in the world.
             return TweenTrack::Position(*target, {0, 0, 0}, {4, 2, 0}, TweenSpace::World);
         },
         [&] { return v3(t.position()); },
         {0, 0, 0, 0},
         {2, 1, 0, 0},
         {4, 2, 0, 0}},
        {"scale",
         [&] {
             return TweenTrack::Scale(*target, {1, 1, 1}, {3, 1, 5});
         },
         [&] { return v3(t.localScale()); },
         {1, 1, 1, 0},
         {2, 1, 3, 0},
         {3, 1, 5, 0}},
        {"local angles",
         [&] {
             return TweenTrack::Angles(*target, {0, 0, 0}, {0, 90, 0});
         },
         [&] { return v3(t.localEulerAngles()); },
         {0, 0, 0, 0},
         {0, 45, 0, 0},
         {0, 90, 0, 0}},
        {"world angles",
         [&] {
             // With the parent turned 90 degrees about Y, a world angle of 0 needs a local one of
             // -90, so writing these as local angles would read 90 degrees too far.
             return TweenTrack::Angles(*target, {0, 0, 0}, {0, 60, 0}, TweenSpace::World);
         },
         [&] { return v3(t.eulerAngles()); },
         {0, 0, 0, 0},
         {0, 30, 0, 0},
         {0, 60, 0, 0}},
        {"colour",
         [&] {
             return TweenTrack::GraphicColor(*image, engine::Color::White(), {1, 0, 0.5f, 0});
         },
         [&] { return glm::vec4(image->color.r, image->color.g, image->color.b, image->color.a); },
         {1, 1, 1, 1},
         {1, 0.5f, 0.75f, 0.5f},
         {1, 0, 0.5f, 0}},
        {"fill",
         [&] { return TweenTrack::ImageFill(*image, 0, 1); },
         [&] { return glm::vec4(image->fillAmount(), 0, 0, 0); },
         {0, 0, 0, 0},
         {0.5f, 0, 0, 0},
         {1, 0, 0, 0}},
        {"value",
         [&] { return TweenTrack::Value(10, 20, [&](float v) { value = v; }); },
         [&] { return glm::vec4(value, 0, 0, 0); },
         {10, 0, 0, 0},
         {15, 0, 0, 0},
         {20, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Taken before the tween starts and compared with the count seen inside the callback, so
        // the difference is the number of frames the tween took.
        const long long call = engine::Time::frameCount();
        long long completedAt = -1;
        engine::TweenHandle handle =
            engine::PlayTween(*owner, Linear(c.track()), [&] { completedAt = engine::Time::frameCount(); });
        // No frame has run yet: the start value has to come from PlayTween itself, or the old
        // value would show for a frame.
        ExpectNear(c.read(), c.start, std::string(c.name) + " at once");
        EXPECT_TRUE(handle.playing()) << c.name;
        Frames(15);
        ExpectNear(c.read(), c.middle, std::string(c.name) + " half way");
        Frames(15);
        ExpectNear(c.read(), c.end, std::string(c.name) + " at the end");
        EXPECT_EQ(completedAt - call, 30) << c.name << ": 0.5 s is 30 frames";
        EXPECT_FALSE(handle.playing()) << c.name;
    }
}

TEST_F(TweenEngine, OvershootingCurveStaysBetweenStartAndEnd) {
    // Up to 1.5 and down to -0.5 before settling on 1.
    const AnimationCurve wild({{0, 0, 0, 0}, {0.3f, 1.5f, 0, 0}, {0.6f, -0.5f, 0, 0}, {1, 1, 0, 0}});
    engine::PlayTween(*owner,
                      Tween(TweenTrack::Position(*target, {-2, 0, 0}, {8, 0, 0}), wild, TweenTiming::Duration(1.0f)));
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        lo = std::min(lo, target->transform().localPosition().x);
        hi = std::max(hi, target->transform().localPosition().x);
    }
    EXPECT_FLOAT_EQ(lo, -2.0f) << "the dip is held at the start value";
    EXPECT_FLOAT_EQ(hi, 8.0f) << "the overshoot is held at the end value";
    EXPECT_FLOAT_EQ(target->transform().localPosition().x, 8.0f);
}

TEST_F(TweenEngine, EndsWhereItIsWhenStoppedOrItsOwnerGoes) {
    struct Case {
        const char* name;
        std::function<void(engine::TweenHandle&, Host&)> end;
    };
    const std::vector<Case> cases = {
        {"stopped", [](engine::TweenHandle& h, Host&) { h.Stop(); }},
        {"owner deactivated", [](engine::TweenHandle&, Host& o) { o.gameObject().SetActive(false); }},
        {"owner destroyed", [&](engine::TweenHandle&, Host& o) { engine.scene().DestroyImmediate(&o.gameObject()); }},
    };
    for (const Case& c : cases) {
        target->transform().SetLocalScale({1, 1, 1});
        // Each case needs a fresh owner, since the one before may have been deactivated or
        // destroyed. The target stays alive throughout, so its scale can be read after any ending.
        Host* host = engine.scene().CreateObject("Owner")->AddComponent<Host>();
        bool completed = false;
        engine::TweenHandle handle = engine::PlayTween(*host, Linear(TweenTrack::Scale(*target, {1, 1, 1}, {3, 3, 3})),
                                                       [&] { completed = true; });
        Frames(15);
        // In the last case the host is gone after this call, so the checks below use only the
        // handle and the target.
        c.end(handle, *host);
        const glm::vec3 held = target->transform().localScale();
        // Half of the linear run from 1 to 3: the tween neither jumps to its end nor goes back to
        // its start.
        EXPECT_NEAR(held.x, 2.0f, 0.01f) << c.name;
        // Twice the 15 frames that were left, enough for a tween still running to write and
        // complete.
        Frames(30);
        EXPECT_EQ(target->transform().localScale(), held) << c.name << ": nothing more was written";
        EXPECT_FALSE(completed) << c.name;
        EXPECT_FALSE(handle.playing()) << c.name;
    }
}

TEST_F(TweenEngine, TargetDestroyedMidRunEndsSilently) {
    bool completed = false;
    engine::TweenHandle handle = engine::PlayTween(
        *owner, Linear(TweenTrack::GraphicColor(*image, engine::Color::White(), engine::Color::Clear())),
        [&] { completed = true; });
    Frames(10);
    // The image is a component of the target and goes with it, while the owner lives on. The tween
    // gets one frame to notice before the handle is checked.
    engine.scene().DestroyImmediate(target);
    Frames(1);
    EXPECT_FALSE(handle.playing());
    EXPECT_EQ(owner->routineCount(), 0u) << "its routine ended";
    Frames(30);
    EXPECT_FALSE(completed) << "a tween whose target went did not run its course";
    EXPECT_TRUE(owner->isActiveAndEnabled());
}

TEST_F(TweenEngine, ErrorInAStepEndsAtTheEndValueWithoutCompleting) {
    bool thrown = false, completed = false;
    std::vector<float> written;
    // Throws only once, at the first value above 5. The flag lets the later write of the end value
    // through, so it can be recorded.
    const auto set = [&](float v) {
        if (v > 5 && !thrown) {
            thrown = true;
            throw std::runtime_error("counter broke");
        }
        written.push_back(v);
    };
    engine::TweenHandle handle =
        engine::PlayTween(*owner, Linear(TweenTrack::Value(0, 10, set)), [&] { completed = true; });
    Frames(40);
    EXPECT_TRUE(engine::Log::Contains("tween step failed: counter broke"));
    ASSERT_FALSE(written.empty());
    EXPECT_FLOAT_EQ(written.back(), 10.0f);
    // Steps are 10 / 30, a third each: the start value, 15 frames up to 5.0, then a throw at about
    // 5.33 that records nothing, then the end value, which makes 1 + 15 + 1 = 17 at most.
    EXPECT_LE(written.size(), 17u) << "it ended at the error, half way";
    EXPECT_FALSE(completed);
    EXPECT_FALSE(handle.playing());
}

TEST_F(TweenEngine, NotPlayingOnAnInactiveOwnerButTheStartIsWritten) {
    owner->gameObject().SetActive(false);
    engine::TweenHandle handle = engine::PlayTween(*owner, Linear(TweenTrack::ImageFill(*image, 0.25f, 1)));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FALSE(handle.playing());
    // Activating the owner later must not start the tween: the fill stays at the 0.25 already
    // written.
    owner->gameObject().SetActive(true);
    Frames(10);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
}

}  // namespace
