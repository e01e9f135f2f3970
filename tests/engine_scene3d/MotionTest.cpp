/*
 * Steps an engine by fixed sixtieths of a second and compares the pose that Spinner and Oscillator
 * leave on the transform with one worked out by hand. Frame counts therefore stand for time: 60
 * frames are one second.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene3d/Oscillator.h"
#include "engine/scene3d/Spinner.h"

using engine::Object;

namespace {

constexpr double kFrame = 1.0 / 60.0;

void Frames(engine::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
}

TEST(Spinner, TurnsAboutItsAxisAtItsRate) {
    engine::Engine engine;
    Object* coin = engine.scene().CreateObject("Coin");
    coin->transform().SetLocalEulerAngles({90, 0, 0});
    auto* spinner = coin->AddComponent<engine::Spinner>();
    spinner->axis = {0, 0, 3};  // the coin's own axis, not the world's
    // 60 frames at 90 degrees per second make 90 degrees; the axis of length 3 must not triple
    // that.
    spinner->degreesPerSecond = 90.0f;
    Frames(engine, 60);
    const glm::quat expected =
        engine::Transform::FromEulerDegrees({90, 0, 0}) * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(coin->transform().localRotation(), expected)), 1.0f, 1e-4f);
}

TEST(Oscillator, SwingsAroundThePoseItStartedFromAndPutsItBack) {
    engine::Engine engine;
    Object* leg = engine.scene().CreateObject("Leg");
    leg->transform().SetLocalPosition({1, 2, 3});
    leg->transform().SetLocalScale({2, 2, 2});
    auto* swing = leg->AddComponent<engine::Oscillator>();
    swing->positionAmplitude = {0, 0.5f, 0};
    swing->rotationAmplitude = {30, 0, 0};
    swing->scaleAmplitude = 0.1f;
    swing->frequency = 1.0f;
    swing->phase = 0.25f;  // starts at the top of the wave
    Frames(engine, 1);
    // 30 frames add 0.5 to the phase of 0.25, and the sine at 0.75 is -1: y = 2 - 0.5, the turn is
    // -30 degrees and the scale 2 * (1 - 0.1) = 1.8.
    Frames(engine, 29);  // half a cycle on: the bottom
    EXPECT_NEAR(leg->transform().localPosition().y, 1.5f, 1e-3f);
    const glm::quat down = engine::Transform::FromEulerDegrees({-30, 0, 0});
    EXPECT_NEAR(std::abs(glm::dot(leg->transform().localRotation(), down)), 1.0f, 1e-5f);
    EXPECT_NEAR(leg->transform().localScale().x, 1.8f, 1e-3f);
    leg->SetActive(false);
    EXPECT_EQ(leg->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(leg->transform().localScale(), glm::vec3(2, 2, 2));
    // The leg started unrotated, and w = 1 or -1 is the identity.
    EXPECT_NEAR(std::abs(leg->transform().localRotation().w), 1.0f, 1e-6f);
}

}  // namespace
