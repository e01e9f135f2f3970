#pragma once
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/tween/TweenHandle.h"

// A component to own tweens.
struct Host : engine::Component {
    ENGINE_COMPONENT(Host)
};

// A target under a parent that is moved, turned a quarter about Y and doubled, so local and world
// values differ on every axis that matters.
struct TweenFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;
    engine::Engine engine;
    engine::Object* parent = nullptr;
    engine::Object* target = nullptr;
    Host* owner = nullptr;

    void SetUp() override {
        parent = engine.scene().CreateObject("Parent");
        parent->transform().SetLocalPosition({10, 0, 0});
        parent->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        parent->transform().SetLocalScale({2, 2, 2});
        target = engine.scene().CreateObject("Target", parent);
        owner = engine.scene().CreateObject("Owner")->AddComponent<Host>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
};
