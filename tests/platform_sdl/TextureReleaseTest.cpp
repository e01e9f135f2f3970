/*
 * Checks how long pixels and textures live: a picture drops its pixels after upload, decodes them
 * again only when another kind of texture is needed, and its texture goes once nothing holds the
 * picture. The tests read a decode counter and the renderer's texture count between captures,
 * since uploads and releases show only after a frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RenderFixture.h"

namespace platform::sdl::test {
namespace {

using engine::Color;

class TextureRelease : public RenderFixture {
protected:
    // A picture that can decode its pixels again, as one read from a file can; counts the decodes.
    static engine::PictureRef Reloadable(Color colour, int* decodes) {
        auto picture = std::make_shared<engine::Picture>(*Solid(colour));
        // The lambda keeps its own copy of the pixels, so it can still supply them after the
        // picture has released its own. The counter is held by pointer and must outlive the
        // picture.
        picture->reload = [pixels = picture->rgba, decodes]() -> std::optional<engine::Picture::Pixels> {
            ++*decodes;
            return pixels;
        };
        return picture;
    }
    static size_t Textures() { return Renderer()->renderer()->textures().size(); }
};

TEST_F(TextureRelease, APictureLetsGoOfItsPixelsOnceUploadedAndDecodesThemForAnotherUpload) {
    int decodes = 0;
    const engine::PictureRef red = Reloadable({1, 0, 0, 1}, &decodes);
    engine::Object* canvas = AddCanvas("UI", 0);
    AddElement(canvas, "Red", {0, 0}, {200, 200})->AddComponent<engine::Image>()->sprite = red;  // screen 0..50
    auto isRed = [](Rgba p) { return p.r > 250 && p.g < 5 && p.b < 5; };

    EXPECT_EQ(Count(Capture(), 5, 5, 45, 45, isRed), 40 * 40);
    EXPECT_TRUE(red->pixelsReleased());
    EXPECT_EQ(Count(Capture(), 5, 5, 45, 45, isRed), 40 * 40) << "drawn from the texture";
    EXPECT_EQ(decodes, 0);

    // The same picture on a box wants a repeating texture: a second upload, from pixels decoded again.
    AddCamera();
    AddSettings().ambientLight = {1, 1, 1, 1};
    engine::MeshRenderer& box = AddBox({0, 1, 0}, Color::White());
    box.material().mainTexture = red;
    const engine::Picture frame = Capture();
    EXPECT_EQ(decodes, 1);
    EXPECT_TRUE(red->pixelsReleased());
    const Rgba middle = At(frame, kScreen.x / 2, kScreen.y / 2);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 30);
    EXPECT_EQ(Count(frame, 5, 5, 45, 45, isRed), 40 * 40);
    Capture();
    EXPECT_EQ(decodes, 1) << "both textures kept: no upload per frame";
}

TEST_F(TextureRelease, ATextureGoesWithTheLastHolderOfItsPicture) {
    Capture();  // what earlier tests left goes first
    // Only differences from this count are checked, as the renderer may hold other textures.
    const size_t before = Textures();
    engine::Object* canvas = AddCanvas("UI", 0);
    auto* image = AddElement(canvas, "Blue", {0, 0}, {200, 200})->AddComponent<engine::Image>();
    image->sprite = Solid({0, 0, 1, 1});
    Capture();
    EXPECT_EQ(Textures(), before + 1);
    image->gameObject().SetActive(false);
    Capture();
    EXPECT_EQ(Textures(), before + 1) << "a hidden image still holds its picture";
    // The image was the picture's only holder in this test, so the next capture must drop the
    // texture.
    image->sprite.reset();
    Capture();
    EXPECT_EQ(Textures(), before) << "freed before the next frame draws";
}

}  // namespace
}  // namespace platform::sdl::test
