/*
 * Checks how instantiating a prefab fills a TestWired component's unset references from
 * descendants with matching names. Each WireCase writes its prefab text into the fixture's private
 * content root, instantiates it, compares the complete list of logged errors and then inspects the
 * bound fields. Values given in the prefab or by an outer prefab's override, null included, switch
 * the name search off for that field. A final test shows that components added from code get no
 * such binding.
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

// Unwraps the handles so that ElementsAre can compare them with the raw pointers Find returns; an
// empty handle would show up as a null entry.
std::vector<Object*> Targets(const std::vector<engine::Handle<Object>>& handles) {
    std::vector<Object*> out;
    for (const auto& h : handles) out.push_back(h.get());
    return out;
}

// UI/Wired.prefab holds `panel` (a TestWired on its root: StartBtn, Icon with a TestImage, the list
// Rows, the optional Badge); `outer`, when given, is UI/Outer.prefab and is what gets instantiated.
struct WireCase {
    const char* name;
    const char* panel;
    const char* outer;
    // Compared as a whole and in order, so an empty list means that no error at all may be logged.
    std::vector<std::string> errors;  // every error line, after the content root
    std::function<void(Object* root, TestWired& wired)> check;
};

// GoogleTest picks this overload up by argument-dependent lookup and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }

class AutoWireTest : public ContentTest, public ::testing::WithParamInterface<WireCase> {};

TEST_P(AutoWireTest, BindsUnsetReferencesByName) {
    const WireCase& c = GetParam();
    WriteFile(root_ / "UI/Wired.prefab", c.panel);
    if (c.outer) WriteFile(root_ / "UI/Outer.prefab", c.outer);
    // With an outer prefab the panel is one level down, so it is found by pattern; otherwise the
    // instantiated root is the panel itself.
    Object* root = resources().Instantiate(c.outer ? "UI/Outer" : "UI/Wired");
    ASSERT_NE(root, nullptr);
    Object* panel = c.outer ? root->Find("**/Wired") : root;
    ASSERT_NE(panel, nullptr);
    // EXPECT lets the field checks run even when the log differs, so one run shows both kinds of
    // failure.
    EXPECT_EQ(ErrorLines(), c.errors);
    c.check(root, *panel->GetComponent<TestWired>());
}

