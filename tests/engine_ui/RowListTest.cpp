/*
 * Checks that a list builds its rows by copying an inactive template, keeps them across rebuilds
 * and drops those it no longer needs. The fixture sets up a header, the template and a RowList
 * holding handles to the template and its parent. Build() then fills each row through a callback
 * that writes the label and records the index, and the tests compare the active children, the
 * recorded indexes and the label texts.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/content/Resources.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/RowList.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

// A panel with an inactive row template (a button with a label) and a list under it.
class RowListTest : public UiFixture {
protected:
    RowListTest() {
        RegisterUiComponents(ComponentRegistry::Instance());
        Resources::Install(engine, "no-content");
        list = Element(canvas, "List", {0, 0}, {600, 1200});
        list->AddComponent<VerticalLayoutGroup>();
        Element(list, "Header", {0, 0}, {600, 50});
        Button* button = ButtonElement(list, "Row", {0, 0}, {600, 100});
        Element(&button->gameObject(), "Label", {0, 0}, {600, 100})->AddComponent<Text>();
        // Takes off the listener that came with ButtonElement, so that a click on a copied row
        // only raises the counter.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { ++clicks; });
        rowTemplate = &button->gameObject();
        // The template stays a child of the list, so it must be inactive to keep out of sight and
        // out of ChildNames().
        rowTemplate->SetActive(false);
        rows = RowList(rowTemplate->handle(), list->handle());
    }
    bool Build(size_t count) {
        return rows.Build(count, [this](Object& row, size_t i) {
            row.Find("Label")->GetComponent<Text>()->text = "item " + std::to_string(i);
            filled.push_back(i);
        });
    }
    std::vector<std::string> ChildNames() {
        std::vector<std::string> names;
        for (size_t i = 0; i < list->childCount(); ++i) {
            if (list->child(i)->activeSelf()) names.push_back(list->child(i)->name());
        }
        return names;
    }

    Object* list = nullptr;
    Object* rowTemplate = nullptr;
    RowList rows;
    std::vector<size_t> filled;
    int clicks = 0;
};

using Names = std::vector<std::string>;

TEST_F(RowListTest, RebuildingReusesTheRowsMadeAndDestroysTheExtraOnes) {
    ASSERT_TRUE(Build(3));
    EXPECT_EQ(ChildNames(), (Names{"Header", "Row0", "Row1", "Row2"}));
    EXPECT_EQ(filled, (std::vector<size_t>{0, 1, 2}));
    // A handle rather than a pointer, so the later comparison can tell a kept row from one
    // destroyed and made anew.
    const Handle<Object> first = rows.row(0)->handle();
    EXPECT_EQ(rows.row(2)->Find("Label")->GetComponent<Text>()->text, "item 2");

    // Added behind the rows, it shows that rows made later go in after the existing ones and not
    // at the end of the list.
    Element(list, "Footer", {0, 0}, {600, 50});
    filled.clear();
    ASSERT_TRUE(Build(5));
    EXPECT_EQ(rows.row(0), first.get()) << "the rows made before are reused";
    EXPECT_EQ(ChildNames(), (Names{"Header", "Row0", "Row1", "Row2", "Row3", "Row4", "Footer"}));
    // The callback runs for reused rows as well, so their contents are refreshed on each build.
    EXPECT_EQ(filled, (std::vector<size_t>{0, 1, 2, 3, 4}));

    ASSERT_TRUE(Build(2));
    EXPECT_EQ(ChildNames(), (Names{"Header", "Row0", "Row1", "Footer"})) << "out of the list at once";
    // The extra rows leave the active list during Build(), but the child count is checked only
    // after a frame has passed.
    Frame();
    EXPECT_EQ(list->childCount(), 5u) << "header, template, two rows, footer";
    EXPECT_FALSE(rowTemplate->activeSelf());
    EXPECT_EQ(rows.count(), 2u);
}

TEST_F(RowListTest, RowsClickWithTheTemplatesHandlersAndRowsDestroyedElsewhereAreMadeAgain) {
    ASSERT_TRUE(Build(3));
    Click(Center(*rows.row(1)));
    EXPECT_EQ(clicks, 1);
    // The list is not told about this. The next build has to find the dead handle and still end up
    // with three rows in order.
    engine.scene().DestroyImmediate(rows.row(1));
    ASSERT_TRUE(Build(3));
    EXPECT_EQ(ChildNames(), (Names{"Header", "Row0", "Row1", "Row2"}));
    EXPECT_EQ(rows.row(2)->Find("Label")->GetComponent<Text>()->text, "item 2");
}

TEST_F(RowListTest, AMissingTemplateBuildsNothing) {
    // The RowList now holds a stale template handle, so Build() reports false and leaves the count
    // at zero.
    engine.scene().DestroyImmediate(rowTemplate);
    EXPECT_FALSE(Build(2));
    EXPECT_EQ(rows.count(), 0u);
}

}  // namespace
}  // namespace engine::test
