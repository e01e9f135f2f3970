/*
 * Runs scenes of boxes through the physics step and checks which trigger contacts start, how often
 * and in what order. Most scenes are rows of a table: each gets a fresh world, runs its steps and
 * has its journal compared with the expected entries. The rows cover movement, turned and scaled
 * boxes, switching off, changes to boxes at rest, and handlers that destroy objects in the middle
 * of a step. Two separate tests look at the system's own counts and at installing it after the
 * colliders exist.
 */
#include <functional>

#include <gtest/gtest.h>

#include "BoxWorld.h"
#include "engine/scene3d/PhysicsSystem.h"

using engine::Object;
using scene3dtest::BoxOptions;
using scene3dtest::BoxWorld;
using scene3dtest::Mover;
using scene3dtest::OnContact;

namespace {

using Journal = std::vector<std::string>;

struct ContactCase {
    const char* name;
    std::function<void(BoxWorld&)> run;
    // The comparison is exact, so order and repeats count as well as the pairs themselves.
    Journal expected;
};

// Each case builds boxes, runs frames and lists every contact start as "Receiver:Other" in order.
const std::vector<ContactCase>& Cases() {
    static const std::vector<ContactCase> cases = {
        {"moving box passes a static trigger once",
         [](BoxWorld& w) {
             // In 60 frames the box goes from z -3 to 3, 0.1 a frame. It overlaps the unit wall
             // over many frames, yet each side may be told only once.
             w.Box("Player", {0, 0, -3}, {.trigger = false, .body = true, .velocity = {0, 0, 6}});
             w.Box("Wall", {0, 0, 0});
             w.Frames(60);
         },
         {"Player:Wall", "Wall:Player"}},
        {"two moving boxes meet once",
         [](BoxWorld& w) {
             // They close in by 0.2 a frame and pass through each other, ending on opposite sides.
             w.Box("A", {0, 0, -3}, {.body = true, .velocity = {0, 0, 6}});
             w.Box("B", {0, 0, 3}, {.body = true, .velocity = {0, 0, -6}});
             w.Frames(60);
         },
         {"A:B", "B:A"}},
        {"static boxes never touch each other",
         [](BoxWorld& w) {
             w.Box("A", {0, 0, 0});
             // The boxes overlap by 0.8, but neither has a body, and a contact needs one.
             w.Box("B", {0.2f, 0, 0});
             w.Frames(5);
         },
         {}},
        {"two solid boxes exchange no trigger contact",
         [](BoxWorld& w) {
             w.Box("Player", {0, 0, 0}, {.trigger = false, .body = true});
             // One box has a body and they overlap, but neither is a trigger.
             w.Box("Rock", {0.2f, 0, 0}, {.trigger = false});
             w.Frames(5);
         },
         {}},
        {"colliders of one body do not touch",
         [](BoxWorld& w) {
             Object* body = w.Box("Body", {0, 0, 0}, {.body = true});
             // The child has no Rigidbody of its own and counts as part of its parent's body.
             w.Box("Part", {0.2f, 0, 0}, {.parent = body});
             w.Frames(5);
         },
         {}},
        {"turned 45 degrees: the bounding boxes overlap, the boxes do not",
         [](BoxWorld& w) {
             w.Box("Diamond", {0, 0, 0}, {.euler = {0, 45, 0}});
             // The diamond reaches 0.707 along each axis and the probe begins at 0.55 on both, so
             // the bounding boxes overlap. The probe's nearest corner has x + z = 1.1, beyond the
             // diamond's edge at x + z = 0.707.
             w.Box("Probe", {1.05f, 0, 1.05f}, {.body = true});
             w.Frames(5);
         },
         {}},
        {"turned 45 degrees: the corner reaches past the unturned extent",
         [](BoxWorld& w) {
             w.Box("Diamond", {0, 0, 0}, {.euler = {0, 45, 0}});
             // The probe begins at x 0.65: past the unturned half size of 0.5, but within the
             // turned corner at 0.707.
             w.Box("Probe", {1.15f, 0, 0}, {.body = true});
             w.Frames(5);
         },
         {"Diamond:Probe", "Probe:Diamond"}},
        {"collider under a turned and scaled parent",
         [](BoxWorld& w) {
             // The parent turns local x onto world -z and stretches it 8 times: the strip covers z -6..2.
             Object* road = w.engine.scene().CreateObject("Road");
             road->transform().SetLocalEulerAngles({0, 90, 0});
             road->transform().SetLocalScale({8, 1, 1});
             // Local x runs from -0.25 to 0.75; times 8 that is -2 to 6, which the turn lays along
             // world -z.
             w.Box("Strip", {0.25f, 0, 0}, {.parent = road});
             // Covers z 1.3 to 2.3 and so meets the strip's end at 2.
             w.Box("Near", {0, 0, 1.8f}, {.trigger = false, .body = true});
             // Begins at z 2.1, just past the strip. It does overlap Near, but both are solid, so
             // that pair reports nothing.
             w.Box("Far", {0, 0, 2.6f}, {.trigger = false, .body = true});
             w.Box("Back", {0, 0, -5.5f}, {.trigger = false, .body = true});
             w.Frames(3);
         },
         {"Strip:Near", "Near:Strip", "Strip:Back", "Back:Strip"}},
        {"deactivated collider gets none",
         [](BoxWorld& w) {
             w.Box("Player", {0, 0, -3}, {.body = true, .velocity = {0, 0, 6}});
             w.Box("Wall", {0, 0, 0})->SetActive(false);
             w.Frames(60);
         },
         {}},
        {"switched-off collider gets none",
         [](BoxWorld& w) {
             w.Box("Player", {0, 0, -3}, {.body = true, .velocity = {0, 0, 6}});
             // Here the object stays active and only its collider is off, unlike the case before.
             w.Box("Wall", {0, 0, 0})->GetComponent<engine::BoxCollider>()->SetEnabled(false);
             w.Frames(60);
         },
         {}},
        {"leaving and coming back starts again",
         [](BoxWorld& w) {
             Object* player = w.Box("Player", {0, 0, -3}, {.body = true, .velocity = {0, 0, 6}});
             w.Box("Wall", {0, 0, 0});
             w.Frames(60);
             // By now the player has left the wall and stands near z 3; the reversed velocity
             // takes it back through.
             player->GetComponent<Mover>()->velocity = {0, 0, -6};
             w.Frames(60);
         },
         {"Player:Wall", "Wall:Player", "Player:Wall", "Wall:Player"}},
        {"staying inside starts once",
         [](BoxWorld& w) {
             // Half a second at 0.1 moves it only 0.05, so the overlap never ends.
             w.Box("Player", {0, 0, 0}, {.body = true, .velocity = {0, 0, 0.1f}});
             w.Box("Wall", {0, 0, 0});
             w.Frames(30);
         },
         {"Player:Wall", "Wall:Player"}},
        {"deactivated while touching, then back: starts again",
         [](BoxWorld& w) {
             w.Box("Player", {0, 0, 0}, {.body = true});
             Object* wall = w.Box("Wall", {0, 0, 0});
             w.Frames(3);
             // Deactivation has to end the contact, or the return would be taken for the same one
             // and add no entries.
             wall->SetActive(false);
             w.Frames(3);
             wall->SetActive(true);
             w.Frames(3);
         },
         {"Player:Wall", "Wall:Player", "Player:Wall", "Wall:Player"}},
        // Boxes that stand still are kept between steps: each way of moving one must be seen.
        {"a still wall moved by code onto a resting body",
         [](BoxWorld& w) {
             w.Box("Player", {0, 0, 0}, {.body = true});
             Object* wall = w.Box("Wall", {0, 0, 5});
             w.Frames(3);
             // The first frames let both boxes come to rest as separate; the wall then covers z 0
             // to 1 and overlaps the player up to 0.5.
             wall->transform().SetPosition({0, 0, 0.5f});
             w.Frames(3);
         },
         {"Player:Wall", "Wall:Player"}},
        {"a still wall carried by its parent",
         [](BoxWorld& w) {
             w.Box("Player", {0, 0, 0}, {.body = true});
             Object* stand = w.engine.scene().CreateObject("Stand");
             stand->transform().SetLocalPosition({0, 0, 5});
             w.Box("Wall", {0, 0, 0}, {.parent = stand});
             w.Frames(3);
             // Only the parent moves. The wall's local position stays the same, so the change
             // shows only in its world transform.
             stand->transform().Translate({0, 0, -5});
             w.Frames(3);
         },
         {"Player:Wall", "Wall:Player"}},
        {"a still wall that grows to reach",
         [](BoxWorld& w) {
             w.Box("Player", {0, 0, 0}, {.body = true});
             Object* wall = w.Box("Wall", {0, 0, 3});
             w.Frames(3);
             // No transform changes here, only the collider's size. The wall grows from z 2.5..3.5
             // to 0.5..5.5, so its face just meets the player's at 0.5, and that counts as a
             // contact.
             wall->GetComponent<engine::BoxCollider>()->size = {1, 1, 5};
             w.Frames(3);
         },
         {"Player:Wall", "Wall:Player"}},
        {"a still wall given a new parent in place of its old one",
         [](BoxWorld& w) {
             w.Box("Player", {0, 0, 0}, {.body = true});
             Object* far = w.engine.scene().CreateObject("Far");
             far->transform().SetLocalPosition({0, 0, 9});
             Object* wall = w.Box("Wall", {0, 0, 0}, {.parent = far});
             w.Frames(3);
             // Keeping the local position of zero moves the wall from world z 9 to 0 without any
             // call on its transform.
             wall->SetParent(nullptr, /*worldPositionStays=*/false);
             w.Frames(3);
         },
         {"Player:Wall", "Wall:Player"}},
        {"a handler destroying the other at once",
         [](BoxWorld& w) {
             // T1 is gone before its own turn, so "T1:M" is missing, while M must still go on to
             // meet T2.
             w.Box("M", {0, 0, 0}, {.body = true, .action = OnContact::DestroyOther});
             w.Box("T1", {0, 0, 0});
             w.Box("T2", {0, 0, 0});
             w.Frames(3);
         },
         {"M:T1", "M:T2"}},
        {"a handler destroying its own object at once",
         [](BoxWorld& w) {
             // Once M is gone, neither T1's side nor the pair with T2 may be reported.
             w.Box("M", {0, 0, 0}, {.body = true, .action = OnContact::DestroySelf});
             w.Box("T1", {0, 0, 0});
             w.Box("T2", {0, 0, 0});
             w.Frames(3);
         },
         {"M:T1"}},
    };
    return cases;
}

TEST(Contacts, StartsAsTable) {
    for (const ContactCase& c : Cases()) {
        BoxWorld world;
        c.run(world);
        EXPECT_EQ(world.journal, c.expected) << c.name;
    }
}

TEST(Contacts, DestroyedCollidersLeaveThePairSet) {
    BoxWorld world;
    world.Box("Player", {0, 0, 0}, {.body = true});
    Object* a = world.Box("A", {0, 0, 0});
    world.Box("B", {0, 0, 0});
    world.Frames(2);
    auto* physics = world.engine.GetSystem<engine::PhysicsSystem>();
    // The pairs are Player with A and Player with B. A and B overlap as well but have no body
    // between them.
    EXPECT_EQ(physics->contactCount(), 2u);
    world.engine.scene().Destroy(a);
    world.Frames(2);
    EXPECT_EQ(physics->contactCount(), 1u);
    // Player and B remain.
    EXPECT_EQ(physics->colliderCount(), 2u);
}

TEST(Contacts, SystemAddedAfterTheCollidersFindsThem) {
    engine::Engine engine;
    std::vector<std::string> journal;
    for (const char* name : {"Player", "Wall"}) {
        Object* obj = engine.scene().CreateObject(name);
        obj->AddComponent<engine::BoxCollider>()->isTrigger = true;
        obj->AddComponent<scene3dtest::ContactLog>(journal, OnContact::Record);
        // Added after the collider, so the body must be found whichever of the two came first.
        if (std::string(name) == "Player") obj->AddComponent<engine::Rigidbody>();
    }
    // Without the 3D systems a frame reports no contacts, even though the boxes already overlap.
    engine.RunFrame(BoxWorld::kFrame);
    EXPECT_TRUE(journal.empty());
    engine::InstallScene3d(engine);
    engine.RunFrame(BoxWorld::kFrame);
    EXPECT_EQ(journal, (Journal{"Player:Wall", "Wall:Player"}));
}

}  // namespace
