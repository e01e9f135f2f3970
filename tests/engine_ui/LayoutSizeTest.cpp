/*
 * Tests how elements get their size from what they hold: text, rows in a layout group, a picture,
 * or the wishes set on a LayoutElement. Each test builds a small tree on the canvas, then reads a
 * resulting rectangle with SizeOf or the size an element asks for with LayoutSize::Of. No frame is
 * run between a change and its check, so the sizes have to follow from the components' values at
 * the moment of asking. A LayoutSize is written as minimum, preferred and flexible, for axis 0
 * (width) or axis 1 (height).
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

class LayoutSizeTest : public UiFixture {
protected:
    // The result is in screen pixels. The tests compare it directly with canvas units, which
    // relies on the fixture's screen having one pixel per unit.
    glm::vec2 SizeOf(const Object& o) { return ScreenRect(o, ui.viewport(engine))->size(); }
    ContentSizeFitter* Fit(Object* o, FitMode horizontal, FitMode vertical) {
        auto* fitter = o->AddComponent<ContentSizeFitter>();
        fitter->horizontalFit = horizontal;
        fitter->verticalFit = vertical;
        return fitter;
    }
    Text* Label(Object* parent, const std::string& name, const std::string& words) {
        Text* text = Element(parent, name, {0, 0}, {100, 100})->AddComponent<Text>();
        text->text = words;
        text->fontSize = 40;
        return text;
    }
};

TEST_F(LayoutSizeTest, ABubbleGrowsWithItsLabelAndPadding) {
    Object* bubble = Element(canvas, "Bubble", {0, 0}, {10, 10});
    auto* row = bubble->AddComponent<HorizontalLayoutGroup>();
    // The first two values are the sides, the last two top and bottom: 20 + 30 = 50 in width and
    // 10 + 5 = 15 in height.
    row->padding = {20, 30, 10, 5};
    // With control on, the group sets the label to its preferred size. Otherwise the label would
    // keep the 100 x 100 it was made with.
    row->childControlWidth = row->childControlHeight = true;
    Fit(bubble, FitMode::PreferredSize, FitMode::PreferredSize);
    Text* text = Label(bubble, "Label", "Hello");
    // The height is asked for at the preferred width, where no line has to wrap.
    const glm::vec2 one(text->PreferredWidth(), text->PreferredHeight(text->PreferredWidth()));
    EXPECT_EQ(SizeOf(*bubble), one + glm::vec2(50, 15));
    EXPECT_EQ(SizeOf(*bubble->Find("Label")), one);

    text->text = "Hello there\nsecond line";
    const glm::vec2 two(text->PreferredWidth(), text->PreferredHeight(text->PreferredWidth()));
    EXPECT_GT(two.x, one.x);
    EXPECT_GT(two.y, one.y);
    EXPECT_EQ(SizeOf(*bubble), two + glm::vec2(50, 15));
}

TEST_F(LayoutSizeTest, WrappedTextIsAsTallAsItsLinesAtTheWidthItGets) {
    Object* box = Element(canvas, "Box", {0, 0}, {300, 10});
    Text* text = box->AddComponent<Text>();
    text->text = "a few words that wrap over lines";
    text->fontSize = 40;
    Fit(box, FitMode::Unconstrained, FitMode::PreferredSize);
    const float height = SizeOf(*box).y;
    EXPECT_EQ(height, text->PreferredHeight(300));
    // A width of 0 gives the height without wrapping, here a single line, so more than twice that
    // height means at least three lines.
    EXPECT_GT(height, text->PreferredHeight(0) * 2) << "wraps onto three lines or more at 300";
}

TEST_F(LayoutSizeTest, AListGrowsWithItsRowsLeavingOutTheInactiveAndTheIgnored) {
    Object* list = Element(canvas, "List", {0, 0}, {600, 10});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 5, 15};
    column->spacing = 10;
    Fit(list, FitMode::Unconstrained, FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) Element(list, "Row" + std::to_string(i), {0, 0}, {600, 100});
    Element(list, "Hidden", {0, 0}, {600, 100})->SetActive(false);
    // At 900 units the badge would dwarf the rows if it were counted.
    Element(list, "Badge", {0, 0}, {50, 900})->AddComponent<LayoutElement>()->ignoreLayout = true;
    // 5 + 300 + 20 + 15 = 340. The two gaps lie between the three counted rows, so the hidden row
    // and the badge add no spacing either.
    EXPECT_EQ(SizeOf(*list), glm::vec2(600, 5 + 3 * 100 + 2 * 10 + 15));
    Element(list, "Row3", {0, 0}, {600, 40});
    EXPECT_EQ(SizeOf(*list), glm::vec2(600, 5 + 340 + 3 * 10 + 15));
}

TEST_F(LayoutSizeTest, ControlledSizesSharePreferredFlexibleAndMinimum) {
    Object* column = Element(canvas, "Column", {0, 0}, {400, 600});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = true;
    // With forced expansion off, space left over goes by the flexible weights alone, and a row of
    // weight 0 keeps its preferred height.
    group->childForceExpandHeight = false;
    auto row = [&](const std::string& name, float min, float preferred, float flexible) {
        auto* e = Element(column, name, {0, 0}, {400, 1})->AddComponent<LayoutElement>();
        e->minHeight = min;
        e->preferredHeight = preferred;
        e->flexibleHeight = flexible;
    };
    row("Fixed", 50, 100, 0);
    row("One", 50, 100, 1);
    row("Three", 50, 100, 3);
    // 300 preferred in 600: the 300 left over goes 1:3.
    EXPECT_EQ(SizeOf(*column->Find("Fixed")).y, 100);
    // 100 + 300 * 1/4 = 175, and for the next row 100 + 300 * 3/4 = 325.
    EXPECT_EQ(SizeOf(*column->Find("One")).y, 175);
    EXPECT_EQ(SizeOf(*column->Find("Three")).y, 325);
    // 225 in all: halfway from the minimums (150) to the preferred sizes (300).
    column->GetComponent<RectTransform>()->sizeDelta.y = 225;
    // (225 - 150) / (300 - 150) = 0.5, so each row gets 50 + 0.5 * (100 - 50) = 75. Flexible
    // weights play no part while space is short, which is why Three is no taller than Fixed.
    EXPECT_EQ(SizeOf(*column->Find("Fixed")).y, 75);
    EXPECT_EQ(SizeOf(*column->Find("Three")).y, 75);
    // The column asks for its rows' sizes.
    EXPECT_EQ(LayoutSize::Of(*column, 1, {400, 225}), (LayoutSize{150, 300, 4}));
}

TEST_F(LayoutSizeTest, ALayoutElementOverridesWhatTheElementAsksFor) {
    Object* o = Element(canvas, "Icon", {0, 0}, {10, 10});
    auto* image = o->AddComponent<Image>();
    // The picture has a size but no pixels, as nothing is drawn here.
    auto picture = std::make_shared<Picture>();
    picture->width = 64;
    picture->height = 32;
    image->sprite = picture;
    EXPECT_EQ(LayoutSize::Of(*o, 0, {10, 10}), (LayoutSize{}));
    image->preferPictureSize = true;
    EXPECT_EQ(LayoutSize::Of(*o, 0, {10, 10}), (LayoutSize{0, 64, 0}));
    EXPECT_EQ(LayoutSize::Of(*o, 1, {10, 10}), (LayoutSize{0, 32, 0}));
    auto* element = o->AddComponent<LayoutElement>();
    element->minHeight = 40;
    element->preferredWidth = 20;
    // The element's 20 replaces the picture's 64. The minimum width was not set and still counts
    // as 0.
    EXPECT_EQ(LayoutSize::Of(*o, 0, {10, 10}), (LayoutSize{0, 20, 0}));
    // No preferred height was set, so the picture's 32 stands until the minimum of 40 lifts it.
    EXPECT_EQ(LayoutSize::Of(*o, 1, {10, 10}), (LayoutSize{40, 40, 0})) << "never below its minimum";
}

}  // namespace
}  // namespace engine::test
