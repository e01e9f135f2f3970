#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh3D.h"
#include "engine/ui/UiDrawList.h"

namespace engine::test {
namespace {

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    UiRect rect;  // screen pixels of a 200 x 100 image at the canvas' top-left corner
    UiRect uv;
};

class FillTest : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillIsCutIntoTheQuad) {
    const FillCase& c = GetParam();
    Object* o = engine.scene().CreateObject("Bar", canvas);
    auto* rect = o->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->sizeDelta = {200, 100};
    auto* image = o->AddComponent<Image>();
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->SetFillAmount(c.amount);
    UiDrawList list;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].rect, c.rect);
    EXPECT_EQ(list.items[0].uv, c.uv);
    EXPECT_EQ(list.items[0].fillAmount, std::clamp(c.amount, 0.0f, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{"Full", FillMethod::Horizontal, 0, 1.0f, {0, 0, 200, 100}, {0, 0, 1, 1}},
                      FillCase{"FromLeft", FillMethod::Horizontal, 0, 0.25f, {0, 0, 50, 100}, {0, 0, 0.25f, 1}},
                      FillCase{"FromRight", FillMethod::Horizontal, 1, 0.25f, {150, 0, 50, 100}, {0.75f, 0, 0.25f, 1}},
                      FillCase{"FromBottom", FillMethod::Vertical, 0, 0.5f, {0, 50, 200, 50}, {0, 0.5f, 1, 0.5f}},
                      FillCase{"FromTop", FillMethod::Vertical, 1, 0.5f, {0, 0, 200, 50}, {0, 0, 1, 0.5f}},
                      FillCase{"Radial", FillMethod::Radial360, 2, 0.5f, {0, 0, 200, 100}, {0, 0, 1, 1}},
                      FillCase{"AboveOne", FillMethod::Horizontal, 0, 1.5f, {0, 0, 200, 100}, {0, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, EmptyFillAndInvisibleGraphicsAreNotDrawn) {
    ImageElement(canvas, "Empty")->GetComponent<Image>()->SetFillAmount(0.0f);
    ImageElement(canvas, "Clear")->GetComponent<Image>()->color = Color::Clear();
    Element(canvas, "NoText", {0, 0}, {10, 10})->AddComponent<Text>();
    UiDrawList list;
    ui.BuildDrawList(engine, list);
    EXPECT_TRUE(list.items.empty());
}

TEST_F(UiFixture, ItemsComeInDrawOrderWithScaledText) {
    input.SetScreenSize({540, 960});
    Object* top = Element(canvas, "Top", {0, 0}, {100, 100});
    auto* own = top->AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = 5;
    top->AddComponent<Image>()->color = Color::Red();
    Object* label = Element(canvas, "Label", {0, 0}, {300, 60});
    auto* text = label->AddComponent<Text>();
    text->text = "Level 3";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;

    UiDrawList list;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(list.TextOf(list.items[0]), "Level 3");
    EXPECT_EQ(list.items[0].fontSize, 20.0f);
    EXPECT_EQ(list.items[0].rect, (UiRect{195, 465, 150, 30}));
    EXPECT_EQ(list.items[1].kind, UiDrawItem::Kind::Quad);
    EXPECT_EQ(list.items[1].color, Color::Red());
}

TEST_F(UiFixture, TextMeshesAreListedAtTheirWorldPosition) {
    Object* money = engine.scene().CreateObject("Money");
    money->transform().SetLocalPosition({1, 2, 3});
    auto* mesh = money->AddComponent<TextMesh3D>();
    mesh->text = "120";
    engine.scene().CreateObject("Silent")->AddComponent<TextMesh3D>()->SetEnabled(false);
    UiDrawList list;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.worldTexts.size(), 1u);
    EXPECT_EQ(list.worldTexts[0].position, glm::vec3(1, 2, 3));
    EXPECT_EQ(list.TextOf(list.worldTexts[0]), "120");
}

// Draws a label in OnGUI, and tries to in Update (which must not count).
class Labeller : public Component {
public:
    ENGINE_COMPONENT(Labeller)
    std::string text = "test version";

protected:
    void Update() override { Gui::Label({0, 500, 10, 10}, "from update"); }
    void OnGUI() override { Gui::Label({0, 0, 100, 100}, text, Color::Red(), 25); }
};

TEST_F(UiFixture, ImmediateLabelsComeOnlyFromLiveOnGui) {
    Gui::Label({0, 0, 1, 1}, "outside any frame");
    auto* labeller = engine.scene().CreateObject("Debug")->AddComponent<Labeller>();
    Frame();
    ASSERT_EQ(ui.guiLabels().size(), 1u);
    const GuiLabel& label = ui.guiLabels()[0];
    EXPECT_EQ(label.text, "test version");
    EXPECT_EQ(label.rect, (UiRect{0, 0, 100, 100}));
    EXPECT_EQ(label.color, Color::Red());
    EXPECT_EQ(label.fontSize, 25);

    UiDrawList list;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.TextOf(list.items[0]), "test version");

    labeller->SetEnabled(false);
    Frame();
    EXPECT_TRUE(ui.guiLabels().empty());
}

}  // namespace
}  // namespace engine::test
