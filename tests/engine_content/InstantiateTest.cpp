/*
 * Builds scene trees from prefab files and from live objects, then checks their names, fields,
 * references, order and wake timing. Tests that load a prefab pass a resource path to resources(),
 * while copy tests pass an Object to the same Instantiate, and the results are compared with
 * literal values that match content under root_. SameTree compares two serialized trees, so a tree
 * can be written out, copied and written out again without each field being listed by hand.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ContentFixture.h"
#include "engine/content/TreeWriter.h"
#include "engine/core/Engine.h"

namespace content_test {
namespace {

using engine::Object;

// Equal JSON, numbers within a rounding tolerance (Euler angles travel through a quaternion).
::testing::AssertionResult SameTree(const nlohmann::json& a, const nlohmann::json& b, const std::string& at = "") {
    // Numbers are compared before types because nlohmann::json gives 1 and 1.0 different types,
    // and either form may appear for the same value. With this limit 90.0 equals 89.9996 but not
    // 90.002.
    if (a.is_number() && b.is_number()) {
        if (std::fabs(a.get<double>() - b.get<double>()) < 1e-3) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << at << ": " << a << " != " << b;
    }
    // The loops below rely on this size check. Both arrays have the same index range, and when
    // each key of a is found in an object b of equal size, b cannot hold an extra key.
    if (a.type() != b.type() || a.size() != b.size())
        return ::testing::AssertionFailure() << at << ": " << a << " != " << b;
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i) {
            // The path grows on the way down, so a failure names its place, for example
            // ".children[2].name". The first difference ends the walk.
            if (auto r = SameTree(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            // This check has to come first: b is const, and operator[] on a const json object must
            // not be given a missing key.
            if (!b.contains(it.key())) return ::testing::AssertionFailure() << at << ": no " << it.key();
            if (auto r = SameTree(it.value(), b[it.key()], at + "." + it.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    // Strings, booleans and nulls end up here and must match exactly.
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << at << ": " << a << " != " << b;
}

using InstantiateTest = ContentTest;

TEST_F(InstantiateTest, PrefabBuildsTreeWithFieldsReferencesAndNestedInstances) {
    Object* panel = resources().Instantiate("UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
    ASSERT_EQ(panel->childCount(), 4u);

    auto* rect = panel->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(rect->size, glm::vec2(100, 100)) << "a field the text leaves out keeps its default";

    auto* data = panel->GetComponent<TestPanel>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->title, "Shop");
    EXPECT_EQ(data->speed, 5.0f);
    EXPECT_EQ(data->offset, glm::vec3(1, 2, 3));
    Object* image = panel->Find("Icon/Image");
    ASSERT_NE(image, nullptr);
    // Pointers are compared, not values. The icon field must hold the TestImage component of this
    // very tree, while target below holds an Object.
    EXPECT_EQ(data->icon.get(), image->GetComponent<TestImage>());
    EXPECT_EQ(data->target.get(), panel->Find("Bonus"));
    ASSERT_EQ(data->items.size(), 3u);
    EXPECT_EQ(data->items[0].get(), panel->Find("Rows")->child(0));
    EXPECT_EQ(data->items[1].get(), panel->Find("Rows")->child(1));
    // An entry can also refer to the root that carries the list; its written form is ".".
    EXPECT_EQ(data->items[2].get(), panel);
    ASSERT_EQ(data->frames.size(), 2u);
    ASSERT_TRUE(data->frames[1]);
    EXPECT_EQ(data->frames[1]->width, 8);
    ASSERT_TRUE(data->clip);
    EXPECT_EQ(data->clip->samples.size(), 5u);

    auto* tinted = image->GetComponent<TestImage>();
    // A byte alpha of 128 becomes 128/255, about 0.50196, so a plain 0.5 would fail at this
    // tolerance.
    EXPECT_NEAR(tinted->color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(tinted->fill, 0.25f);
    EXPECT_EQ(image->transform().position(), glm::vec3(10, 20, 0)) << "Icon's transform applies to its child";
    // The angle is converted back from a quaternion and needs a tolerance, unlike the position
    // above.
    EXPECT_NEAR(panel->Find("Icon")->transform().localEulerAngles().z, 90.0f, 1e-3);

    // Nested instances: overrides on their root, references relative to their own root.
    Object* bonus = panel->Find("Bonus");
    EXPECT_EQ(bonus->transform().localPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(bonus->transform().localScale(), glm::vec3(0.5f)) << "members not overridden keep the prefab's";
    auto* coinData = bonus->GetComponent<TestPanel>();
    EXPECT_EQ(coinData->icon.get(), bonus->GetComponent<TestImage>());
    EXPECT_EQ(coinData->target.get(), bonus->Find("Shine"));
    // This instance is fetched by index, which the child count of 4 asserted at the top makes
    // valid.
    Object* plainCoin = panel->child(3);
    EXPECT_EQ(plainCoin->name(), "Coin");
    EXPECT_FALSE(plainCoin->activeSelf());
    EXPECT_FALSE(bonus->Find("Shine")->activeSelf());
}

// The panel refers to an image deeper in the tree. If each component woke as soon as its own
// object was read, that image would not exist yet, or would still have its default colour.
TEST_F(InstantiateTest, ComponentsWakeAfterTheWholeTreeIsRead) {
    Object* panel = resources().Instantiate("UI/Panel");
    ASSERT_NE(panel, nullptr);
    auto* data = panel->GetComponent<TestPanel>();
    EXPECT_TRUE(data->iconAtAwake);
    EXPECT_NEAR(data->iconColorAtAwake.g, 1.0f, 1e-6) << "the referenced child's fields were read before Awake";
    // Exactly one enable: components must not be switched on during the build and again at its
    // end.
    EXPECT_EQ(data->enables, 1);
    auto* marker = panel->GetComponent<TestMarker>();
    EXPECT_FALSE(marker->enabled());
    EXPECT_FALSE(marker->isActiveAndEnabled());
    EXPECT_FALSE(panel->child(3)->GetComponent<TestPanel>()->isActiveAndEnabled()) << "inactive nested instance";
}

// First and Second take indices 0 and 1, so the prefab instance must land at 2 and its copy at 3.
// Neither name gets a suffix or number.
TEST_F(InstantiateTest, CopyKeepsTheTemplateNameAndIsTheLastChild) {
    Object* parent = scene().CreateObject("Parent");
    scene().CreateObject("First", parent);
    scene().CreateObject("Second", parent);

    Object* coin = resources().Instantiate("Prefab/Coin", parent);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_EQ(parent->child(2), coin);

    Object* copy = resources().Instantiate(*coin, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Coin");
    EXPECT_EQ(parent->child(3), copy);
    EXPECT_EQ(copy->GetComponent<TestPanel>()->target.get(), copy->Find("Shine")) << "references point into the copy";

    Object* root = resources().Instantiate("Prefab/Coin");
    ASSERT_NE(root, nullptr);
    // Without a parent the new object becomes a scene root, placed after the existing root
    // "Parent".
    EXPECT_EQ(scene().root(scene().rootCount() - 1), root);
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(InstantiateTest, SerializedTreeInstantiatesToAnEqualTree) {
    Object* panel = resources().Instantiate("UI/Panel");
    ASSERT_NE(panel, nullptr);
    // The spot checks on this first text are needed because the comparison of the two texts
    // further down would also pass if both had lost the same field.
    const nlohmann::json first = nlohmann::json::parse(engine::SerializeTree(*panel));
    EXPECT_EQ(first["rect"]["anchorMax"], nlohmann::json::parse("[1,1]"));
    EXPECT_EQ(first["components"][0]["icon"], "Icon/Image");
    // Two children of Rows are called Row. The first is written plainly and the second as Row#1,
    // counted from zero, so each path leads back to one sibling.
    EXPECT_EQ(first["components"][0]["items"], nlohmann::json::parse(R"(["Rows/Row","Rows/Row#1","."])"));
    EXPECT_EQ(first["components"][0]["frames"][0], "Pictures/dot");
    EXPECT_EQ(first["components"][1]["enabled"], false);
    EXPECT_EQ(first["children"][2]["name"], "Bonus");
    EXPECT_EQ(first["children"][2]["components"][1]["target"], "Bonus/Shine") << "written relative to the outer root";

    Object* copy = resources().Instantiate(*panel);
    ASSERT_NE(copy, nullptr);
    const nlohmann::json second = nlohmann::json::parse(engine::SerializeTree(*copy));
    EXPECT_TRUE(SameTree(first, second));
    EXPECT_FALSE(engine::Log::Contains("copy of")) << "a round trip reports no content error";
}

TEST_F(InstantiateTest, PrefabIsParsedOnceAndShared) {
    engine::PrefabRef first = resources().LoadPrefab("Prefab/Coin");
    ASSERT_TRUE(first);
    // With the file gone, the second load and the Instantiate can only succeed from the cached
    // prefab.
    std::filesystem::remove(root_ / "Prefab/Coin.prefab");
    EXPECT_EQ(resources().LoadPrefab("Prefab/Coin"), first);
    EXPECT_NE(resources().Instantiate("Prefab/Coin"), nullptr);
}

TEST_F(InstantiateTest, MissingResourcesLoadAsNone) {
    EXPECT_EQ(resources().LoadPrefab("Prefab/Nope"), nullptr);
    EXPECT_EQ(resources().Instantiate("Prefab/Nope"), nullptr);
    EXPECT_EQ(resources().LoadPicture("Pictures/nope"), nullptr);
    EXPECT_EQ(resources().LoadSound("Sounds/nope"), nullptr);
    EXPECT_FALSE(resources().LoadText("Texts/nope").has_value());
    // The failed Instantiate above must not leave a partly built object in the scene.
    EXPECT_EQ(scene().rootCount(), 0u);
}

TEST_F(InstantiateTest, TextPrefersJsonOverTxt) {
    // Resource names carry no extension. The texts are compared with their final newline, so the
    // content must come back untrimmed.
    EXPECT_EQ(resources().LoadText("Texts/hello"), "{\"greeting\": \"hello\"}\n");
    EXPECT_EQ(resources().LoadText("Texts/only"), "only text\n");
}

TEST_F(InstantiateTest, ResourcesAreReachableFromTheEngine) {
    // Both lookups must give the same instance that the fixture uses, not an equal one.
    EXPECT_EQ(engine_.GetSystem<engine::Resources>(), &resources());
    EXPECT_EQ(engine::Current<engine::Resources>(), &resources());
}

}  // namespace
}  // namespace content_test
