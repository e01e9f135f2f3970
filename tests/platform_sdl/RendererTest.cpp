#include <gtest/gtest.h>

#include <stb_image.h>

#include "RenderFixture.h"
#include "engine/scene3d/ParticleBurst.h"
#include "engine/ui/Gui.h"
#include "engine/ui/TextMesh3D.h"

namespace platform::sdl::test {
namespace {

using engine::Color;

class Render : public RenderFixture {};

TEST_F(Render, SkyShowsItsTopColourAboveTheHorizonColour) {
    AddCamera();
    auto& settings = AddSettings();
    settings.skyTopColor = {0.0f, 0.2f, 1.0f, 1.0f};
    settings.skyHorizonColor = {1.0f, 0.8f, 0.6f, 1.0f};
    engine::Picture frame = Capture();
    ASSERT_EQ(frame.width, kScreen.x);
    ASSERT_EQ(frame.height, kScreen.y);
    const Rgba top = At(frame, kScreen.x / 2, 2);
    const Rgba horizon = At(frame, kScreen.x / 2, kScreen.y / 2 + 20);  // the camera looks level
    EXPECT_GT(top.b, 200);
    EXPECT_LT(top.r, 120);
    EXPECT_GT(horizon.r, 240);
    EXPECT_NEAR(horizon.g, 204, 6);
}

TEST_F(Render, BoxShowsItsColourWhereItStandsLitBySunAndHiddenByFog) {
    AddCamera();
    auto& settings = AddSettings();
    settings.ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    settings.sunDirection = {0, 0, 1};  // from the camera onto the box's near face
    settings.skyTopColor = settings.skyHorizonColor = {0, 0, 1, 1};
    AddBox({0, 1, 0}, {0.8f, 0.1f, 0.1f, 1.0f});
    const int cx = kScreen.x / 2, cy = kScreen.y / 2;

    Rgba lit = At(Capture(), cx, cy);
    EXPECT_NEAR(lit.r, 0.8 * 1.2 * 255, 4);
    EXPECT_NEAR(lit.g, 0.1 * 1.2 * 255, 4);
    // Beside the box: sky.
    Rgba beside = At(Capture(), cx + 80, cy);
    EXPECT_EQ(beside.b, 255);
    EXPECT_EQ(beside.r, 0);

    settings.sunDirection = {0, 0, -1};  // behind the box: only ambient light on the near face
    Rgba shaded = At(Capture(), cx, cy);
    EXPECT_NEAR(shaded.r, 0.8 * 0.2 * 255, 4);

    settings.fog = true;
    settings.fogColor = {0, 1, 0, 1};
    settings.fogStartDistance = 0.5f;
    settings.fogEndDistance = 2.0f;  // the box is 4.5 away
    Rgba fogged = At(Capture(), cx, cy);
    EXPECT_EQ(fogged.g, 255);
    EXPECT_EQ(fogged.r, 0);
}

TEST_F(Render, NearerOpaqueBoxHidesFartherOneAndTransparentOneBlendsOverBoth) {
    AddCamera();
    auto& settings = AddSettings();
    settings.ambientLight = {1, 1, 1, 1};
    settings.sunIntensity = 0.0f;
    AddBox({0, 1, 2}, {0, 0, 1, 1});  // far, blue
    AddBox({0, 1, 0}, {1, 0, 0, 1});  // near, red
    const int cx = kScreen.x / 2, cy = kScreen.y / 2;
    EXPECT_EQ(At(Capture(), cx, cy).r, 255);
    EXPECT_EQ(At(Capture(), cx, cy).b, 0);

    auto& glass = AddBox({0, 1, -2}, {0, 1, 0, 0.5f});
    glass.material().transparent = true;
    Rgba blended = At(Capture(), cx, cy);
    EXPECT_NEAR(blended.r, 128, 3);
    EXPECT_NEAR(blended.g, 128, 3);
}

TEST_F(Render, TransparentSortOrderComesBeforeDistanceAndParticlesTakeTheirTint) {
    AddCamera();
    auto& settings = AddSettings();
    settings.ambientLight = {1, 1, 1, 1};
    settings.sunIntensity = 0.0f;
    settings.skyTopColor = settings.skyHorizonColor = {0, 0, 0, 1};
    auto& sign = AddBox({0, 1, 1}, {1, 0, 0, 1});  // behind the glass, yet drawn after it
    sign.material().transparent = true;
    sign.material().sortOrder = 1;
    auto& glass = AddBox({0, 1, -1}, {0, 0, 1, 0.5f});
    glass.material().transparent = true;
    const int cx = kScreen.x / 2, cy = kScreen.y / 2;
    const Rgba both = At(Capture(), cx, cy);
    EXPECT_EQ(both.r, 255);
    EXPECT_EQ(both.b, 0);

    engine.scene().DestroyImmediate(&sign.gameObject());
    engine.scene().DestroyImmediate(&glass.gameObject());
    engine::Object* fx = engine.scene().CreateObject("fx");
    fx->transform().SetPosition({0, 1, 0});
    fx->SetActive(false);
    auto* burst = fx->AddComponent<engine::ParticleBurst>();
    burst->mesh = engine::PrimitiveMesh::Box;
    burst->count = 1;
    burst->speed = {0, 0};
    burst->gravity = {0, 0, 0};
    burst->startSize = {1, 1};
    burst->endSize = 1.0f;
    burst->startColor = burst->endColor = {0, 1, 0, 1};  // on a white material
    fx->SetActive(true);
    const Rgba particle = At(Capture(), cx, cy);
    EXPECT_EQ(particle.g, 255);
    EXPECT_EQ(particle.r, 0);
}

TEST_F(Render, PanelPictureAppearsAtItsAnchoredPosition) {
    engine::Object* canvas = AddCanvas("UI", 0);
    // 200 x 200 canvas units at (100, 100) from the top-left: screen pixels 25..75 at a quarter scale.
    engine::Object* panel = AddElement(canvas, "Panel", {100, -100}, {200, 200});
    panel->AddComponent<engine::Image>()->sprite = Solid({1, 1, 0, 1});
    engine::Picture frame = Capture();
    auto yellow = [](Rgba p) { return p.r > 250 && p.g > 250 && p.b < 5; };
    EXPECT_EQ(Count(frame, 27, 27, 73, 73, yellow), 46 * 46);
    EXPECT_EQ(Count(frame, 0, 0, kScreen.x, 24, yellow), 0);
    EXPECT_EQ(Count(frame, 77, 0, kScreen.x, kScreen.y, yellow), 0);
    EXPECT_EQ(Count(frame, 0, 77, kScreen.x, kScreen.y, yellow), 0);
}

TEST_F(Render, TheViewAndEarlierItemsShowBesideAndThroughOpaqueAndTranslucentPanels) {
    AddCamera();
    auto& settings = AddSettings();
    settings.skyTopColor = {0.0f, 0.0f, 1.0f, 1.0f};
    settings.skyHorizonColor = {0.0f, 0.0f, 1.0f, 1.0f};
    engine::Object* canvas = AddCanvas("UI", 0);
    // Screen pixels (canvas units / 4): white 100..200 drawn first, then opaque red 20..160 over part
    // of it, and half-covering green at 165..265 x 300..400. Red is large enough to be written as an
    // occluder for the view and for the earlier white.
    AddElement(canvas, "Earlier", {400, -400}, {400, 400})->AddComponent<engine::Image>()->sprite = Solid({1, 1, 1, 1});
    AddElement(canvas, "Opaque", {80, -80}, {560, 560})->AddComponent<engine::Image>()->sprite = Solid({1, 0, 0, 1});
    AddElement(canvas, "Glass", {660, -1200}, {400, 400})->AddComponent<engine::Image>()->sprite =
        Solid({0, 1, 0, 0.5f});
    engine::Picture frame = Capture();
    auto red = [](Rgba p) { return p.r > 250 && p.g < 5 && p.b < 5; };
    auto white = [](Rgba p) { return p.r > 250 && p.g > 250 && p.b > 250; };
    auto sky = [](Rgba p) { return p.b > 240 && p.r < 5 && p.g < 5; };
    auto skyThroughGlass = [](Rgba p) { return p.b > 100 && p.b < 155 && p.g > 100; };
    EXPECT_EQ(Count(frame, 20, 20, 160, 160, red), 140 * 140);
    EXPECT_EQ(Count(frame, 160, 100, 200, 200, white), 40 * 100) << "the earlier item beside the opaque one";
    EXPECT_EQ(Count(frame, 100, 160, 160, 200, white), 60 * 40);
    EXPECT_EQ(Count(frame, 165, 300, 265, 400, skyThroughGlass), 100 * 100);
    // The view right up to the opaque panel's edges, and where it would be if turned upside down.
    EXPECT_EQ(Count(frame, 0, 0, kScreen.x, 20, sky), kScreen.x * 20);
    EXPECT_EQ(Count(frame, 200, 20, kScreen.x, 160, sky), (kScreen.x - 200) * 140);
    EXPECT_EQ(Count(frame, 20, kScreen.y - 160, 160, kScreen.y - 20, sky), 140 * 140);
}

TEST_F(Render, TextLabelDrawsInsideItsRectangle) {
    engine::Object* canvas = AddCanvas("UI", 0);
    engine::Object* back = AddElement(canvas, "Back", {0, 0}, {1080, 1920});
    back->AddComponent<engine::Image>()->color = Color::White();
    engine::Object* label = AddElement(canvas, "Label", {200, -400}, {600, 200});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Hippo run";
    text->fontSize = 90;
    text->color = Color::Black();
    text->alignment = engine::TextAnchor::MiddleCenter;
    engine::Picture frame = Capture();
    auto ink = [](Rgba p) { return p.r < 128; };
    // The rectangle is x 50..200, y 100..150 on screen.
    const int inside = Count(frame, 50, 100, 200, 150, ink);
    EXPECT_GT(inside, 300);
    EXPECT_EQ(Count(frame, 0, 0, kScreen.x, kScreen.y, ink), inside);
    // Anti-aliased: edges hold grey levels, not only black and white.
    EXPECT_GT(Count(frame, 50, 100, 200, 150, [](Rgba p) { return p.r > 40 && p.r < 215; }), 20);
}

TEST_F(Render, FillHalfCoversAboutHalfOfTheImage) {
    for (engine::FillMethod method :
         {engine::FillMethod::Horizontal, engine::FillMethod::Vertical, engine::FillMethod::Radial360}) {
        engine::Object* canvas = AddCanvas("UI", 0);
        engine::Object* bar = AddElement(canvas, "Bar", {0, 0}, {400, 400});  // screen 0..100
        auto* image = bar->AddComponent<engine::Image>();
        image->sprite = Solid({0, 1, 0, 1});
        image->fillMethod = method;
        image->SetFillAmount(0.5f);
        engine::Picture frame = Capture();
        const int green = Count(frame, 0, 0, 100, 100, [](Rgba p) { return p.g > 128; });
        EXPECT_NEAR(green, 5000, 150) << static_cast<int>(method);
        engine.scene().DestroyImmediate(canvas);
    }
}

TEST_F(Render, SortingOrderDecidesWhichCanvasIsOnTop) {
    for (bool redOnTop : {true, false}) {
        engine::Object* red = AddCanvas("Red", redOnTop ? 5 : 1);
        AddElement(red, "Fill", {0, 0}, {400, 400})->AddComponent<engine::Image>()->color = Color::Red();
        engine::Object* blue = AddCanvas("Blue", 3);
        AddElement(blue, "Fill", {0, 0}, {400, 400})->AddComponent<engine::Image>()->color = {0, 0, 1, 1};
        const Rgba p = At(Capture(), 50, 50);
        EXPECT_EQ(p.r, redOnTop ? 255 : 0);
        EXPECT_EQ(p.b, redOnTop ? 0 : 255);
        engine.scene().DestroyImmediate(red);
        engine.scene().DestroyImmediate(blue);
    }
}

TEST_F(Render, ListOrderDecidesOverlapsWhilePicturesTakeTurns) {
    // Red and blue pictures take turns, with text and a plain colour between them: the red picture
    // drawn last must cover the blue one, and the text and colour drawn after it lie on top.
    engine::Object* canvas = AddCanvas("UI", 0);
    const engine::PictureRef red = Solid({1, 0, 0, 1});
    const engine::PictureRef blue = Solid({0, 0, 1, 1});
    AddElement(canvas, "Red", {0, 0}, {400, 400})->AddComponent<engine::Image>()->sprite = red;  // 0..100
    AddElement(canvas, "Blue", {200, 0}, {400, 400})->AddComponent<engine::Image>()->sprite = blue;  // 50..150
    AddElement(canvas, "Red again", {400, 0}, {200, 200})->AddComponent<engine::Image>()->sprite = red;  // 100..150
    auto* label = AddElement(canvas, "Label", {400, -200}, {200, 200})->AddComponent<engine::Text>();  // y 50..100
    label->text = "W";
    label->fontSize = 150;
    label->color = {0, 1, 0, 1};
    label->alignment = engine::TextAnchor::MiddleCenter;
    AddElement(canvas, "Plain", {420, -20}, {40, 40})->AddComponent<engine::Image>()->color = {1, 1, 0, 1};
    // Far away and alone, a picture of the same kind again: it may share a draw, it must still show.
    AddElement(canvas, "Far red", {0, -1200}, {200, 200})->AddComponent<engine::Image>()->sprite = red;

    engine::Picture frame = Capture();
    auto is = [](Rgba p, int r, int g, int b) {
        return std::abs(p.r - r) < 8 && std::abs(p.g - g) < 8 && std::abs(p.b - b) < 8;
    };
    EXPECT_TRUE(is(At(frame, 25, 25), 255, 0, 0));  // red alone
    EXPECT_TRUE(is(At(frame, 75, 25), 0, 0, 255));  // blue over the first red
    EXPECT_TRUE(is(At(frame, 125, 35), 255, 0, 0));  // the second red over blue
    EXPECT_TRUE(is(At(frame, 110, 10), 255, 255, 0));  // the plain colour over the second red
    EXPECT_TRUE(is(At(frame, 25, 325), 255, 0, 0));  // the far red
    // The glyph is green where it covers the blue picture, below the second red.
    EXPECT_GT(Count(frame, 100, 50, 150, 100, [&](Rgba p) { return is(p, 0, 255, 0); }), 50);
}

// Draws the test build's label through the immediate-mode pass.
class DebugLabel : public engine::Component {
public:
    ENGINE_COMPONENT(DebugLabel)

protected:
    void OnGUI() override { engine::Gui::Label({0, 0, 100, 100}, "test version", Color::Red(), 25); }
};

TEST_F(Render, ImmediateLabelDrawsInItsScreenRectangle) {
    engine.scene().CreateObject("Debug")->AddComponent<DebugLabel>();
    engine.RunFrame(1.0 / 60.0);
    engine::Picture frame = Capture();
    auto red = [](Rgba p) { return p.r > 128 && p.g < 100; };
    EXPECT_GT(Count(frame, 0, 0, 100, 100, red), 50);
    EXPECT_EQ(Count(frame, 0, 0, kScreen.x, kScreen.y, red), Count(frame, 0, 0, 100, 100, red));
}

TEST_F(Render, WorldLabelFacesTheCameraAtItsObject) {
    AddCamera();
    engine::Object* o = engine.scene().CreateObject("Label");
    o->transform().SetPosition({0, 1, 0});
    // Turned away: a label faces the camera whatever its object's rotation.
    o->transform().SetEulerAngles({0, 90, 0});
    auto* label = o->AddComponent<engine::TextMesh3D>();
    label->text = "100";
    label->characterSize = 0.5f;
    label->color = Color::Red();
    engine::Picture frame = Capture();
    auto red = [](Rgba p) { return p.r > 160 && p.g < 120; };
    const int cx = kScreen.x / 2, cy = kScreen.y / 2;
    // Half a world unit high, 5 units away with a 60 degree view: about 40 pixels.
    const int fill = Count(frame, cx - 40, cy - 25, cx + 40, cy + 25, red);
    EXPECT_GT(fill, 100);
    EXPECT_EQ(Count(frame, 0, 0, kScreen.x, cy - 30, red), 0);

    // An outline draws around the glyphs in its colour and leaves the fill on top.
    auto blue = [](Rgba p) { return p.b > 200 && p.r < 60; };
    EXPECT_EQ(Count(frame, 0, 0, kScreen.x, kScreen.y, blue), 0);
    label->outlineWidth = 3.0f;
    label->outlineColor = {0, 0, 1, 1};
    engine::Picture outlined = Capture();
    EXPECT_GT(Count(outlined, cx - 45, cy - 30, cx + 45, cy + 30, blue), fill / 3);
    EXPECT_GT(Count(outlined, cx - 40, cy - 25, cx + 40, cy + 25, red), fill * 7 / 10);
    EXPECT_EQ(Count(outlined, 0, 0, kScreen.x, cy - 35, blue), 0);
}

TEST_F(Render, ScreenshotFileHoldsTheFramePixels) {
    AddCamera();
    AddSettings().skyTopColor = {0.1f, 0.9f, 0.3f, 1.0f};
    AddBox({0, 1, 0}, Color::Red());
    const auto file = std::filesystem::temp_directory_path() / "hr-platform-sdl-shot.png";
    ASSERT_TRUE(Renderer()->WriteScreenshot(engine, file));
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    engine::Picture frame = Capture();
    EXPECT_EQ(w, frame.width);
    EXPECT_EQ(h, frame.height);
    EXPECT_TRUE(std::equal(frame.rgba.begin(), frame.rgba.end(), pixels));
    stbi_image_free(pixels);
    std::filesystem::remove(file);

    EXPECT_FALSE(Renderer()->WriteScreenshot(engine, "/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace platform::sdl::test
