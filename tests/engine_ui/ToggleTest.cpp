/*
 * Exercises toggles alone, in a group and copied, through simulated clicks and direct calls. The
 * fixture builds three tabs whose state can be seen in three places: the toggle, its checkmark and
 * its page. Shown() condenses these into one string, while the inherited log records which change
 * handlers ran and in what order. A test sets up its starting state before the first Frame() or
 * click, because the group settles which tab is on when it starts.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/content/Resources.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

// Three tabs side by side in a group, each with a checkmark and a page; changes logged as "Name:on".
class ToggleTest : public UiFixture {
protected:
    ToggleTest() {
        Object* bar = Element(canvas, "Tabs", {0, 600}, {900, 200});
        group = bar->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab" + std::to_string(i);
            Object* o = ImageElement(bar, name, {-300.0f + 300.0f * i, 0}, {250, 150});
            auto* toggle = o->AddComponent<Toggle>();
            toggle->graphic = ImageElement(o, "Check", {0, 0}, {50, 50})->GetComponent<Image>()->handleAs<Graphic>();
            // Pages reach up to 500 above the centre and tabs begin at 525 (600 less half of 150),
            // so a page shown does not lie over the tabs.
            toggle->target = Element(canvas, "Page" + std::to_string(i), {0, 0}, {1080, 1000})->handle();
            toggle->SetGroup(group);
            // The name is captured by value because it ends with this pass of the loop.
            toggle->onValueChanged.AddListener([this, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
            tabs.push_back(toggle);
        }
    }
    void ClickTab(int i) { Click(Center(tabs[i]->gameObject())); }
    // One digit per tab, followed by "!" where page or checkmark disagrees with the toggle.
    // Comparing with "100" therefore checks all three places at once.
    std::string Shown() {
        std::string shown;
        for (Toggle* t : tabs) {
            const bool page = t->target->activeSelf();
            const bool check = t->graphic->enabled();
            shown += t->isOn() ? "1" : "0";
            if (page != t->isOn() || check != t->isOn()) shown += "!";
        }
        return shown;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> tabs;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneTabOnAndShowsItsPage) {
    Frame();  // the group starts with none on: the first is turned on
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(log, Strings{"Tab0:on"});
    ClickTab(2);
    EXPECT_EQ(Shown(), "001");
    EXPECT_EQ(log, (Strings{"Tab0:on", "Tab0:off", "Tab2:on"}));
    ClickTab(2);  // the one on stays on
    // Code cannot switch off the last one either; the call is refused without running a handler.
    tabs[2]->SetIsOn(false);
    EXPECT_EQ(Shown(), "001");
    EXPECT_EQ(log.size(), 3u);

    // Skipping the handlers does not skip the group: tab 2 still goes off.
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(Shown(), "010");
    EXPECT_EQ(log.size(), 3u) << "no handler runs, the others' neither";
}

TEST_F(ToggleTest, SwitchingOffAllowedLeavesNoneOn) {
    // Set before the first frame, or the group would turn on its first tab when it starts.
    group->allowSwitchOff = true;
    Frame();
    EXPECT_EQ(Shown(), "000");
    ClickTab(1);
    ClickTab(1);
    EXPECT_EQ(Shown(), "000");
    EXPECT_EQ(log, (Strings{"Tab1:on", "Tab1:off"}));
}

TEST_F(ToggleTest, StartingWithSeveralOnKeepsTheFirst) {
    // Set before the first frame, as content would: the group settles it when it starts.
    tabs[1]->SetIsOnWithoutNotify(true);
    // With the group disabled, turning on tab 2 does not turn off tab 1, so two are on when it
    // comes back.
    group->SetEnabled(false);
    tabs[2]->SetIsOnWithoutNotify(true);
    group->SetEnabled(true);
    Frame();
    EXPECT_EQ(Shown(), "010");
}

TEST_F(ToggleTest, AToggleOutsideAGroupTurnsOverButNotWhileNotInteractable) {
    // Out of the group, tab 1 can go on while tab 0 is on, and a second click turns tab 0 off.
    for (Toggle* t : tabs) t->SetGroup(nullptr);
    tabs[0]->interactable = false;
    ClickTab(0);
    EXPECT_FALSE(tabs[0]->isOn());
    tabs[0]->interactable = true;
    ClickTab(0);
    ClickTab(1);
    ClickTab(0);
    EXPECT_EQ(Shown(), "010");
    EXPECT_EQ(log, (Strings{"Tab0:on", "Tab1:on", "Tab0:off"}));
}

TEST_F(ToggleTest, ARowMadeLaterJoinsAStartedGroup) {
    Frame();
    tabs[0]->SetGroup(nullptr);  // the one on leaves: none is on in the group now
    Object* o = ImageElement(&group->gameObject(), "Tab3", {300, -200}, {250, 150});
    auto* late = o->AddComponent<Toggle>();
    late->SetGroup(group);
    // No frame has run since tab 0 left, so the group must fill the gap without waiting for one.
    EXPECT_TRUE(tabs[1]->isOn()) << "the first of the group is turned on";
    EXPECT_FALSE(late->isOn());
}

TEST_F(ToggleTest, ACopiedRowKeepsTheTogglesCodeListeners) {
    RegisterUiComponents(ComponentRegistry::Instance());
    // Only the Resources system is needed here, for Instantiate; the copy is made from a live
    // object, not from content.
    Resources::Install(engine, "no-content");
    Object* copy = engine.GetSystem<Resources>()->Instantiate(tabs[2]->gameObject(), tabs[2]->gameObject().parent());
    ASSERT_NE(copy, nullptr);
    auto* toggle = copy->GetComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->group(), group) << "the group outside the copy stays";
    EXPECT_EQ(toggle->graphic->gameObject().parent(), copy) << "the checkmark inside points into the copy";
    toggle->SetIsOn(true);
    // No frame runs in this test, so the group has not turned on its first tab and this is the
    // sole entry.
    EXPECT_EQ(log, Strings{"Tab2:on"}) << "the template's handler, named after it";
}

}  // namespace
}  // namespace engine::test
