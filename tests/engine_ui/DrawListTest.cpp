/*
 * Builds small UI trees in code, has the UI system turn them into a UiDrawList, and checks the
 * items: their order, screen rectangles, texture coordinates, colours, glyphs and outlines. Canvas
 * positions have y upward and screen positions y downward, so expected rectangles flip the sign of
 * y. On the 540 x 960 screen one canvas unit is half a pixel; without SetScreenSize the expected
 * numbers fit a 1080 x 1920 screen at scale 1. World texts are listed apart from the items, while
 * immediate labels go from OnGUI through a frame into the same item list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/content/Resources.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMesh3D.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiDrawList.h"
#include "support/ShippedFonts.h"

namespace engine::test {
namespace {

// One fill setting and the quad expected from it. For Horizontal, origin 0 keeps the left end and
// 1 the right; for Vertical, 0 keeps the bottom and 1 the top. The name becomes the suffix of the
// generated test, so it must be unique and made of letters, digits or underscores.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    UiRect rect;  // screen pixels of a 200 x 100 image at the canvas' top-left corner
    // v runs downward like the screen: the bottom half of the picture is {0, 0.5, 1, 0.5}.
    UiRect uv;
};

class FillTest : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillIsCutIntoTheQuad) {
    const FillCase& c = GetParam();
    Object* o = engine.scene().CreateObject("Bar", canvas);
    auto* rect = o->AddComponent<RectTransform>();
    // Anchors and pivot all sit on the canvas' top-left corner, so the uncut image covers {0, 0,
    // 200, 100} on screen.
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
    // The item carries the clamped amount even when its quad is already cut: 1.5 arrives as 1.
    EXPECT_EQ(list.items[0].fillAmount, std::clamp(c.amount, 0.0f, 1.0f));
}

// FromRight as an example: a quarter of 200 pixels is 50, kept at the right end, so x starts at
// 150 and u at 0.75. A radial fill can't be expressed as a smaller rectangle, so its quad stays
// whole and fillAmount tells how much to show.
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

// Three ways to have nothing to show: a fill of zero, a fully transparent colour and a text
// without characters. None may leave an item behind.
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
    // Top is created first, yet its own sorting order of 5 puts it after Label, which belongs to
    // the root canvas.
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
    // The scale is 0.5: 300 x 60 units become 150 x 30 pixels around the screen centre (270, 480),
    // which gives 270 - 75 = 195 and 480 - 15 = 465.
    EXPECT_EQ(list.items[0].rect, (UiRect{195, 465, 150, 30}));
    EXPECT_EQ(list.items[1].kind, UiDrawItem::Kind::Quad);
    EXPECT_EQ(list.items[1].color, Color::Red());
}

TEST_F(UiFixture, TextItemsCarryTheirGlyphsWhereTheScreenShowsThem) {
    Resources::Install(engine, ShippedContent());
    input.SetScreenSize({540, 960});
    auto* text = Element(canvas, "Label", {100, 50}, {300, 60})->AddComponent<Text>();
    text->text = "Level 3";
    text->fontSize = 40;
    text->fontStyle = FontStyle::Bold;
    text->alignment = TextAnchor::MiddleCenter;

    UiDrawList list;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.items.size(), 1u);
    const UiDrawItem& item = list.items[0];
    // The centre moves from (270, 480) by (100, 50) units, that is 50 pixels right and 25 up, to
    // (320, 455); half of 150 x 30 taken off gives (245, 440).
    EXPECT_EQ(item.rect, (UiRect{245, 440, 150, 30}));
    // The layout of the label at its screen size, moved to its screen place.
    TextSettings settings = text->Settings(0.5f);
    const LaidOutText laid = TextLayout::Layout(*ShippedFont(FontStyle::Bold), "Level 3", {150, 30}, settings);
    const auto glyphs = list.GlyphsOf(item);
    ASSERT_EQ(glyphs.size(), 7u);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].codepoint, laid.glyphs[i].codepoint);
        EXPECT_EQ(glyphs[i].pen, laid.glyphs[i].pen + glm::vec2(245, 440));
        EXPECT_EQ(glyphs[i].size, 20.0f);
        EXPECT_EQ(glyphs[i].face, FontStyle::Bold);
    }
    EXPECT_FALSE(list.FontOf(FontStyle::Bold)->fixed());
    // Only the faces used are loaded.
    EXPECT_EQ(list.FontOf(FontStyle::Normal), nullptr);
}

TEST_F(UiFixture, OutlineIsRecordedInScreenPixels) {
    input.SetScreenSize({540, 960});
    auto* text = Element(canvas, "Score", {0, 0}, {300, 60})->AddComponent<Text>();
    text->text = "120";
    text->outlineWidth = 4.0f;
    text->outlineColor = Color::Black();
    auto* plain = Element(canvas, "Plain", {0, 100}, {300, 60})->AddComponent<Text>();
    plain->text = "7";
    plain->outlineColor = Color::Red();  // no width: no outline

    UiDrawList list;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].outlineWidth, 2.0f);
    EXPECT_EQ(list.items[0].outlineColor, Color::Black());
    EXPECT_EQ(list.items[1].outlineWidth, 0.0f);

    // An outline alone still draws.
    text->color = Color::Clear();
    ui.BuildDrawList(engine, list);
    // The same list is filled again and still holds two items, so a build replaces what the list
    // held before.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.TextOf(list.items[0]), "120");
}

TEST_F(UiFixture, AStaticLabelIsLaidOutOnceEvenWhenItMoves) {
    Resources::Install(engine, ShippedContent());
    Object* label = Element(canvas, "Label", {0, 0}, {300, 60});
    auto* text = label->AddComponent<Text>();
    text->text = "Level 3";
    UiDrawList list;
    ui.BuildDrawList(engine, list);
    const glm::vec2 pen = list.GlyphsOf(list.items[0])[0].pen;
    ui.BuildDrawList(engine, list);
    // Moving by (10, -20) units shifts the pens by (10, 20) times the scale on screen, without a
    // new layout; it takes the change of text further down to raise layoutCount.
    label->GetComponent<RectTransform>()->anchoredPosition = {10, -20};
    ui.BuildDrawList(engine, list);
    EXPECT_EQ(text->layoutCount(), 1);
    EXPECT_EQ(list.GlyphsOf(list.items[0])[0].pen, pen + glm::vec2(10, 20) * ui.viewport(engine).scale);
    text->text = "Level 4";
    ui.BuildDrawList(engine, list);
    EXPECT_EQ(text->layoutCount(), 2);
}

PictureRef Picture100x50() {
    auto p = std::make_shared<Picture>();
    p->width = 100;
    p->height = 50;
    p->rgba.assign(100 * 50 * 4, 255);
    return p;
}

TEST_F(UiFixture, SlicedImageIsNineQuadsOfItsPicture) {
    input.SetScreenSize({540, 960});  // half the canvas: borderScale 2 shows one screen pixel per texel
    Object* o = engine.scene().CreateObject("Panel", canvas);
    auto* rect = o->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->sizeDelta = {400, 200};
    auto* image = o->AddComponent<Image>();
    image->sprite = Picture100x50();
    image->imageType = ImageType::Sliced;
    // The order is left, bottom, right, top, as the corners below show: 10 x 15 at the top left,
    // 20 x 5 at the bottom right. A side is border * borderScale * canvas scale, so 10 * 2 * 0.5 =
    // 10 pixels.
    image->border = {10, 5, 20, 15};
    image->borderScale = 2.0f;
    image->color = Color::Red();

    UiDrawList list;
    ui.BuildDrawList(engine, list);
    // Parts come row by row from the top, left to right, which makes index 4 the centre. It gets
    // what the borders leave: 200 - 10 - 20 = 170 wide and 100 - 15 - 5 = 80 high.
    ASSERT_EQ(list.items.size(), 9u);
    EXPECT_EQ(list.items[0].rect, (UiRect{0, 0, 10, 15}));  // top-left corner at its size
    EXPECT_EQ(list.items[4].rect, (UiRect{10, 15, 170, 80}));  // the centre stretched
    EXPECT_EQ(list.items[8].rect, (UiRect{180, 95, 20, 5}));  // bottom-right
    for (const UiDrawItem& item : list.items) {
        EXPECT_EQ(item.picture, image->sprite);
        EXPECT_EQ(item.color, Color::Red());
        EXPECT_EQ(item.fillAmount, 1.0f);
        EXPECT_FALSE(item.freezesBelow);
    }
    // A backdrop that freezes what lies behind it marks every part it draws.
    image->freezeBehind = true;
    ui.BuildDrawList(engine, list);
    EXPECT_TRUE(std::all_of(list.items.begin(), list.items.end(), [](const UiDrawItem& i) { return i.freezesBelow; }));
    image->freezeBehind = false;

    image->fillCenter = false;
    ui.BuildDrawList(engine, list);
    EXPECT_EQ(list.items.size(), 8u);

    // A growing bar: a horizontal fill keeps the slices left of the filled edge.
    image->fillCenter = true;
    image->SetFillAmount(0.5f);
    ui.BuildDrawList(engine, list);
    // Half of 200 pixels puts the edge at x = 100. The right column starts at 180 and drops out,
    // leaving two columns of three rows, and the middle column is cut from 170 to 100 - 10 = 90.
    ASSERT_EQ(list.items.size(), 6u);
    EXPECT_EQ(list.items[1].rect, (UiRect{10, 0, 90, 15}));

    // A radial fill draws it as simple.
    image->fillMethod = FillMethod::Radial360;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].rect, (UiRect{0, 0, 200, 100}));
    EXPECT_EQ(list.items[0].fillAmount, 0.5f);

    // Without a picture there is nothing to slice: a plain quad.
    image->fillMethod = FillMethod::Horizontal;
    // The fill has to be back at 1, or the quad would be cut and its uv would not be the full unit
    // square.
    image->SetFillAmount(1.0f);
    image->sprite = nullptr;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].uv, (UiRect{0, 0, 1, 1}));
}

// A widget of its own: a bar drawn as two quads, the draw-list builder knowing nothing of it.
class TwoTone : public Graphic {
public:
    ENGINE_COMPONENT(TwoTone)

    void AppendDrawItems(const UiDrawContext& context, UiDrawList& out) override {
        UiRect rect = context.screenRect();
        rect.width *= 0.5f;
        out.items.push_back({UiDrawItem::Kind::Quad, rect, Color::Red()});
        // The list already holds its own copy of the first half, so rect can be moved on for the
        // second; its width is the halved one by now.
        rect.x += rect.width;
        out.items.push_back({UiDrawItem::Kind::Quad, rect, color});
    }
};

TEST_F(UiFixture, AGraphicAppendsItsOwnItemsInDrawOrder) {
    ImageElement(canvas, "Under")->GetComponent<Image>()->color = Color::Black();
    Element(canvas, "Bar", {0, 0}, {200, 100})->AddComponent<TwoTone>()->color = Color::White();
    UiDrawList list;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].color, Color::Black());
    // 200 x 100 centred on (540, 960) spans x from 440 to 640, split at 540.
    EXPECT_EQ(list.items[1].rect, (UiRect{440, 910, 100, 100}));
    EXPECT_EQ(list.items[1].color, Color::Red());
    EXPECT_EQ(list.items[2].rect, (UiRect{540, 910, 100, 100}));
    EXPECT_EQ(list.items[2].color, Color::White());
    // It takes pointer input like any graphic.
    EXPECT_NE(dynamic_cast<TwoTone*>(ui.Raycast(engine, {500, 950})), nullptr);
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
    // Laid out around the position: centred on it, one line characterSize world units high.
    const auto glyphs = list.GlyphsOf(list.worldTexts[0]);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_LT(glyphs[0].pen.x, 0.0f);
    // The right edge is the last pen plus that glyph's advance; centring means it lies as far
    // right of zero as the first pen lies left.
    EXPECT_NEAR(glyphs[0].pen.x, -(glyphs[2].pen.x + Font::Fixed()->glyph(U'0').advance), 1e-3f);
    EXPECT_NEAR(list.worldTexts[0].worldPerPixel * Font::Fixed()->lineHeight(), mesh->characterSize * 1.0f, 1e-4f);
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
    // Gui::Label was called before the frame, in Update and in OnGUI; just the last call is kept.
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
    // Labels are gathered anew for a frame, so a disabled component's label is gone after the next
    // one.
    Frame();
    EXPECT_TRUE(ui.guiLabels().empty());
}

}  // namespace
}  // namespace engine::test
