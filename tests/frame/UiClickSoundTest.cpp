/*
 * Checks that UiClickSound plays one sound for each user click on a Button or Toggle, and none for
 * a disabled button or a state set by code. SetUp puts a ScriptedPlatform into the engine, where
 * played sounds end up as text lines in the audio call list, and Plays() counts the matching
 * lines. The click tests run a frame between adding the component and the first click.
 */
#include <algorithm>

#include "FrameFixture.h"
#include "ScriptedPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frame/UiClickSound.h"

namespace {

struct UiClickSoundTest : FrameFixture {
    ScriptedPlatform* platform = nullptr;
    // The fixture's own setup has to come first. The engine then owns the platform, and the
    // pointer kept here serves to read its call list.
    void SetUp() override {
        FrameFixture::SetUp();
        platform = &engine.AddSystemAs<engine::Platform>(std::make_unique<ScriptedPlatform>());
    }
    engine::Button* SoundButton(const std::string& name, const std::string& sound) {
        engine::Object* o = engine.scene().CreateObject(name);
        auto* button = o->AddComponent<engine::Button>();
        auto* click = o->AddComponent<UiClickSound>();
        click->sound = sound;
        click->volume = 0.5f;
        return button;
    }
    // The whole line must match. The 50 is the volume of 0.5 that these tests set on each
    // component whose sound they count, so a sound at another volume would not be counted.
    long Plays(const std::string& path) const {
        return std::count(platform->audio_.calls.begin(), platform->audio_.calls.end(), "play " + path + " oneshot 50");
    }
};

TEST_F(UiClickSoundTest, EachClickOfItsButtonPlaysTheSoundOnceThroughTheService) {
    engine::Button* button = SoundButton("Btn", "UI/Sounds/Click");
    Frames(1);
    button->Click();
    button->Click();
    EXPECT_EQ(Plays("UI/Sounds/Click"), 2);
    button->interactable = false;
    button->Click();
    EXPECT_EQ(Plays("UI/Sounds/Click"), 2) << "no click, no sound";
}

TEST_F(UiClickSoundTest, CopyOfALiveButtonSoundsOnlyForItsOwnClicks) {
    engine::Button* original = SoundButton("Row", "UI/Sounds/Pop");
    Frames(1);
    // The original has already run a frame here, so the copy is taken from a live button and not
    // from one that was just built.
    engine::Object* copy = resources->Instantiate(original->gameObject());
    ASSERT_NE(copy, nullptr);
    Frames(1);
    copy->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Plays("UI/Sounds/Pop"), 1) << "the copy keeps the original's handlers, yet one click is one sound";
    original->Click();
    EXPECT_EQ(Plays("UI/Sounds/Pop"), 2);
}

TEST_F(UiClickSoundTest, TabsSoundOnceForTheClickedOneAndNotForChangesByCode) {
    engine::Object* bar = engine.scene().CreateObject("Tabs");
    auto* group = bar->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> tabs;
    for (const char* name : {"A", "B"}) {
        engine::Object* o = engine.scene().CreateObject(name, bar);
        auto* toggle = o->AddComponent<engine::Toggle>();
        toggle->SetGroup(group);
        // No sound path is set, so the "UI/Sounds/Click" counted below is the component's own
        // default.
        o->AddComponent<UiClickSound>()->volume = 0.5f;
        tabs.push_back(toggle);
    }
    Frames(1);
    tabs[0]->SetIsOn(true);
    EXPECT_EQ(Plays("UI/Sounds/Click"), 0) << "set by code";
    // This one click changes two toggles: B goes on, and the group turns A off.
    tabs[1]->OnPointerClick({});
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_EQ(Plays("UI/Sounds/Click"), 1) << "the tab turned off by the group stays silent";
}

TEST_F(UiClickSoundTest, WithoutAButtonOrToggleItSaysSo) {
    engine::Log::ClearMemory();
    engine.scene().CreateObject("Plain")->AddComponent<UiClickSound>();
    Frames(2);
    EXPECT_TRUE(engine::Log::Contains("UiClickSound: no Button or Toggle on Plain"));
}

}  // namespace
