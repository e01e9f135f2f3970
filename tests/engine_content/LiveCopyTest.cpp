/*
 * Copies a live object tree instead of a prefab, so state that was added in code has to come along
 * with the fields. SetUp builds a List from a prefab and keeps pointers to it and to its hidden
 * Template; the tests then change that template, copy it and compare the copy with its source.
 * Handles to objects inside the template must move to the copy, while handles to objects outside
 * it keep their target.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace content_test {
namespace {

using engine::Object;

// A list panel with a hidden row template, the way list rows are made.
constexpr const char* kList = R"({"name": "List", "children": [
  {"name": "Header"},
  {"name": "Template", "active": false,
   "components": [{"type": "TestPanel", "title": "row", "icon": "Template/Icon", "target": "Template/Buy",
                   "items": ["Template/Buy", "Header"]},
                  {"type": "TestLink", "target": "Header"}, {"type": "TestMarker", "enabled": false}],
   "children": [
     {"name": "Icon", "transform": {"position": [4, 5, 6]}, "components": [{"type": "TestImage", "fill": 0.5, "color": "#FF0000"}]},
     {"name": "Buy", "components": [{"type": "Button"}],
      "children": [{"name": "Label", "components": [{"type": "Text", "text": "Buy"}]}]},
     {"name": "Name", "components": [{"type": "InputField"}],
      "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]}]})";

// Not registered: a copy leaves it out.
struct Unregistered : engine::Component {
    ENGINE_COMPONENT(Unregistered)
};

class LiveCopyTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        auto& registry = engine::ComponentRegistry::Instance();
        // The prefab text names component types as strings, so these three are registered before
        // the list is instantiated.
        registry.Register<engine::Text>();
        registry.Register<engine::Button>();
        registry.Register<engine::InputField>();
        WriteFile(root_ / "UI/List.prefab", kList);
        list_ = resources().Instantiate("UI/List");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use list_
        // without checking it again.
        ASSERT_NE(list_, nullptr);
        template_ = list_->Find("Template");
    }

    // Neither pointer owns its object. Both are set anew for each test, since GoogleTest creates a
    // fresh fixture every time.
    Object* list_ = nullptr;
    Object* template_ = nullptr;
};

TEST_F(LiveCopyTest, RowCopyRunsTheTemplatesCodeListenersAndPointsInsideHandlesIntoItself) {
    int clicks = 0;
    int presses = 0;
    std::string typed;
    auto* buy = template_->Find("Buy")->GetComponent<engine::Button>();
    // Listeners exist only in code, so a copy made purely from the serialized text would lose
    // them. They capture by reference, which lets a click on the copied button raise the counter
    // declared here.
    buy->onClick.AddListener([&] { ++clicks; });
    buy->onPointerDown.AddListener([&] { ++presses; });
    template_->Find("Name")->GetComponent<engine::InputField>()->onValueChanged.AddListener(
        [&](const std::string& text) { typed = text; });

    Object* row = resources().Instantiate(*template_, list_);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name(), "Template");
    // The copy takes over the inactive flag of its template, so a new row stays hidden until its
    // creator activates it.
    EXPECT_FALSE(row->activeSelf());
    row->SetActive(true);

    auto* copyBuy = row->Find("Buy")->GetComponent<engine::Button>();
    // Without this check the counts below would also be right if the lookup had returned the
    // template's own button.
    ASSERT_NE(copyBuy, buy);
    copyBuy->Click();
    copyBuy->OnPointerDown(engine::PointerData{});
    row->Find("Name")->GetComponent<engine::InputField>()->SetText("Ann");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(typed, "Ann");
    // The copied button now has two listeners; the template's must still have the single one added
    // above.
    copyBuy->onClick.AddListener([] {});
    EXPECT_EQ(buy->onClick.listenerCount(), 1u) << "the lists are copies, not shared";

    auto* panel = row->GetComponent<TestPanel>();
    EXPECT_EQ(panel->title, "row");
    EXPECT_EQ(panel->icon.get(), row->Find("Icon")->GetComponent<TestImage>());
    EXPECT_EQ(panel->target.get(), row->Find("Buy"));
    ASSERT_EQ(panel->items.size(), 2u);
    EXPECT_EQ(panel->items[0].get(), row->Find("Buy")) << "a handle inside the row points into the copy";
    EXPECT_EQ(panel->items[1].get(), list_->Find("Header")) << "one outside stays";
    EXPECT_EQ(row->GetComponent<TestLink>()->target.get(), list_->Find("Header"));
    EXPECT_TRUE(panel->iconAtAwake) << "the copy wakes once complete";
    EXPECT_EQ(panel->iconColorAtAwake, engine::Color::Red());
    EXPECT_FALSE(row->GetComponent<TestMarker>()->enabled());
    EXPECT_EQ(row->Find("Icon")->transform().localPosition(), glm::vec3(4, 5, 6));
    EXPECT_EQ(row->Find("Buy/Label")->GetComponent<engine::Text>()->text, "Buy");
    // kList gives the InputField no textComponent, yet in the row it must be the Text under the
    // row's own Name. A handle carried over unchanged would still point into the template.
    EXPECT_EQ(row->Find("Name")->GetComponent<engine::InputField>()->textComponent.get(),
              row->Find("Name/Text")->GetComponent<engine::Text>());
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

TEST_F(LiveCopyTest, CopyIntoItsOwnOriginalCopiesTheTreeAsItWas) {
    // The count is taken first because the copy is placed inside the tree being copied. A walk
    // that picked up the new object on its way would copy the copy as well. The result has the
    // three children Icon, Buy and Name, and its own Icon is empty although the template's Icon
    // now holds the copy.
    const size_t children = template_->childCount();
    Object* copy = resources().Instantiate(*template_, template_->Find("Icon"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), template_->Find("Icon"));
    EXPECT_EQ(copy->childCount(), children);
    EXPECT_EQ(copy->Find("Icon")->childCount(), 0u);
}

TEST_F(LiveCopyTest, UnregisteredComponentsAreLeftOutWithOneLine) {
    // Two objects carry the type, so the single line expected below shows that reports are
    // gathered per copy and not written per component.
    template_->AddComponent<Unregistered>();
    template_->Find("Icon")->AddComponent<Unregistered>();
    // Drops what was logged during setup, so the count covers this copy only.
    engine::Log::ClearMemory();
    Object* row = resources().Instantiate(*template_);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<Unregistered>(), nullptr);
    EXPECT_EQ(row->Find("Icon")->GetComponent<Unregistered>(), nullptr);
    EXPECT_NE(row->GetComponent<TestPanel>(), nullptr);
    size_t lines = 0;
    // The comparison adds 1 for a line that mentions the type and 0 otherwise.
    for (const auto& line : engine::Log::Lines()) lines += line.text.find("Unregistered") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(engine::Log::Contains("copy of List/Template: left out unregistered Unregistered"));
}

}  // namespace
}  // namespace content_test
