#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/ui/RectMask.h"

namespace platform::sdl::test {
namespace {

using engine::Color;

class ClipRender : public RenderFixture {};

TEST_F(ClipRender, PicturesAndLabelsShowOnlyInsideTheirMask) {
    engine::Object* canvas = AddCanvas("UI", 0);
    AddElement(canvas, "Back", {0, 0}, {1080, 1920})->AddComponent<engine::Image>()->color = Color::White();
    // 400 x 400 canvas units at (100, 100) from the top-left: screen pixels 25..125.
    engine::Object* view = AddElement(canvas, "Viewport", {100, -100}, {400, 400});
    view->AddComponent<engine::RectMask>();
    // A picture from screen 0..100 across, and 75..175 down: it sticks out on the left and below.
    AddElement(view, "Picture", {-100, -200}, {400, 400})->AddComponent<engine::Image>()->sprite =
        Solid({1, 1, 0, 1});
    // A label across the right edge.
    engine::Object* label = AddElement(view, "Label", {200, 0}, {600, 200});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "WWWWWWWW";
    text->fontSize = 120;
    text->color = {0, 0, 1, 1};
    engine::Picture frame = Capture();

    auto yellow = [](Rgba p) { return p.r > 250 && p.g > 250 && p.b < 5; };
    EXPECT_EQ(Count(frame, 25, 75, 100, 125, yellow), 75 * 50) << "the part inside, whole";
    EXPECT_EQ(Count(frame, 0, 0, kScreen.x, kScreen.y, yellow), 75 * 50) << "and nothing outside";
    auto ink = [](Rgba p) { return p.b > 200 && p.r < 100; };
    EXPECT_GT(Count(frame, 75, 25, 125, 75, ink), 200) << "glyphs inside the mask";
    EXPECT_EQ(Count(frame, 125, 0, kScreen.x, kScreen.y, ink), 0) << "none past its right edge";
}

}  // namespace
}  // namespace platform::sdl::test
