#include <gtest/gtest.h>

#include "frame/AnimationUtils.h"
#include "frame/MyTween.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct TweenTest : ::testing::Test {
    engine::Engine engine;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    MyTween* MakeTween(engine::Object* o, engine::AnimationCurve curve) {
        auto* t = o->AddComponent<MyTween>();
        t->PlayOnEnable = false;
        t->Curve = std::move(curve);
        t->TweenMode = MyTween::Mode::Position;
        t->StartPos = {0, 0, 0};
        t->EndPos = {10, 0, 0};
        return t;
    }
};

TEST_F(TweenTest, OvershootingCurveStaysBetweenStartAndEnd) {
    engine::Object* o = engine.scene().CreateObject("T");
    // Rises to 1.5 and dips to -0.5 before settling: the blend factor is limited to 0..1.
    MyTween* t =
        MakeTween(o, engine::AnimationCurve({{0, 0, 0, 0}, {0.3f, 1.5f, 0, 0}, {0.6f, -0.5f, 0, 0}, {1, 1, 0, 0}}));
    t->Play();
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        lo = std::min(lo, o->transform().localPosition().x);
        hi = std::max(hi, o->transform().localPosition().x);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 10.0f);
    EXPECT_FLOAT_EQ(hi, 10.0f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 10.0f) << "held after the last key";
}

TEST_F(TweenTest, ReenabledObjectRestartsFromStart) {
    engine::Object* o = engine.scene().CreateObject("T");
    MyTween* t = MakeTween(o, engine::AnimationCurve::Linear());
    t->PlayOnEnable = true;
    t->Play();
    Frames(30);
    EXPECT_NEAR(o->transform().localPosition().x, 5.0f, 0.01f);
    o->SetActive(false);
    EXPECT_FALSE(t->playing());
    o->SetActive(true);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 0.0f);
    Frames(6);
    EXPECT_NEAR(o->transform().localPosition().x, 1.0f, 0.01f);
}

TEST_F(TweenTest, RepeatAndBackAndForthAfterLastKey) {
    struct Case {
        engine::AnimationCurve::WrapMode mode;
        int frames;
        float expectedX;
    };
    // 1.25 s into a 1 s linear curve: repeat is at 0.25, back-and-forth at 0.75.
    const std::vector<Case> cases = {{engine::AnimationCurve::WrapMode::Hold, 75, 10.0f},
                                     {engine::AnimationCurve::WrapMode::Repeat, 75, 2.5f},
                                     {engine::AnimationCurve::WrapMode::BackAndForth, 75, 7.5f}};
    for (const Case& c : cases) {
        engine::Object* o = engine.scene().CreateObject("T");
        engine::AnimationCurve curve = engine::AnimationCurve::Linear();
        curve.postWrapMode = c.mode;
        MakeTween(o, curve)->Play();
        Frames(c.frames);
        EXPECT_NEAR(o->transform().localPosition().x, c.expectedX, 0.05f) << static_cast<int>(c.mode);
        engine.scene().DestroyImmediate(o);
    }
}

TEST_F(TweenTest, AnimationUtilsRefusesBadArgumentsAndLoops) {
    engine::Object* host = engine.scene().CreateObject("Host");
    auto* anim = host->AddComponent<AnimationUtils>();
    std::vector<AnimationUtils::AnimationOpt> none;
    anim->DoAnimation(host, 1.0f, &none, false);
    EXPECT_TRUE(engine::Log::Contains("输入参数错误"));
    EXPECT_FALSE(anim->isPlaying());

    engine::Object* target = engine.scene().CreateObject("Target");
    std::vector<AnimationUtils::AnimationOpt> opts = {{AnimationUtils::AnimationType::Scale, {1, 1, 1}, {3, 3, 3}}};
    anim->DoAnimation(target, 0.5f, &opts, false);
    Frames(15);
    EXPECT_NEAR(target->transform().localScale().x, 2.0f, 0.01f);
    Frames(20);
    EXPECT_FLOAT_EQ(target->transform().localScale().x, 3.0f);
    EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
