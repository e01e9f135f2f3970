/*
 * Writes a small set of material and prefab files to a temporary directory, loads them through the
 * real Resources and MaterialLibrary, and checks the resulting components. The tests cover field
 * values, sharing of materials named by path, scene-wide settings, writing a renderer back to
 * JSON, and what remains after faulty content. The fixture must register the component types and
 * install the engine systems before a test instantiates a prefab.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/MaterialLibrary.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RegisterScene3dComponents.h"
#include "engine/scene3d/RenderWorld.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/Rigidbody.h"

using engine::Object;

namespace {

// Pairs of relative path and file text. Broken.material is cut off in the middle, while
// Odd.material is valid JSON with one unusable member beside two good ones, so the two fail in
// different ways. Marker names one material by path and spells out another in place, which the
// sharing test depends on.
const char* const kFiles[][2] = {
    {"Materials/Gold.material", R"({ "color": "#FFCC00", "mainTextureScale": [2, 1] })"},
    {"Materials/Broken.material", R"({ "color": )"},
    {"Materials/Odd.material", R"({ "color": "red", "transparent": true, "sortOrder": 2 })"},
    {"Prefab/Marker.prefab", R"(
{ "name": "Marker", "transform": { "position": [0, 0, 5] },
  "components": [
    { "type": "BoxCollider", "center": [0, 0.5, 0], "size": [2, 1, 0.5], "isTrigger": true },
    { "type": "MeshRenderer", "mesh": "Cylinder", "material": "Materials/Gold" },
    { "type": "Animator", "triggers": [ { "name": "scale", "duration": 0.3, "peakScale": 1.5 } ] } ],
  "children": [
    { "name": "Glass", "components": [
      { "type": "MeshRenderer", "mesh": 3, "visible": false, "center": [0, 1, 0], "size": [2, 0.1, 2],
        "material": { "color": [0, 0, 1, 0.5], "transparent": true } } ] } ] })"},
    {"Prefab/Stage.prefab", R"(
{ "name": "Stage",
  "components": [
    { "type": "RenderSettings", "fog": true, "fogColor": [0.5, 0.6, 0.7], "fogStartDistance": 10,
      "fogEndDistance": 90, "sun": "Sun", "skybox": "Materials/Gold" } ],
  "children": [
    { "name": "Sun", "transform": { "rotation": [90, 0, 0] }, "components": [ { "type": "Light", "intensity": 0.8 } ] },
    { "name": "Main Camera", "components": [
      { "type": "Camera", "isMain": true, "clearFlags": "SolidColor", "fieldOfView": 50 } ] },
    { "name": "Player", "components": [ { "type": "Rigidbody" }, { "type": "BoxCollider" } ] } ] })"},
    {"Prefab/BadMesh.prefab", R"(
{ "name": "Bad", "components": [ { "type": "MeshRenderer", "mesh": "Teapot", "visible": false } ] })"},
    {"Prefab/EscapingMaterial.prefab", R"(
{ "name": "Bad", "components": [ { "type": "MeshRenderer", "material": "../Materials/Gold" } ] })"},
};

// Gives each test its own engine and its own copy of the files on disk.
class Scene3dContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterScene3dComponents(engine::ComponentRegistry::Instance());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep runs that happen side by side out of each other's
        // directory.
        root_ =
            std::filesystem::temp_directory_path() / ("hr_scene3d_" + std::to_string(getpid()) + "_" + info->name());
        // Clears what an aborted run with the same process id may have left behind.
        std::filesystem::remove_all(root_);
        for (const auto& [path, text] : kFiles) {
            // An output stream does not create missing directories.
            std::filesystem::create_directories((root_ / path).parent_path());
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before anything loads it.
            std::ofstream(root_ / path) << text;
        }
        resources_ = &engine::Resources::Install(engine_, root_);
        engine::InstallScene3d(engine_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Asks Resources for the file's name, so that expected log lines spell it the way the engine
    // does. Needs SetUp to have run, as resources_ is null until then.
    std::string File(const std::string& path) const { return resources_->FileName(path, ""); }

    engine::Engine engine_;
    engine::Resources* resources_ = nullptr;
    std::filesystem::path root_;
};

TEST_F(Scene3dContent, PrefabFieldsReadAndNamedMaterialsAreShared) {
    Object* first = resources_->Instantiate("Prefab/Marker");
    // A second instance of the same prefab shows which materials are shared and which belong to
    // one object.
    Object* second = resources_->Instantiate("Prefab/Marker");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    auto* collider = first->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->center, glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(collider->size, glm::vec3(2, 1, 0.5f));
    EXPECT_TRUE(collider->isTrigger);
    ASSERT_EQ(first->GetComponent<engine::Animator>()->triggers.size(), 1u);
    EXPECT_EQ(first->GetComponent<engine::Animator>()->triggers[0].peakScale, 1.5f);

    auto* gold = first->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(gold->mesh, engine::PrimitiveMesh::Cylinder);
    ASSERT_NE(gold->sharedMaterial(), nullptr);
    // Compares pointers, not contents: a material named by path is one object for both instances
    // and for the library.
    EXPECT_EQ(gold->sharedMaterial(), second->GetComponent<engine::MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(gold->sharedMaterial(), engine::Current<engine::MaterialLibrary>()->Load("Materials/Gold"));
    // CC is 204, and 204 / 255 = 0.8; alpha is 1 because the text gives none.
    EXPECT_EQ(gold->sharedMaterial()->color, (engine::Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(gold->sharedMaterial()->mainTextureScale, glm::vec2(2, 1));

    auto* glass = first->Find("Glass")->GetComponent<engine::MeshRenderer>();
    // The file gives the mesh as the number 3, so numbers are accepted as well as names.
    EXPECT_EQ(glass->mesh, engine::PrimitiveMesh::Sphere);
    EXPECT_FALSE(glass->visible);
    EXPECT_EQ(glass->center, glm::vec3(0, 1, 0));
    EXPECT_EQ(glass->size, glm::vec3(2, 0.1f, 2));
    ASSERT_NE(glass->sharedMaterial(), nullptr);
    EXPECT_TRUE(glass->sharedMaterial()->transparent);
    // A material spelled out inside the prefab has no path to be shared by, so each instance gets
    // its own.
    EXPECT_NE(glass->sharedMaterial(), second->Find("Glass")->GetComponent<engine::MeshRenderer>()->sharedMaterial());
}

TEST_F(Scene3dContent, SceneLookComesFromContent) {
    Object* stage = resources_->Instantiate("Prefab/Stage");
    ASSERT_NE(stage, nullptr);
    // Fetched from the render world rather than from the stage object, which also proves that the
    // component made itself known there.
    engine::RenderSettings* settings = engine_.GetSystem<engine::RenderWorld>()->settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->fog);
    EXPECT_EQ(settings->fogEndDistance, 90.0f);
    // Fatal, since the next line dereferences it. The prefab holds just the name "Sun", which must
    // have been resolved to the light on the child of that name.
    ASSERT_TRUE(settings->sun);
    EXPECT_EQ(&settings->sun->gameObject(), stage->Find("Sun"));
    EXPECT_EQ(settings->skybox, engine::Current<engine::MaterialLibrary>()->Load("Materials/Gold"));
    // Nobody passes the camera in: Main has to find the one the prefab marks with isMain.
    engine::Camera* main = engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name(), "Main Camera");
    EXPECT_EQ(main->clearFlags, engine::CameraClear::SolidColor);
    EXPECT_EQ(main->fieldOfView, 50.0f);
    EXPECT_NE(stage->Find("Player")->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(Scene3dContent, MaterialsWriteAsTheirPathUntilARendererOwnsACopy) {
    Object* marker = resources_->Instantiate("Prefab/Marker");
    ASSERT_NE(marker, nullptr);
    auto* renderer = marker->GetComponent<engine::MeshRenderer>();
    const auto& registry = engine::ComponentRegistry::Instance();
    // The whole text is compared, so member order matters, and so do members the prefab never
    // mentions, such as center and size, which are written with their defaults. An empty optional
    // turns into an empty string and fails as an ordinary mismatch.
    EXPECT_EQ(registry.WriteFields(*renderer).value_or(""),
              R"({"mesh":"Cylinder","material":"Materials/Gold","visible":true,"center":[0,0,0],"size":[1,1,1]})");
    // material() gives the renderer a copy of its own to change, whereas sharedMaterial() leaves
    // it on the library's; from here on a path would no longer describe it.
    renderer->material().mainTextureOffset = {0.5f, 0};
    const std::string own = registry.WriteFields(*renderer).value_or("");
    // The color still reads 1, 0.8, 0, so the copy started from Gold and not from a blank
    // material. The text is matched only as far as the changed offset.
    EXPECT_NE(own.find(R"("material":{"color":[1,0.8,0,1],"mainTexture":null,"mainTextureOffset":[0.5,0])"),
              std::string::npos)
        << own;
}

struct BadContentCase {
    const char* name;
    const char* load;  // a prefab, or a material when it starts with "Materials/"
    // Text that must turn up in the log; a string, since some rows build it from a file name at
    // run time.
    std::string logLine;
};

TEST_F(Scene3dContent, BadContentIsReportedWithFileAndMemberAndStaysSafe) {
    const std::vector<BadContentCase> cases = {
        {"unknown mesh name", "Prefab/BadMesh",
         File("Prefab/BadMesh.prefab") + ": components[0].mesh: unknown name \"Teapot\""},
        {"material path leaving the content root", "Prefab/EscapingMaterial",
         "refused material path \"../Materials/Gold\""},
        {"material that is not JSON", "Materials/Broken", File("Materials/Broken.material") + ": not JSON"},
        {"material field of the wrong kind", "Materials/Odd", File("Materials/Odd.material") + ": color"},
    };
    for (const BadContentCase& c : cases) {
        const std::string what = c.load;
        if (what.starts_with("Materials/")) {
            engine::MaterialRef material = engine::Current<engine::MaterialLibrary>()->Load(what);
            // One bad member costs only itself: color is reported, while transparent and sortOrder
            // still take effect.
            if (what.ends_with("Odd")) {
                ASSERT_NE(material, nullptr) << c.name;
                EXPECT_TRUE(material->transparent) << c.name << ": the sound members still read";
                EXPECT_EQ(material->sortOrder, 2) << c.name;
            } else {
                // Text that cannot be parsed yields no material at all, not a default one.
                EXPECT_EQ(material, nullptr) << c.name;
            }
        } else {
            Object* object = resources_->Instantiate(what);
            // A bad field does not stop the prefab: the object and its renderer are still made.
            ASSERT_NE(object, nullptr) << c.name;
            auto* renderer = object->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << c.name;
            // The refused name leaves the default mesh, which the other prefab has too because it
            // names none.
            EXPECT_EQ(renderer->mesh, engine::PrimitiveMesh::Box) << c.name;
            EXPECT_EQ(renderer->sharedMaterial(), nullptr) << c.name;
        }
        EXPECT_TRUE(engine::Log::Contains(c.logLine)) << c.name << ": expected " << c.logLine;
    }
}

}  // namespace
