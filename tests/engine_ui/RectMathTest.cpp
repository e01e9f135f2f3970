/*
 * Checks how anchors, pivot, position and size turn into a rectangle in canvas units, and where
 * that rectangle lands on screens of other sizes. Two tables drive the parameterised tests, which
 * build an element under the fixture's root canvas for each row and compare the result through
 * ExpectRect. The canvas measures 1080 x 1920 with y growing upwards, while screen rectangles
 * count y from the top. Plain fixture tests add nesting, scale and objects that belong to no
 * canvas.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/ElementFrame.h"

namespace engine::test {
namespace {

// EXPECT rather than ASSERT lets one run report every side that is off, and the tolerance absorbs
// float rounding.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct RectCase {
    // Becomes the suffix of the test's name, so it has to be unique in its table and made of
    // letters, digits and underscores.
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect expected;  // canvas units, lower-left origin
};

class RectMath : public UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectMath, CanvasRectOnTheRootCanvas) {
    const RectCase& c = GetParam();
    Object* o = engine.scene().CreateObject("E", canvas);
    auto* rect = o->AddComponent<RectTransform>();
    // Anchors are fractions of the parent, and sizeDelta is added to the span between them.
    // StretchInset spans 1080 x 1920, so -100 and -200 leave 980 x 1720, starting at 50, 100.
    // TopLeftPivot puts its pivot at 10, 1920 - 20 = 1900, and its lower edge 50 below that, at
    // 1850.
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    rect->anchoredPosition = c.position;
    rect->sizeDelta = c.size;
    ExpectRect(*rect->canvasRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectMath,
    ::testing::Values(
        RectCase{"CentrePoint", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        RectCase{"StretchFull", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        RectCase{"StretchInset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        RectCase{"TopLeftPivot", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 1850, 100, 50}},
        RectCase{"BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {30, 40}, {1045, 5, 30, 40}},
        RectCase{"HorizontalStretch", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {-40, 80}, {20, 920, 1040, 80}},
        RectCase{"StretchShiftedPivot", {0, 0}, {1, 0}, {0, 0}, {0, 30}, {0, 60}, {0, 30, 1080, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, NestedElementsAndScaleCompose) {
    Object* parent = Element(canvas, "Parent", {100, 0}, {400, 400});
    Object* corner = engine.scene().CreateObject("Corner", parent);
    auto* rect = corner->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
    rect->sizeDelta = {50, 50};
    // The parent is centred at 640, 960 and reaches 840, 1160. The child's top-right corner sits
    // there, so its origin is 50 less on both axes.
    ExpectRect(*rect->canvasRect(), {790, 1110, 50, 50});

    // Halving the parent about its centre halves the child's offset from that centre and its size.
    parent->transform().SetLocalScale({0.5f, 0.5f, 1});
    // The parent now reaches 740, 1060, and the child measures 25 x 25.
    ExpectRect(*rect->canvasRect(), {715, 1035, 25, 25});

    // An object without a RectTransform covers its parent.
    Object* plain = engine.scene().CreateObject("Plain", parent);
    ExpectRect(ElementFrame::Of(*plain)->canvasRect(), {540, 860, 200, 200});
}

TEST_F(UiFixture, ObjectsOutsideCanvasesHaveNoRect) {
    Object* world = engine.scene().CreateObject("World");
    auto* rect = world->AddComponent<RectTransform>();
    EXPECT_FALSE(rect->canvasRect().has_value());
    EXPECT_FALSE(ScreenCenter(*world).has_value());
}

struct ScreenCase {
    const char* name;
    glm::ivec2 screen;
    UiRect expected;  // screen pixels of a 108 x 192 element in the canvas' top-left corner
};

class ScreenScaling : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenScaling, ReferenceAreaFitsCentred) {
    const ScreenCase& c = GetParam();
    // The scale is the smaller of the two screen-to-canvas ratios, and the space left over is
    // split evenly. For 1920 x 1080 it is 1080 / 1920 = 0.5625: the canvas becomes 607.5 wide,
    // which leaves 656.25 on either side.
    input.SetScreenSize(c.screen);
    Object* o = engine.scene().CreateObject("Corner", canvas);
    auto* rect = o->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->sizeDelta = {108, 192};
    ExpectRect(*rect->screenRect(), c.expected);

    const CanvasViewport view = CanvasViewport::ForScreen(c.screen);
    const glm::vec2 p{123.5f, 1700.25f};
    const glm::vec2 back = view.ToCanvas(view.ToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenScaling,
                         ::testing::Values(ScreenCase{"Reference", {1080, 1920}, {0, 0, 108, 192}},
                                           ScreenCase{"Half", {540, 960}, {0, 0, 54, 96}},
                                           ScreenCase{"WiderThanTall", {2160, 1920}, {540, 0, 108, 192}},
                                           ScreenCase{"Landscape", {1920, 1080}, {656.25f, 0, 60.75f, 108}},
                                           ScreenCase{"Taller", {1080, 2400}, {0, 240, 108, 192}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
