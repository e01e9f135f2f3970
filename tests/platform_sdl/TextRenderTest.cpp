/*
 * Renders text and sliced pictures through the real renderer and checks the pixels that come back.
 * Each test builds a canvas, usually a plain backdrop with one label on it, captures a frame, and
 * often changes one property and captures again to compare the two. Sizes are in canvas units,
 * four to a screen pixel, while pixel checks use screen coordinates. The backdrop has to be added
 * before the label, since later elements draw over earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "RenderFixture.h"
#include "platform/sdl/GlyphQuads.h"
#include "support/TempFolder.h"

namespace platform::sdl::test {
namespace {

using engine::Color;

class TextRender : public RenderFixture {
protected:
    // A white backdrop over the whole screen.
    engine::Object* Backdrop(Color colour = Color::White()) {
        // At four units to a pixel, 1080 x 1920 units cover 270 x 480 pixels. The canvas is
        // returned so that labels can be added on top of the backdrop.
        engine::Object* canvas = AddCanvas("UI", 0);
        AddElement(canvas, "Back", {0, 0}, {1080, 1920})->AddComponent<engine::Image>()->color = colour;
        return canvas;
    }
    // Black by default, to suit Ink on the white backdrop. Tests adjust the returned component
    // before they capture.
    engine::Text& Label(engine::Object* canvas, const std::string& text, glm::vec2 position, glm::vec2 size) {
        auto* label = AddElement(canvas, "Label", position, size)->AddComponent<engine::Text>();
        label->text = text;
        label->color = Color::Black();
        return *label;
    }
    // Looks at red alone, so it works on a white backdrop but would count every pixel of a blue
    // one. Tests on blue use InkOn or their own colour checks.
    static bool Ink(Rgba p) { return p.r < 128; }
    // Where ink lies: the box of every pixel that is not the backdrop.
    struct InkBox {
        // Starts inside out: the first ink pixel sets both corners, and a frame without ink leaves
        // max at -1.
        glm::ivec2 min{1 << 20}, max{-1};
    };
    static InkBox InkOn(const engine::Picture& frame, Rgba backdrop) {
        InkBox box;
        for (int y = 0; y < kScreen.y; ++y) {
            for (int x = 0; x < kScreen.x; ++x) {
                const Rgba p = At(frame, x, y);
                // Differences are summed over the channels, so faint glyph edges count too: a blue
                // pixel blended with a tenth of white differs by about 25 in red and 25 in green,
                // 50 in all.
                if (std::abs(p.r - backdrop.r) + std::abs(p.g - backdrop.g) + std::abs(p.b - backdrop.b) < 24) continue;
                box.min = glm::min(box.min, glm::ivec2(x, y));
                box.max = glm::max(box.max, glm::ivec2(x, y));
            }
        }
        return box;
    }
};

TEST_F(TextRender, TheWindowDrawsTheGlyphsTheHeadlessDrawListPlaces) {
    engine::Object* canvas = Backdrop();
    // Screen x 25..175, y 50..150: the text wraps.
    engine::Text& label = Label(canvas, "Hippos run down the long road", {100, -200}, {600, 400});
    label.fontSize = 80;

    engine::UiDrawList headless;
    // Builds the list apart from the renderer, from the same scene state that the capture below
    // draws. Changing the label between the two would make the lists differ.
    ui.BuildDrawList(engine, headless);
    engine::Picture frame = Capture();
    const FrameRenderer& renderer = *Renderer()->renderer();
    const engine::UiDrawList& drawn = renderer.uiList();

    // The renderer drew the list the engine builds without it: same items, same glyphs.
    ASSERT_EQ(drawn.items.size(), headless.items.size());
    ASSERT_EQ(drawn.items.size(), 2u);
    // Item 0 is the backdrop and item 1 the label, in the order they were added.
    const auto glyphs = drawn.GlyphsOf(drawn.items[1]);
    const auto expected = headless.GlyphsOf(headless.items[1]);
    // With both end iterators given, a difference in length fails as well as a difference in any
    // glyph.
    ASSERT_TRUE(std::equal(glyphs.begin(), glyphs.end(), expected.begin(), expected.end()));
    std::set<float> baselines;
    // Glyphs on one line share a pen height, so the number of distinct heights is the number of
    // lines.
    for (const engine::TextGlyph& g : glyphs) baselines.insert(g.pen.y);
    EXPECT_GE(baselines.size(), 3u);

    // Its quads are those glyphs' atlas bitmaps at their pens: ink lies in them, and each holds ink.
    std::vector<GlyphQuad> quads;
    AppendGlyphQuads(renderer.fontAtlas(), glyphs, {0, 0}, quads);
    // The text has 24 letters besides its spaces, so more than 20 quads means that hardly any
    // letter is missing.
    ASSERT_GT(quads.size(), 20u);
    auto inQuad = [&](int x, int y) {
        return std::any_of(quads.begin(), quads.end(), [&](const GlyphQuad& q) {
            // Pixel x covers x to x + 1, so it belongs to a quad that it merely overlaps: a quad
            // starting at 25.6 accepts pixel 25, because 26 >= 25.6.
            return x + 1 >= q.min.x && x <= q.max.x && y + 1 >= q.min.y && y <= q.max.y;
        });
    };
    int ink = 0, stray = 0;
    for (int y = 0; y < kScreen.y; ++y) {
        for (int x = 0; x < kScreen.x; ++x) {
            if (!Ink(At(frame, x, y))) continue;
            ++ink;
            if (!inQuad(x, y)) ++stray;
        }
    }
    EXPECT_GT(ink, 300);
    EXPECT_EQ(stray, 0);
    for (const GlyphQuad& q : quads) {
        // Widens the quad to whole pixels, as Count leaves out its upper ends: 25.6 to 31.2
        // becomes 25 to 32. The ink limit is looser here than in Ink, so that a thin glyph still
        // registers.
        const int x0 = static_cast<int>(q.min.x), y0 = static_cast<int>(q.min.y);
        const int x1 = static_cast<int>(q.max.x) + 1, y1 = static_cast<int>(q.max.y) + 1;
        EXPECT_GT(Count(frame, x0, y0, x1, y1, [](Rgba p) { return p.r < 200; }), 0) << q.min.x << "," << q.min.y;
    }
}

TEST_F(TextRender, AnOutlineDrawsAroundTheGlyphsUnderTheFill) {
    // On blue, neither the white fill nor the black outline can be mistaken for the backdrop.
    engine::Object* canvas = Backdrop({0, 0, 1, 1});
    engine::Text& label = Label(canvas, "88", {100, -200}, {600, 400});
    label.fontSize = 200;
    label.color = Color::White();
    label.alignment = engine::TextAnchor::MiddleCenter;
    auto dark = [](Rgba p) { return p.r < 40 && p.g < 40 && p.b < 40; };
    auto white = [](Rgba p) { return p.r > 240 && p.g > 240 && p.b > 240; };

    engine::Picture plain = Capture();
    EXPECT_EQ(Count(plain, 0, 0, kScreen.x, kScreen.y, dark), 0);
    const int fill = Count(plain, 0, 0, kScreen.x, kScreen.y, white);
    EXPECT_GT(fill, 200);

    label.outlineWidth = 8;  // two pixels on this screen
    label.outlineColor = Color::Black();
    engine::Picture outlined = Capture();
    EXPECT_GT(Count(outlined, 0, 0, kScreen.x, kScreen.y, dark), fill / 3);
    // The fill lies on top, barely thinner where the outline's edge blends into it.
    EXPECT_GT(Count(outlined, 0, 0, kScreen.x, kScreen.y, white), fill * 8 / 10);
}

TEST_F(TextRender, AnOutlineReachesItsWidthBeyondTheGlyphsAtAnySize) {
    struct Case {
        float fontSize, outlineWidth;  // units, four to a pixel here
        const char* why;
    };
    const Case cases[] = {
        {200, 16, "grown glyphs"},
        {120, 6, "a thin outline on big glyphs"},
        {40, 24, "wider than a glyph may grow: drawn around the glyphs"},
    };
    // Each case measures the ink box without and with the outline. The growth on each side is the
    // outline's width, however large the glyphs are.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Object* canvas = Backdrop({0, 0, 1, 1});
        engine::Text& label = Label(canvas, "H8", {100, -200}, {600, 400});
        label.fontSize = c.fontSize;
        label.color = Color::White();
        label.alignment = engine::TextAnchor::MiddleCenter;
        const Rgba blue{0, 0, 255, 255};
        const InkBox plain = InkOn(Capture(), blue);
        label.outlineWidth = c.outlineWidth;
        label.outlineColor = Color::Black();
        const InkBox outlined = InkOn(Capture(), blue);
        // Whole pixels: 16 units give 4, 24 give 6, and 6 give 1.5, cut to 1. The tolerance of one
        // pixel below absorbs that cut and soft edges.
        const int width = static_cast<int>(c.outlineWidth / 4);
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(plain.min[axis] - outlined.min[axis], width, 1) << axis;
            EXPECT_NEAR(outlined.max[axis] - plain.max[axis], width, 1) << axis;
        }
        // The next case adds its own canvas, so this one must go or its ink would be measured
        // again.
        engine.scene().DestroyImmediate(canvas);
    }
}

TEST_F(TextRender, BoldTextDrawsFromItsOwnFace) {
    engine::Object* canvas = Backdrop();
    engine::Text& label = Label(canvas, "Hippo", {100, -200}, {800, 400});
    label.fontSize = 120;
    const int normal = Count(Capture(), 0, 0, kScreen.x, kScreen.y, Ink);
    label.fontStyle = engine::FontStyle::Bold;
    const int bold = Count(Capture(), 0, 0, kScreen.x, kScreen.y, Ink);
    EXPECT_GT(normal, 200);
    // Bold must add over a quarter more ink: 400 normal pixels would require more than 500.
    EXPECT_GT(bold, normal * 5 / 4);
}

TEST_F(TextRender, WithoutItsFontFileALabelDrawsNothingAndTheRestStill) {
    TempFolder empty;
    // Points the resource root at an empty folder before the label is first drawn, so its font
    // file is not found there.
    engine.GetSystem<engine::Resources>()->SetRoot(empty.path());
    engine::Object* canvas = Backdrop({0, 1, 0, 1});
    Label(canvas, "Hippo", {100, -200}, {800, 400}).fontSize = 120;
    engine::Picture frame = Capture();
    ASSERT_EQ(frame.width, kScreen.x);
    // Every pixel must be the backdrop's green, which shows both that the label left no ink and
    // that the backdrop was still drawn.
    EXPECT_EQ(Count(frame, 0, 0, kScreen.x, kScreen.y, [](Rgba p) { return p.g > 250 && p.r < 5; }),
              kScreen.x * kScreen.y);
}

TEST_F(TextRender, ASlicedPictureKeepsItsBorderAtSize) {
    // A 24 x 24 picture: a red frame eight texels wide around a green centre.
    auto picture = std::make_shared<engine::Picture>();
    picture->path = "frame";
    picture->width = picture->height = 24;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Texels 8 to 15 on both axes are the green centre; the rest is frame.
            const bool edge = x < 8 || y < 8 || x >= 16 || y >= 16;
            picture->rgba.insert(picture->rgba.end(), {uint8_t(edge ? 255 : 0), uint8_t(edge ? 0 : 255), 0, 255});
        }
    }
    engine::Object* canvas = AddCanvas("UI", 0);
    auto* image = AddElement(canvas, "Panel", {0, 0}, {400, 400})->AddComponent<engine::Image>();  // 0..100
    image->sprite = picture;
    image->imageType = engine::ImageType::Sliced;
    image->border = {8, 8, 8, 8};
    image->borderScale = 5;  // 1.25 screen pixels per texel: a frame ten pixels wide
    auto red = [](Rgba p) { return p.r > 250 && p.g < 5; };
    auto green = [](Rgba p) { return p.g > 250 && p.r < 5; };

    engine::Picture frame = Capture();
    for (glm::ivec2 p :
         {glm::ivec2(4, 50), glm::ivec2(50, 4), glm::ivec2(95, 50), glm::ivec2(50, 95), glm::ivec2(3, 3)})
        EXPECT_TRUE(red(At(frame, p.x, p.y))) << p.x << "," << p.y;
    // The centre spans pixels 10 to 90, so these points lie inside it even though two are near the
    // frame.
    for (glm::ivec2 p : {glm::ivec2(20, 50), glm::ivec2(50, 50), glm::ivec2(80, 20)})
        EXPECT_TRUE(green(At(frame, p.x, p.y))) << p.x << "," << p.y;

    // Stretched as a simple picture, the frame is a third of the side.
    image->imageType = engine::ImageType::Simple;
    // The frame is now 8 / 24 of 100 pixels, about 33 wide, so the point that was green when
    // sliced turns red.
    EXPECT_TRUE(red(At(Capture(), 20, 50)));
}

}  // namespace
}  // namespace platform::sdl::test
