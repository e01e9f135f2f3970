/*
 * Checks what is handed to the renderer for a frame, from camera matrices to the finished draw
 * list. Scenes are built from cameras, mesh renderers, lights and settings in an engine with the
 * 3D systems installed; a list is then built from the render world and inspected as plain data, so
 * nothing is drawn. The camera tests project points by hand, and the list tests check choice,
 * order, world matrices, culling and environment values. A list is a snapshot: after changing the
 * scene, a test has to build again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/RenderWorld.h"
#include "engine/scene3d/Scene3dDrawList.h"

using engine::Camera;
using engine::Object;

namespace {

struct RenderFixture {
    engine::Engine engine;
    RenderFixture() { engine::InstallScene3d(engine); }

    Camera* MakeCamera(const char* name, bool main, glm::vec3 position = {0, 0, 0}) {
        Object* o = engine.scene().CreateObject(name);
        o->transform().SetLocalPosition(position);
        auto* c = o->AddComponent<Camera>();
        c->isMain = main;
        return c;
    }
    engine::MeshRenderer* MakeRenderer(const char* name, engine::PrimitiveMesh mesh, glm::vec3 position) {
        Object* o = engine.scene().CreateObject(name);
        o->transform().SetLocalPosition(position);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->mesh = mesh;
        return r;
    }
    // Each call starts from an empty list. The default aspect is width over height, 9 / 16 =
    // 0.5625, an upright screen.
    engine::Scene3dDrawList Build(float aspect = 0.5625f) {
        engine::Scene3dDrawList list;
        list.Build(engine.GetSystem<engine::RenderWorld>(), aspect);
        return list;
    }
};

// Projects a world point and divides by w, so the visible range is -1 to 1 on each axis. The point
// must not lie in the camera's own plane, where w is 0.
glm::vec3 ToNdc(const Camera& c, float aspect, glm::vec3 world) {
    const glm::vec4 clip = c.ProjectionMatrix(aspect) * c.ViewMatrix() * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(Camera, MatricesPutTheForwardViewInTheMiddleWithRightAndUpKept) {
    RenderFixture f;
    Camera* cam = f.MakeCamera("Cam", true, {0, 25, -10});
    cam->transform().SetLocalEulerAngles({75, 0, 0});  // looking down the road from above
    cam->transform().SetLocalScale({3, 3, 3});  // a camera's scale does not change its view
    const float aspect = 0.5625f;
    const glm::vec3 ahead = cam->transform().position() + 10.0f * cam->transform().forward();
    const glm::vec3 centre = ToNdc(*cam, aspect, ahead);
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    EXPECT_GT(centre.z, -1.0f);
    EXPECT_LT(centre.z, 1.0f);
    // A step to the camera's right must raise x on screen, and a step up must raise y; a mirrored
    // view would fail here.
    EXPECT_GT(ToNdc(*cam, aspect, ahead + cam->transform().right()).x, 0.1f);
    EXPECT_GT(ToNdc(*cam, aspect, ahead + cam->transform().up()).y, 0.1f);
    // A point 2000 units ahead lies past the default far plane, so its depth exceeds 1.
    EXPECT_GT(ToNdc(*cam, aspect, cam->transform().position() + 2000.0f * cam->transform().forward()).z, 1.0f);
}

TEST(Camera, FrontFacesOfPrimitivesAreCounterClockwiseOnScreen) {
    RenderFixture f;
    Camera* cam = f.MakeCamera("Cam", true, {0, 0, -5});
    const engine::Mesh& box = engine::Mesh::Primitive(engine::PrimitiveMesh::Box);
    int front = 0;
    for (size_t t = 0; t < box.indices.size(); t += 3) {
        glm::vec3 p[3];
        for (int k = 0; k < 3; ++k) p[k] = ToNdc(*cam, 1.0f, box.positions[box.indices[t + k]]);
        // Twice the signed area of the projected triangle. With y pointing up it is positive for
        // counter-clockwise corners: (0,0), (1,0), (0,1) give 1.
        const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        // The camera stands at z -5 looking along +z, so it sees the side whose normal points to
        // -z.
        const bool facesCamera = box.normals[box.indices[t]].z < -0.5f;
        if (facesCamera) {
            EXPECT_GT(area, 0.0f);
            ++front;
        }
    }
    // One side of the box is two triangles; the count also proves that the check above did run.
    EXPECT_EQ(front, 2);
}

TEST(Camera, BadSettingsStillGiveAFiniteProjection) {
    RenderFixture f;
    Camera* cam = f.MakeCamera("Cam", true);
    // Each of these values, and the aspect of 0 below, could lead to a division by zero or a
    // reversed depth range if used unchanged.
    cam->fieldOfView = 0.0f;
    cam->nearClipPlane = -1.0f;
    cam->farClipPlane = -5.0f;
    const glm::mat4 p = cam->ProjectionMatrix(0.0f);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(p[i][j]));
    }
}

TEST(Camera, MainIsTheFirstLiveCameraMarkedMain) {
    RenderFixture f;
    f.MakeCamera("UICamera", false);
    Camera* first = f.MakeCamera("Main1", true);
    Camera* second = f.MakeCamera("Main2", true);
    EXPECT_EQ(Camera::Main(), first);
    first->gameObject().SetActive(false);
    // An inactive camera is passed over, and the next one marked main takes its place.
    EXPECT_EQ(Camera::Main(), second);
    f.engine.scene().DestroyImmediate(&second->gameObject());
    // UICamera is still alive but not marked main, so it does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
    first->gameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), first);
}

TEST(DrawList, HoldsLiveVisibleRenderersOpaqueFirstAndCamerasByDepth) {
    RenderFixture f;
    Camera* back = f.MakeCamera("Back", true);
    back->depth = 1;
    Camera* front = f.MakeCamera("Front", false, {0, 5, 0});
    // The lower depth comes first in the list although this camera was created second.
    front->depth = -1;
    // Neither main nor scene drawing is set, and the list must hold no entry for it.
    f.MakeCamera("Canvas", false)->renderScene = false;

    auto glass = std::make_shared<engine::Material>();
    glass->transparent = true;
    // Created before the road on purpose: the opaque road must still come first, so creation order
    // alone would fail.
    f.MakeRenderer("Glass", engine::PrimitiveMesh::Sphere, {0, 0, 1})->SetSharedMaterial(glass);
    auto* road = f.MakeRenderer("Road", engine::PrimitiveMesh::Plane, {0, 0, 50});
    road->transform().SetLocalScale({12, 1, 50});
    f.MakeRenderer("Hidden", engine::PrimitiveMesh::Box, {0, 0, 2})->visible = false;
    f.MakeRenderer("Off", engine::PrimitiveMesh::Box, {0, 0, 3})->gameObject().SetActive(false);

    const engine::Scene3dDrawList list = f.Build();
    ASSERT_EQ(list.cameras.size(), 2u);
    EXPECT_EQ(list.cameras[0].position, glm::vec3(0, 5, 0));
    EXPECT_EQ(list.cameras[1].position, glm::vec3(0, 0, 0));
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].mesh, engine::PrimitiveMesh::Plane);
    // With the default size and centre the mesh matrix is simply the object's own.
    EXPECT_EQ(list.items[0].world, road->transform().localToWorld());
    ASSERT_NE(list.items[0].material, nullptr);
    // The road was given no material, yet its item carries a white one, so drawing needs no null
    // check.
    EXPECT_EQ(list.items[0].material->color, engine::Color::White());
    EXPECT_EQ(list.items[1].mesh, engine::PrimitiveMesh::Sphere);
    EXPECT_EQ(list.items[1].material, glass);
}

TEST(DrawList, AMeshIsSizedAndMovedInsideItsObjectWithoutScalingTheChildren) {
    RenderFixture f;
    // A road piece turned to lie along +z, its mesh 12 wide and 50 long, a wall standing on it.
    auto* road = f.MakeRenderer("Road", engine::PrimitiveMesh::Box, {0, 0, 100});
    // This turn takes local -y to world +z and local z to world +y.
    road->transform().SetLocalEulerAngles({-90, 0, 0});
    road->size = {12, 50, 0.2f};
    // Along local y the mesh runs from -25 - 25 = -50 to -25 + 25 = 0, which becomes world z 150
    // down to 100.
    road->center = {0, -25, 0};
    Object* wall = f.engine.scene().CreateObject("Wall", &road->gameObject());
    wall->transform().SetLocalPosition({0, -10, 0});

    const engine::Scene3dDrawList list = f.Build();
    ASSERT_EQ(list.items.size(), 1u);
    const glm::mat4& world = list.items[0].world;
    // Takes points of the unit mesh, whose corners lie at 0.5 either way, to world space.
    auto at = [&](glm::vec3 p) { return glm::vec3(world * glm::vec4(p, 1.0f)); };
    const glm::vec3 nearCorner = at({-0.5f, 0.5f, 0});
    const glm::vec3 farCorner = at({0.5f, -0.5f, 0});
    EXPECT_NEAR(nearCorner.x, -6.0f, 1e-4f);
    EXPECT_NEAR(nearCorner.z, 100.0f, 1e-3f);
    EXPECT_NEAR(farCorner.x, 6.0f, 1e-4f);
    EXPECT_NEAR(farCorner.z, 150.0f, 1e-3f);
    EXPECT_NEAR(at({0, 0, 0.5f}).y, 0.1f, 1e-4f) << "the thin side stands up";
    // The product of the three factors is the change in volume. It would be 12 * 50 * 0.2 = 120 if
    // the mesh size reached the child.
    const glm::vec3 wallScale = wall->transform().lossyScale();
    EXPECT_NEAR(wallScale.x * wallScale.y * wallScale.z, 1.0f, 1e-4f) << "the children keep their size";
    // Local y -10 becomes 10 further along z from the road's 100; the mesh's centre plays no part.
    EXPECT_NEAR(wall->transform().position().z, 110.0f, 1e-3f);
}

TEST(DrawList, WhatNoCameraCanSeeIsLeftOut) {
    RenderFixture f;
    Camera* cam = f.MakeCamera("Cam", true, {0, 6, -10});
    cam->transform().SetLocalEulerAngles({30, 0, 0});
    cam->farClipPlane = 200.0f;
    f.MakeRenderer("Ahead", engine::PrimitiveMesh::Box, {0, 0, 20});
    f.MakeRenderer("Behind", engine::PrimitiveMesh::Box, {0, 0, -30});
    // Level with the visible box in z, but 80 to the side.
    f.MakeRenderer("FarBeside", engine::PrimitiveMesh::Sphere, {80, 0, 20});
    // Straight ahead, but well beyond the far plane at 200.
    f.MakeRenderer("PastTheFarPlane", engine::PrimitiveMesh::Sphere, {0, 0, 400});
    // Its middle is out of view, its end is not.
    auto* road = f.MakeRenderer("Road", engine::PrimitiveMesh::Box, {0, 0, -40});
    // The mesh spans z -70 to -10, so it ends level with the camera, and a test of its middle
    // alone would drop it.
    road->size = {13, 0.5f, 60};
    // Builds a new list on each call and finds the renderer of an item by its equal world matrix.
    // This works only while no two renderers here share a matrix. Sorting keeps draw order out of
    // the comparison.
    auto names = [&f] {
        std::vector<std::string> out;
        for (const engine::DrawItem& item : f.Build().items) {
            for (const engine::MeshRenderer* r : f.engine.GetSystem<engine::RenderWorld>()->renderers()) {
                if (r->MeshToWorld() == item.world) out.push_back(r->gameObject().name());
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Ahead", "Road"}));

    // A second camera looking back sees what lies behind.
    Camera* back = f.MakeCamera("Back", false, {0, 6, -10});
    back->transform().SetLocalEulerAngles({30, 180, 0});
    // One camera seeing an object is enough to keep it, so Ahead stays, and Road is still listed
    // once.
    EXPECT_EQ(names(), (std::vector<std::string>{"Ahead", "Behind", "Road"}));
}

TEST(DrawList, EnvironmentComesFromRenderSettingsAndItsSunLight) {
    RenderFixture f;
    // A scene without settings still builds, with fog off.
    EXPECT_FALSE(f.Build().environment.fog);

    Object* level = f.engine.scene().CreateObject("Level");
    auto* settings = level->AddComponent<engine::RenderSettings>();
    settings->fog = true;
    settings->fogColor = {0.2f, 0.3f, 0.4f, 1};
    settings->fogStartDistance = 20;
    settings->fogEndDistance = 120;
    // Length 2 on purpose: the list must carry the direction at length 1.
    settings->sunDirection = {0, -2, 0};
    EXPECT_EQ(f.engine.GetSystem<engine::RenderWorld>()->settings(), settings);

    engine::Scene3dEnvironment env = f.Build().environment;
    EXPECT_TRUE(env.fog);
    EXPECT_EQ(env.fogColor, settings->fogColor);
    EXPECT_EQ(env.fogStart, 20.0f);
    EXPECT_EQ(env.fogEnd, 120.0f);
    EXPECT_EQ(env.sunDirection, glm::vec3(0, -1, 0));
    EXPECT_EQ(env.skyTop, settings->skyTopColor);

    Object* sunObject = f.engine.scene().CreateObject("Sun");
    sunObject->transform().SetLocalEulerAngles({90, 0, 0});  // forward turns to straight down
    auto* sun = sunObject->AddComponent<engine::Light>();
    sun->color = engine::Color::Red();
    sun->intensity = 0.7f;
    // Stored as a handle, not a pointer, so the settings can outlive the light. While the light
    // lives, its direction, colour and intensity replace the values kept in the settings.
    settings->sun = sun->handleAs<engine::Light>();
    auto sky = std::make_shared<engine::Material>();
    sky->color = engine::Color::Black();
    // The skybox material's colour takes the place of the settings' sky top colour.
    settings->skybox = sky;
    env = f.Build().environment;
    EXPECT_NEAR(env.sunDirection.y, -1.0f, 1e-5f);
    EXPECT_EQ(env.sunColor, engine::Color::Red());
    EXPECT_EQ(env.sunIntensity, 0.7f);
    EXPECT_EQ(env.skyTop, engine::Color::Black());

    f.engine.scene().DestroyImmediate(sunObject);
    // With the light destroyed, the handle no longer leads to it and the settings' own sun colour
    // applies again.
    EXPECT_EQ(f.Build().environment.sunColor, settings->sunColor);
}

}  // namespace
