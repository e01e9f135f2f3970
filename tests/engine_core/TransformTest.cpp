/*
 * Compares the world rotation a transform reports with one multiplied out afresh along its
 * parents. A chain of three objects goes through a list of changes above, at and below its middle,
 * and after each change the reported values must match the fresh ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

using engine::Object;
using engine::Scene;

namespace {

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// The world rotation worked out from scratch, parent by parent.
glm::quat Expected(const Object& o) {
    const glm::quat local = o.transform().localRotation();
    // The parent's world rotation stands on the left of the product, and a root's world rotation
    // is simply its local one.
    return o.parent() ? glm::normalize(Expected(*o.parent()) * local) : local;
}

// A world rotation is kept between asks: every way the chain above can change must show in the next
// answer, asked of the leaf and of the objects between.
TEST(Transform, WorldRotationFollowsEveryChangeAboveIt) {
    Scene scene;
    Object* root = scene.CreateObject("Root");
    Object* middle = scene.CreateObject("Middle", root);
    Object* leaf = scene.CreateObject("Leaf", middle);
    Object* other = scene.CreateObject("Other");
    // The second root is turned so that moving under it makes a difference.
    other->transform().SetLocalRotation(Yaw(70));
    leaf->transform().SetLocalRotation(Yaw(10));

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The steps build on each other: each starts from the state the one before it left, so their
    // order matters.
    const std::vector<Step> steps = {
        {"as built", [] {}},
        {"the root turns", [&] { root->transform().SetLocalRotation(Yaw(30)); }},
        {"the middle turns by Euler angles",
         [&] {
             middle->transform().SetLocalEulerAngles({0, 45, 0});
         }},
        {"the leaf gets a world rotation", [&] { leaf->transform().SetRotation(Yaw(5)); }},
        {"the middle moves under another root, keeping its world rotation", [&] { middle->SetParent(other); }},
        {"and back, taking the new parent's", [&] { middle->SetParent(root, false); }},
        {"the middle becomes a root", [&] { middle->SetParent(nullptr, false); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // The first ask follows the change directly; the second must give the same answer when
        // nothing has changed since.
        for (int ask = 0; ask < 2; ++ask) {
            // The leaf is asked before the middle, so its answer cannot lean on an earlier ask of
            // the middle in this step.
            for (const Object* o : {leaf, middle}) {
                const glm::quat got = o->transform().rotation();
                const glm::quat want = Expected(*o);
                // The comparison is exact, without a tolerance, so Expected has to multiply and
                // normalise just as the transform does.
                EXPECT_EQ(got, want) << o->name() << ", ask " << ask;
            }
        }
    }
}

}  // namespace
