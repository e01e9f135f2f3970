/*
 * Checks that choosing a tab shows its page and hides the others when the tabs are instances of a
 * prefab. SetUp() writes the prefabs to a temporary folder and installs it as the content source;
 * each test then instantiates a panel, clicks tabs and reads back the pages as a string of ones
 * and zeros. The full panel pairs three tabs with three pages, while the short one leaves the last
 * tab without a page. The log is read as well, since a wrong setup must show up there as a
 * warning.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "UiFixture.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/TabPages.h"
#include "engine/ui/Toggle.h"

namespace engine::test {
namespace {

// A tab is a prefab: what it refers to must come from outside.
constexpr const char* kTab = R"({
  "name": "Tab", "rect": { "sizeDelta": [300, 120] },
  "components": [ { "type": "Image" }, { "type": "Toggle" } ] })";

// Three tabs side by side over three pages (PAGES names those given to the tabs); the middle one
// starts on.
constexpr const char* kPanel = R"({
  "name": "Panel", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
  "components": [ { "type": "TabPages", "tabs": "Bar", "pages": PAGES } ],
  "children": [
    { "name": "Bar", "rect": { "anchoredPosition": [0, 700], "sizeDelta": [960, 120] },
      "components": [ { "type": "HorizontalLayoutGroup", "spacing": 30 }, { "type": "ToggleGroup" } ],
      "children": [
        { "prefab": "UI/Tab", "name": "TabA" },
        { "prefab": "UI/Tab", "name": "TabB", "set": { "": { "Toggle": { "isOn": true } } } },
        { "prefab": "UI/Tab", "name": "TabC" } ] },
    { "name": "Pages", "rect": { "sizeDelta": [1000, 1200] },
      "children": [ { "name": "A" }, { "name": "B" }, { "name": "C" } ] } ] })";

class TabPagesTest : public UiFixture {
protected:
    void SetUp() override {
        // The component types named in the prefabs have to be known before a panel is
        // instantiated.
        RegisterUiComponents(ComponentRegistry::Instance());
        folder_.Write("UI/Tab.prefab", kTab);
        folder_.Write("UI/Panel.prefab", Panel(R"(["Pages/A", "Pages/B", "Pages/C"])"));
        folder_.Write("UI/Short.prefab", Panel(R"(["Pages/A", "Pages/B"])"));
        resources_ = &Resources::Install(engine, folder_.path());
        // Drops what was logged before, so the tests count only the lines of their own panel.
        Log::ClearMemory();
    }

    static std::string Panel(const std::string& pages) {
        std::string panel = kPanel;
        // The search respects case, so it finds the placeholder and not the "pages" key before it.
        // The 5 is the placeholder's length.
        return panel.replace(panel.find("PAGES"), 5, pages);
    }
    // "010": which pages are active, in order.
    static std::string Shown(const Object& panel) {
        std::string shown;
        for (const char* page : {"Pages/A", "Pages/B", "Pages/C"}) shown += panel.Find(page)->activeSelf() ? "1" : "0";
        return shown;
    }

    TempFolder folder_;
    Resources* resources_ = nullptr;
};

TEST_F(TabPagesTest, TabInstancesSwitchThePagesOfTheirBar) {
    Object* panel = resources_->Instantiate("UI/Panel", canvas);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(*panel), "010") << "shown as loaded, before the first frame";
    Frame();
    EXPECT_EQ(Shown(*panel), "010");
    // The toggle group turns TabB off when TabC goes on, which is why one click changes two pages.
    Click(Center(*panel->Find("Bar/TabC")));
    EXPECT_EQ(Shown(*panel), "001");
    Click(Center(*panel->Find("Bar/TabC")));
    EXPECT_EQ(Shown(*panel), "001") << "the group keeps one on";
    Click(Center(*panel->Find("Bar/TabA")));
    EXPECT_EQ(Shown(*panel), "100");
    // Nothing at warning level or above may have been logged, neither while loading nor while
    // switching.
    for (const auto& line : Log::Lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}

TEST_F(TabPagesTest, FewerPagesThanTabsIsOneWarningAndTheRestStillWork) {
    Object* panel = resources_->Instantiate("UI/Short", canvas);
    ASSERT_NE(panel, nullptr);
    Frame();
    int warnings = 0;
    // Counts warnings alone, so lines of other levels do not affect the result.
    for (const auto& line : Log::Lines()) warnings += line.level == LogLevel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    // The page-less tab still belongs to the group: choosing it turns the others and their pages off.
    Click(Center(*panel->Find("Bar/TabC")));
    EXPECT_TRUE(panel->Find("Bar/TabC")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(Shown(*panel), "001") << "C is nobody's page and stays as loaded";
    Click(Center(*panel->Find("Bar/TabA")));
    // A goes on with its tab, B stays off, and the third page is still active because no tab
    // controls it: hence two ones.
    EXPECT_EQ(Shown(*panel), "101");
}

}  // namespace
}  // namespace engine::test
