/*
 * Checks the draw list's key for what lies behind a freezing veil: it must change when the content
 * below changes, but not when that content only moves or fades, nor when the veil or what is above
 * it changes. The fixture stacks elements below and above the veil, and each case compares the key
 * before and after one change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace engine::test {
namespace {

// Each call makes a separate picture with the same pixels, all 255. Swapping one for another
// therefore changes which picture is used but not how it looks, and the key is still expected to
// change.
PictureRef Opaque() {
    auto p = std::make_shared<Picture>();
    p->width = p->height = 2;
    p->rgba.assign(2 * 2 * 4, 255);
    return p;
}

// A hub (a button picture, a balance label, an icon that may slip under the panel) beneath a
// freezing veil, and a panel above it.
class BehindFreezeKey : public UiFixture {
protected:
    // Creation order is drawing order among siblings: button, balance and icon come before the
    // veil and lie behind it, the panel and its title come after.
    BehindFreezeKey() {
        input.SetScreenSize({540, 960});
        button = ImageElement(canvas, "Button", {0, 0}, {200, 100})->GetComponent<Image>();
        button->sprite = Opaque();
        Object* label = Element(canvas, "Balance", {0, -200}, {300, 60});
        balance = label->AddComponent<Text>();
        balance->text = "ZEP 10";
        balance->fontSize = 40;
        icon = ImageElement(canvas, "Icon", {600, -600}, {50, 50});
        veil = ImageElement(canvas, "Veil", {0, 0}, {1080, 1920})->GetComponent<Image>();
        veil->color = {0, 0, 0, 0.5f};
        veil->freezeBehind = true;
        Image* panel = ImageElement(canvas, "Panel", {500, -500}, {400, 400})->GetComponent<Image>();
        panel->sprite = Opaque();
        // Parented beside the panel, not inside it, and created last, so it is drawn on top.
        panelLabel = Element(panel->gameObject().parent(), "Title", {500, -500}, {400, 60})->AddComponent<Text>();
        panelLabel->text = "My hippos";
        panelLabel->fontSize = 40;
    }
    // Builds a new list on every call, so the key reflects the current state without a frame being
    // run.
    uint64_t Key() {
        UiDrawList list;
        ui.BuildDrawList(engine, list);
        return list.behindFreezeKey;
    }

    Image* button = nullptr;
    Text* balance = nullptr;
    Object* icon = nullptr;
    Image* veil = nullptr;
    Text* panelLabel = nullptr;
};

TEST_F(BehindFreezeKey, ChangesWhenWhatLiesBehindChangesNotWhenItMoves) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool newKey;
    };
    // Changes pile up, as nothing is undone between cases. The key is read anew before each one,
    // so only that step's effect is measured.
    const Case cases[] = {
        {"a button moves", [&] { button->gameObject().GetComponent<RectTransform>()->anchoredPosition = {40, -20}; }, false},
        {"a button fades", [&] { button->color = {1, 1, 1, 0.6f}; }, false},
        {"the icon slips wholly under the panel",
         [&] { icon->GetComponent<RectTransform>()->anchoredPosition = {600, -700}; }, false},
        {"the veil itself fades in", [&] { veil->color = {0, 0, 0, 0.3f}; }, false},
        {"the panel above changes its text", [&] { panelLabel->text = "Hippo"; }, false},
        {"the balance changes", [&] { balance->text = "ZEP 12"; }, true},
        {"the button gets another picture", [&] { button->sprite = Opaque(); }, true},
        {"the icon is hidden", [&] { icon->SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        const uint64_t before = Key();
        // Zero stands for no freezing veil; two zeros would compare equal and let the unchanged
        // cases pass without testing anything.
        ASSERT_NE(before, 0u);
        c.change();
        EXPECT_EQ(Key() != before, c.newKey) << c.name;
    }
    veil->freezeBehind = false;
    EXPECT_EQ(Key(), 0u) << "no freezing veil";
}

}  // namespace
}  // namespace engine::test
