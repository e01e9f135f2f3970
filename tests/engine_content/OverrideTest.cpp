/*
 * Checks how an instance node changes the prefab it brings in, through root members, fields set by
 * path and added components or children, and which errors faulty nodes give. Each table entry
 * holds the JSON of one node; the parameterized test wraps it as the only child of UI/Case.prefab,
 * instantiates that file, compares the error lines and hands the built child to the entry's check.
 * A separate test at the end shows that an override stays with its own instance.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace content_test {
namespace {

using engine::Object;

std::string LabelText(Object* object, const char* path) {
    Object* found = object->Find(path);
    if (!found || !found->GetComponent<TestLabel>()) return "<none at " + std::string(path) + ">";
    return found->GetComponent<TestLabel>()->text;
}

// Accepts null, so the result of Find can be passed straight in. Null comes back for a missing
// object, for an object without a TestLink and for a link without a target.
Object* LinkTarget(Object* object) {
    auto* link = object ? object->GetComponent<TestLink>() : nullptr;
    return link ? link->target.get() : nullptr;
}

// One instance node of the widget fixtures (Widgets/Label, Button with a Label and an Icon, Row with a
// Button "Buy" and a Label "Title") inside UI/Case.prefab, as children[0].
struct OverrideCase {
    // Becomes part of the test name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    // JSON text of the node, pasted unchanged into the children array.
    const char* node;
    std::vector<std::string> errors;  // every error line, after the content root
    // Receives the built instance, not the Case root around it.
    std::function<void(Object* instance)> check;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; otherwise it
// would show the raw bytes of the struct.
void PrintTo(const OverrideCase& c, std::ostream* os) { *os << c.name; }

class OverrideTest : public ContentTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(OverrideTest, AppliesOverridesAndReportsEachFaultOnce) {
    const OverrideCase& c = GetParam();
    WriteFile(root_ / "UI/Case.prefab", std::string(R"({"name": "Case", "children": [)") + c.node + "]}");
    Object* root = resources().Instantiate("UI/Case");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 1u);
    // Whole lists are compared, so order and repeated lines count, and an empty list means that no
    // error is allowed. A mismatch does not end the test: check still runs and shows what was
    // built.
    EXPECT_EQ(ErrorLines(), c.errors);
    c.check(root->child(0));
}

const OverrideCase kCases[] = {
    {"RootMembers",
     R"({"prefab": "Widgets/Button", "name": "StartBtn", "active": false, "transform": {"position": [1, 2, 3]},
         "rect": {"anchorMin": [0, 0]}})",
     {},
     [](Object* o) {
         EXPECT_EQ(o->name(), "StartBtn");
         EXPECT_FALSE(o->activeSelf());
         EXPECT_EQ(o->transform().localPosition(), glm::vec3(1, 2, 3));
         auto* rect = o->GetComponent<RectTransform>();
         EXPECT_EQ(rect->anchorMin, glm::vec2(0, 0));
         EXPECT_EQ(rect->size, glm::vec2(300, 100)) << "rect members not named keep the prefab's";
         EXPECT_EQ(o->components().size(), 3u) << "the rect merges into the prefab's RectTransform";
     }},
    {"ComponentFieldsByPath",
     R"({"prefab": "Widgets/Button", "set": {"Label": {"TestLabel": {"text": "Start"}}, ".": {"TestImage": {"fill": 0.5}},
         "Icon": {"TestImage#1": {"fill": 0.25, "enabled": false}}, "Icon/Glow": {"name": "Shine", "active": false}}})",
     {},
     [](Object* o) {
         EXPECT_EQ(LabelText(o, "Label"), "Start") << "an outer override beats the prefab's own";
         EXPECT_EQ(o->Find("Label")->GetComponent<TestLabel>()->size, 40) << "fields not named keep theirs";
         EXPECT_EQ(o->GetComponent<TestImage>()->fill, 0.5f);
         // Only fill was set on this component, so its colour must still be the prefab's green.
         EXPECT_EQ(o->GetComponent<TestImage>()->color, (engine::Color{0, 1, 0, 1}));
         const auto icons = o->Find("Icon")->GetComponents<TestImage>();
         ASSERT_EQ(icons.size(), 2u);
         // Icon has two TestImage components. "TestImage#1" means the second, so the first keeps
         // its 1.0.
         EXPECT_EQ(icons[0]->fill, 1.0f);
         EXPECT_EQ(icons[1]->fill, 0.25f);
         EXPECT_FALSE(icons[1]->enabled());
         // The override addresses the object by its prefab name, Glow, but afterwards it is found
         // only under its new name.
         ASSERT_NE(o->Find("Icon/Shine"), nullptr);
         EXPECT_FALSE(o->Find("Icon/Shine")->activeSelf());
     }},
    {"InnerOverridesOfANestedPrefab",
     R"({"prefab": "Widgets/Row"})",
     {},
     [](Object* o) {
         EXPECT_EQ(LabelText(o, "Buy/Label"), "Buy") << "Row's override of its Button beats the Button's";
         EXPECT_EQ(LabelText(o, "Title"), "label");
         // The links of Row and of its Button are written relative to different roots, yet both
         // must end at the same Icon.
         EXPECT_EQ(LinkTarget(o), o->Find("Buy/Icon"));
         EXPECT_EQ(LinkTarget(o->Find("Buy")), o->Find("Buy/Icon")) << "the Button's reference, relative to it";
     }},
    {"ThroughTwoLevelsOuterWins",
     R"({"prefab": "Widgets/Row", "set": {"Buy/Label": {"TestLabel": {"text": "Buy 5"}, "transform": {"scale": [2, 2, 2]}},
         "**/Glow": {"active": false}, "Star#1": {"name": "Half"}}})",
     {},
     [](Object* o) {
         // Four texts compete here: "label" in the Label prefab, "button" from Button, "Buy" from
         // Row and "Buy 5" from this node. The outermost one wins.
         EXPECT_EQ(LabelText(o, "Buy/Label"), "Buy 5");
         EXPECT_EQ(o->Find("Buy/Label")->transform().localScale(), glm::vec3(2));
         EXPECT_FALSE(o->Find("Buy/Icon/Glow")->activeSelf());
         // Fetched by index, since both objects are called Star in the prefab and only the second
         // is renamed.
         EXPECT_EQ(o->child(2)->name(), "Star");
         EXPECT_EQ(o->child(3)->name(), "Half") << "the second of two same-named siblings";
     }},
    {"AddedComponentsAndChildrenOnRootAndDescendant",
     R"({"prefab": "Widgets/Row", "components": [{"type": "TestMarker"}], "children": [{"name": "Extra"}],
         "set": {"Buy/Icon": {"components": [{"type": "TestLabel", "text": "added"}],
                              "children": [{"name": "Badge", "components": [{"type": "TestImage", "fill": 0.1}]}]}}})",
     {},
     [](Object* o) {
         EXPECT_NE(o->GetComponent<TestMarker>(), nullptr);
         // Row brings four children, Buy, Title and two called Star, so Extra is the fifth, at
         // index 4.
         ASSERT_EQ(o->childCount(), 5u);
         EXPECT_EQ(o->child(4)->name(), "Extra") << "after the prefab's own children";
         EXPECT_EQ(LabelText(o, "Buy/Icon"), "added");
         Object* icon = o->Find("Buy/Icon");
         // The prefab's Glow stays at index 0 and the added Badge follows it.
         ASSERT_EQ(icon->childCount(), 2u);
         EXPECT_EQ(icon->child(1)->name(), "Badge");
         EXPECT_EQ(icon->child(1)->GetComponent<TestImage>()->fill, 0.1f);
     }},
    {"ReferencesInsideAnInstanceAreRelativeToItsRoot",
     R"({"prefab": "Widgets/Row", "name": "R",
         "components": [{"type": "TestLink", "target": "Title"}],
         "set": {"Buy": {"TestLink": {"target": "Title"}},
                 "Buy/Icon/Glow": {"components": [{"type": "TestLink", "target": "Buy/Label"}],
                                   "children": [{"name": "Spark", "components": [{"type": "TestLink", "target": "."}]}]}}})",
     {},
     [](Object* o) {
         EXPECT_EQ(LinkTarget(o), o->Find("Buy/Icon")) << "the prefab's own component comes first";
         // GetComponent returns the first link, so the one added by this node has to be read from
         // the list at index 1.
         EXPECT_EQ(o->GetComponents<TestLink>()[1]->target.get(), o->Find("Title"));
         // The override stands in the outer node, so "Title" is looked up from Row. Looked up from
         // Buy, where the component sits, it would have to be a child of Buy.
         EXPECT_EQ(LinkTarget(o->Find("Buy")), o->Find("Title")) << "an override of a nested prefab's reference";
         EXPECT_EQ(LinkTarget(o->Find("Buy/Icon/Glow")), o->Find("Buy/Label"));
         // Even on a child added far down, "." means the instance root, not Spark or the Glow
         // above it.
         EXPECT_EQ(LinkTarget(o->Find("Buy/Icon/Glow/Spark")), o);
     }},
    {"UnknownPathComponentAndField",
     R"({"prefab": "Widgets/Button", "set": {"Lable": {"active": false}, "Label": {"Txet": {}, "TestLabel": {"txt": "x", "size": 50}},
         "Icon": {"TestImage#2": {"fill": 0}}, ".": {"TestImage": {"fill": "full"}}}})",
     {R"(UI/Case.prefab: children[0].set.Lable: no object "Lable" in prefab "Widgets/Button")",
      R"(UI/Case.prefab: children[0].set.Icon.TestImage#2: no component TestImage#2 on "Icon")",
      R"(UI/Case.prefab: children[0].set.Label.TestLabel.txt: unknown field "txt" of TestLabel)",
      R"(UI/Case.prefab: children[0].set.Label.Txet: no component Txet on "Label")",
      R"(UI/Case.prefab: children[0].set["."].TestImage.fill: expected a number)"},
     [](Object* o) {
         // Faults are handled field by field: "txt" is rejected while "size" next to it is
         // applied. The text therefore stays "button", the value set by Button.
         EXPECT_EQ(o->Find("Label")->GetComponent<TestLabel>()->size, 50) << "the sound parts still apply";
         EXPECT_EQ(LabelText(o, "Label"), "button");
         EXPECT_EQ(o->GetComponent<TestImage>()->fill, 1.0f);
     }},
    {"WrongShapes",
     R"({"prefab": "Widgets/Button", "set": ["Label"], "rect": 5, "children": {}})",
     {R"(UI/Case.prefab: children[0].set: expected an object)",
      R"(UI/Case.prefab: children[0].rect: expected an object)",
      R"(UI/Case.prefab: children[0].children: expected an array)"},
     [](Object* o) { EXPECT_EQ(o->childCount(), 2u); }},
};

// Names each test after its case, so a single one can be picked with a filter that ends in, for
// example, "/RootMembers".
INSTANTIATE_TEST_SUITE_P(Cases, OverrideTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using OverrideTemplateTest = ContentTest;

TEST_F(OverrideTemplateTest, InstancesOfOneTemplateStaySeparate) {
    // Both children come from one prefab and only A overrides the text. If the override were
    // written into the shared parsed prefab, B would read "a" as well.
    WriteFile(root_ / "UI/Two.prefab", R"({"name": "Two", "children": [
        {"prefab": "Widgets/Label", "name": "A", "set": {".": {"TestLabel": {"text": "a"}}}},
        {"prefab": "Widgets/Label", "name": "B"}]})");
    Object* two = resources().Instantiate("UI/Two");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(LabelText(two, "A"), "a");
    EXPECT_EQ(LabelText(two, "B"), "label") << "an override changes only its own copy";
    // Loaded after the override was applied, so a changed cache entry would show here.
    Object* label = resources().Instantiate("Widgets/Label");
    EXPECT_EQ(label->GetComponent<TestLabel>()->text, "label") << "nor the cached prefab";
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace content_test