// The last two cases nest the panel in UI/Outer. In the first of them the error names the panel's
// own file but the path from the outer root, "Outer/Wired". In the second the override sets
// StartBtn to null, which counts as explicit: no search and no error, although Outer has a child
// called StartBtn.
const WireCase kCases[] = {
    {"FirstInTreeOrderThatCarriesTheType",
     R"({"name": "Wired", "components": [{"type": "TestWired"}], "children": [
         {"name": "Header", "children": [{"name": "Icon"}, {"name": "StartBtn"}]},
         {"name": "Icon", "components": [{"type": "TestImage", "fill": 0.5}]},
         {"name": "Rows", "children": [{"name": "Rows0"}, {"name": "Rows1"}, {"name": "Rows01"}]},
         {"name": "StartBtn"}]})",
     nullptr,
     {},
     [](Object* root, TestWired& w) {
         // Tree order is depth first: Header's children are visited before the root's later child
         // StartBtn, so the nested one wins.
         EXPECT_EQ(w.StartBtn.get(), root->Find("Header/StartBtn"));
         // Header/Icon comes earlier but carries no TestImage, so the search passes over it and
         // takes the next Icon that does.
         EXPECT_EQ(w.Icon.get(), root->Find("Icon")->GetComponent<TestImage>());
         // Elements are matched by counting up from 0. Rows01 is neither "Rows0" nor "Rows1", so
         // it is left out and raises no error.
         EXPECT_THAT(Targets(w.Rows), ::testing::ElementsAre(root->Find("Rows/Rows0"), root->Find("Rows/Rows1")));
         EXPECT_FALSE(w.Badge) << "an optional field with no such descendant stays none, silently";
     }},
    {"InsidePrefabInstancesAndOptionalPresent",
     R"({"name": "Wired", "components": [{"type": "TestWired"}], "children": [
         {"prefab": "Widgets/Button", "name": "StartBtn"},
         {"prefab": "Widgets/Label", "name": "Rows0"},
         {"name": "Badge", "components": [{"type": "TestImage"}]}]})",
     nullptr,
     {},
     [](Object* root, TestWired& w) {
         EXPECT_EQ(w.StartBtn.get(), root->Find("StartBtn"));
         // The search goes into nested prefab instances: this Icon belongs to the button prefab,
         // not to the text of the panel.
         EXPECT_EQ(w.Icon.get(), root->Find("StartBtn/Icon")->GetComponent<TestImage>());
         EXPECT_THAT(Targets(w.Rows), ::testing::ElementsAre(root->Find("Rows0")));
         EXPECT_EQ(w.Badge.get(), root->Find("Badge")->GetComponent<TestImage>());
     }},
    {"ListWithAGap",
     R"({"name": "Wired", "components": [{"type": "TestWired", "StartBtn": null, "Icon": null}], "children": [
         {"name": "Rows0"}, {"name": "Rows1"}, {"name": "Rows3"}]})",
     nullptr,
     {R"(UI/Wired.prefab: Wired: field Rows of TestWired: no descendant "Rows2" before "Rows3")"},
     [](Object* root, TestWired& w) {
         // Binding stops at the gap. Rows2 is missing, so Rows3 is reported and not appended,
         // which would have given it index 2.
         EXPECT_THAT(Targets(w.Rows), ::testing::ElementsAre(root->Find("Rows0"), root->Find("Rows1")));
     }},
    {"ExplicitPathBeatsTheName",
     R"({"name": "Wired", "components": [{"type": "TestWired", "StartBtn": "Other", "Rows": ["Other"], "Icon": "Pic"}],
         "children": [{"name": "StartBtn"}, {"name": "Rows0"}, {"name": "Other"},
                      {"name": "Pic", "components": [{"type": "TestImage"}]}]})",
     nullptr,
     {},
     [](Object* root, TestWired& w) {
         EXPECT_EQ(w.StartBtn.get(), root->Find("Other"));
         // An explicit list replaces the search entirely; Rows0 exists but is not added.
         EXPECT_THAT(Targets(w.Rows), ::testing::ElementsAre(root->Find("Other")));
         EXPECT_EQ(w.Icon.get(), root->Find("Pic")->GetComponent<TestImage>());
     }},
    {"NullStaysNone",
     R"({"name": "Wired", "components": [{"type": "TestWired", "StartBtn": null, "Icon": null, "Rows": null}],
         "children": [{"name": "StartBtn"}, {"name": "Rows0"}]})",
     nullptr,
     {},
     [](Object*, TestWired& w) {
         EXPECT_FALSE(w.StartBtn);
         EXPECT_FALSE(w.Icon);
         // For a list, null means empty, and the existing Rows0 does not refill it.
         EXPECT_TRUE(w.Rows.empty());
     }},
    {"MissingFieldsOneLineEach",
     R"({"name": "Wired", "components": [{"type": "TestWired"}],
         "children": [{"name": "Icon"}, {"name": "Rows1"}]})",
     nullptr,
     {R"(UI/Wired.prefab: Wired: field StartBtn of TestWired: no descendant "StartBtn")",
      R"(UI/Wired.prefab: Wired: field Icon of TestWired: no descendant "Icon" with a TestImage)",
      R"(UI/Wired.prefab: Wired: field Rows of TestWired: no descendant "Rows0" before "Rows1")"},
     [](Object*, TestWired& w) {
         EXPECT_FALSE(w.StartBtn);
         // An Icon exists here but has no TestImage, which is why its message names the type as
         // well. The absent Badge adds no line, being optional.
         EXPECT_FALSE(w.Icon);
         // Rows1 without Rows0 is a gap at the very start, so nothing is bound.
         EXPECT_TRUE(w.Rows.empty());
     }},
    {"InsideAnotherPrefabTheLineNamesThePanelsFileAndPath",
     R"({"name": "Wired", "components": [{"type": "TestWired", "Icon": null, "Rows": []}]})",
     R"({"name": "Outer", "children": [{"prefab": "UI/Wired"}]})",
     {R"(UI/Wired.prefab: Outer/Wired: field StartBtn of TestWired: no descendant "StartBtn")"},
     [](Object*, TestWired& w) { EXPECT_FALSE(w.StartBtn); }},
    {"AnOverrideIsAsExplicitAsTheFile",
     R"({"name": "Wired", "components": [{"type": "TestWired", "Icon": null, "Rows": []}]})",
     R"({"name": "Outer", "children": [{"prefab": "UI/Wired", "set": {".": {"TestWired": {"StartBtn": null}}}},
                                       {"name": "StartBtn"}]})",
     {},
     [](Object*, TestWired& w) { EXPECT_FALSE(w.StartBtn); }},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AutoWireTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using AutoWireCodeTest = ContentTest;

TEST_F(AutoWireCodeTest, ComponentsAddedByCodeAreNotWired) {
    Object* panel = scene().CreateObject("Panel");
    // A child with the matching name is there on purpose: the field stays empty because no wiring
    // runs, not because nothing was found.
    scene().CreateObject("StartBtn", panel);
    auto* wired = panel->AddComponent<TestWired>();
    EXPECT_FALSE(wired->StartBtn);
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace content_test
