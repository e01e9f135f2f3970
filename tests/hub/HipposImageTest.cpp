/*
 * Checks how an avatar code becomes one flattened picture in a hippo widget, using the game's own
 * layer pictures. SetAvatar queues the pictures that are not cached yet, one is decoded per frame,
 * and once all are in, the widget puts the composite into its first image. The tests count frames
 * exactly, because both the shared decode queue and the moment of drawing are part of what is
 * checked. The later tests compare composite pixels with a float calculation and try the cache and
 * the blending on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "hub/NFT_HipposCard.h"
#include "hub/NFT_HipposImage.h"
#include "hub/AvatarComposite.h"
#include "hub/AvatarCompositeCache.h"

namespace {

std::filesystem::path GameContent() {
    const char* source = std::getenv("HR_SOURCE_DIR");
    return (source ? std::filesystem::path(source) : std::filesystem::current_path()) / "content";
}

// Layered avatars over the game's own layer pictures.
class HipposImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine in this fixture owns the installed resources, and the pointer only refers to
        // them. The log is emptied afterwards so that it holds just what the test itself causes.
        resources = &engine::Resources::Install(engine, GameContent());
        engine::Log::ClearMemory();
    }

    // Builds by hand what a prefab would supply: a root with one hidden child image per layer,
    // added in layer order because Images is used by index. The root's active state is set before
    // the widget is added, so an inactive widget has never been active.
    NFT_HipposImage* NewImage(bool active = true) {
        engine::Object* root = engine.scene().CreateObject("Icon");
        root->SetActive(active);
        auto* widget = root->AddComponent<NFT_HipposImage>();
        for (size_t i = 0; i < NFT_HipposImage::kLayers; ++i) {
            engine::Object* layer = engine.scene().CreateObject("Images" + std::to_string(i), root);
            layer->SetActive(false);
            widget->Images.push_back(layer->AddComponent<engine::Image>()->handleAs<engine::Image>());
        }
        return widget;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60.0);
    }
    // The layers the widget shows, back to front: the flattened avatar in the first image names them.
    static std::vector<std::string> Shown(const NFT_HipposImage& widget) {
        // The composite belongs in image 0 alone; any further visible image would be drawn over
        // it.
        for (size_t i = 1; i < widget.Images.size(); ++i) {
            EXPECT_FALSE(widget.Images[i]->gameObject().activeSelf()) << "image " << i << " is drawn";
        }
        const engine::Image& first = *widget.Images.at(0);
        if (!first.gameObject().activeSelf() || !first.sprite) return {};
        std::vector<std::string> shown;
        const std::string& path = first.sprite->path;
        // Splits the path at " + ". In "HIPPO/1/1 + HIPPO/2/2" the first name ends at 9 and the
        // next starts at 12; the second ends at the path's length, 21, so start becomes 24 and the
        // loop stops. When no separator is left, min() turns npos into that length.
        for (size_t start = 0; start <= path.size();) {
            const size_t end = std::min(path.find(" + ", start), path.size());
            shown.push_back(path.substr(start, end - start));
            start = end + 3;
        }
        return shown;
    }
    static size_t WarningsWith(std::string_view fragment) {
        size_t count = 0;
        for (const auto& line : engine::Log::Lines()) {
            // Adds 1 for a line that passes both tests and 0 otherwise; errors count too, as they
            // rank above warnings.
            count += line.level >= engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
        }
        return count;
    }

    engine::Engine engine;
    engine::Resources* resources = nullptr;
};

// The layers of the code that begins "010203040506" and ends in "0a". A path is made of the layer
// number, counted from 1, and the value of its pair, so the seventh pair "01" gives "HIPPO/7/1".
// The thirteenth is left out because it has no picture.
const std::vector<std::string> kCode1Layers = {"HIPPO/1/1", "HIPPO/2/2",  "HIPPO/3/3",  "HIPPO/4/4",
                                               "HIPPO/5/5", "HIPPO/6/6",  "HIPPO/7/1",  "HIPPO/8/2",
                                               "HIPPO/9/3", "HIPPO/10/4", "HIPPO/11/5", "HIPPO/12/6"};

TEST_F(HipposImageTest, LayersDecodeOnePerFrameAndShowTogetherAMissingOneStaysHidden) {
    NFT_HipposImage* image = NewImage();
    image->SetAvatar("0102030405060102030405060a");  // no picture has value 10
    EXPECT_TRUE(image->drawing());
    // Of 13 layers one has no picture and takes no turn, and one of the other 12 is decoded within
    // SetAvatar, which leaves 11.
    EXPECT_EQ(resources->pictureDecodes().Pending(), 11u) << "the first at once";
    for (size_t frame = 1; frame <= 11; ++frame) {
        Frames(1);
        EXPECT_EQ(resources->pictureDecodes().Pending(), 11 - frame) << "one decode in frame " << frame;
        EXPECT_TRUE(Shown(*image).empty()) << "nothing before all are in";
    }
    // The queue is already empty after frame 11, and the widget draws in the frame after that.
    Frames(1);
    EXPECT_FALSE(image->drawing());
    EXPECT_EQ(Shown(*image), kCode1Layers);
    EXPECT_EQ(WarningsWith("HIPPO/13/10"), 1u);

    NFT_HipposImage* again = NewImage();
    again->SetAvatar("0102030405060102030405060a");
    EXPECT_EQ(Shown(*again), kCode1Layers) << "cached pictures draw at once";
}

TEST_F(HipposImageTest, AWidgetDestroyedBeforeItsTurnGivesItsTurnsAway) {
    NFT_HipposImage* gone = NewImage();
    NFT_HipposImage* kept = NewImage();
    gone->SetAvatar("01010101010101010101010101");
    kept->SetAvatar("02020202020202020202020202");
    engine.scene().DestroyImmediate(&gone->gameObject());
    // 13 frames for the decodes and one more to draw. If the destroyed widget's turns were still
    // waiting ahead, 14 frames would not be enough.
    Frames(14);
    EXPECT_FALSE(kept->drawing()) << "its 13 pictures took 13 frames, none went to the destroyed widget";
    EXPECT_EQ(Shown(*kept).back(), "HIPPO/13/2");
    EXPECT_EQ(resources->pictureDecodes().Pending(), 0u);
}

TEST_F(HipposImageTest, TestStepLimitsTheLayersAndAnInactiveWidgetDrawsOnceActive) {
    NFT_HipposImage* image = NewImage(false);
    // TestStep is the highest layer index still drawn, so 5 keeps the six layers 0 to 5.
    image->TestStep = 5;
    image->SetAvatar("03030303030303030303030303");
    Frames(8);
    EXPECT_TRUE(Shown(*image).empty()) << "nothing while inactive";
    image->gameObject().SetActive(true);
    // Seven frames are enough for six decodes and the drawing.
    Frames(7);
    const std::vector<std::string> shown = Shown(*image);
    ASSERT_EQ(shown.size(), 6u) << "layers above TestStep are left out";
    EXPECT_EQ(shown[5], "HIPPO/6/3");
}

TEST_F(HipposImageTest, ANewAvatarReplacesOneStillOnItsWay) {
    NFT_HipposImage* image = NewImage();
    image->SetAvatar("04040404040404040404040404");
    Frames(3);
    // Replaced while pictures of the first code are still waiting. The 14 frames that follow only
    // suffice if those no longer take turns.
    image->SetAvatar("05050505050505050505050505");
    Frames(14);
    EXPECT_EQ(Shown(*image)[0], "HIPPO/1/5");
    EXPECT_EQ(Shown(*image).back(), "HIPPO/13/5") << "the second code got every turn it needed";
}

TEST_F(HipposImageTest, ACardDrawsTheLayersOfAReadableCodeElseTheServerPicture) {
    struct Case {
        const char* avatar;
        bool layered;
        bool logged;
    };
    const Case cases[] = {
        {"", false, false},
        {"01020304050601020304050601", true, false},
        {"0102030405060102030405", false, true},  // too short
        {"0102030405zz0102030405060102", false, true},  // a pair that is not hexadecimal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avatar);
        engine::Log::ClearMemory();
        // A new widget and card per case, so a drawing state or picture from the case before
        // cannot carry over.
        NFT_HipposImage* icon = NewImage();
        auto* card = engine.scene().CreateObject("Card")->AddComponent<NFT_HipposCard>();
        card->Icon = icon->handleAs<NFT_HipposImage>();
        NFTSData hippo;
        hippo.id = 4711;
        hippo.avatar = c.avatar;
        hippo.image = "hippo_2.png";
        card->SetData(hippo);
        // Checked without running a frame: a readable code leaves the widget waiting for its
        // pictures, while the other cases never start a layered drawing.
        EXPECT_EQ(icon->drawing(), c.layered);
        size_t lines = 0;
        bool askedForTheServerPicture = false;
        for (const auto& line : engine::Log::Lines()) {
            // A line counts only if it is an error that names both the hippo's id and the rejected
            // code, and exactly one such line is expected for each logged case.
            lines += line.level == engine::LogLevel::Error && line.text.find("#4711") != std::string::npos &&
                     line.text.find(c.avatar) != std::string::npos;
            // No server here: the picture's address base is asked for and the request fails.
            askedForTheServerPicture |= line.text.find("sys:resourcesUrls") != std::string::npos;
        }
        EXPECT_EQ(lines, c.logged ? 1u : 0u);
        EXPECT_EQ(askedForTheServerPicture, !c.layered);
    }
}

// Straight-alpha "over" of the layers at one pixel, worked out in floats.
std::array<float, 4> StackedAt(const std::vector<engine::PictureRef>& layers, int x, int y) {
    std::array<float, 4> out{0, 0, 0, 0};
    for (const engine::PictureRef& layer : layers) {
        // Pixels lie row by row with four bytes each, red, green, blue and alpha.
        const uint8_t* p = layer->rgba.data() + (static_cast<size_t>(y) * layer->width + x) * 4;
        const float a = p[3] / 255.0f;
        const float outA = a + out[3] * (1 - a);
        for (int c = 0; c < 3; ++c) {
            // Each colour is weighted by its share of the cover and divided by the total, and a
            // pixel without any cover stays 0 instead of dividing by zero.
            out[c] = outA > 0 ? (p[c] / 255.0f * a + out[c] * out[3] * (1 - a)) / outA : 0;
        }
        // Stored only after the colours, which still need the alpha of the layers below.
        out[3] = outA;
    }
    return out;
}

TEST_F(HipposImageTest, TheFlattenedAvatarShowsTheStackedLayersAndATestStepChangeFlattensAgain) {
    NFT_HipposImage* image = NewImage();
    const std::string code = "0102030405060102030405060a";
    image->SetAvatar(code);
    Frames(13);
    ASSERT_FALSE(image->drawing());
    const engine::PictureRef all = image->Images[0]->sprite;
    ASSERT_TRUE(all);
    std::vector<engine::PictureRef> layers;
    for (const std::string& path : kCode1Layers) layers.push_back(resources->LoadPicture(path));
    // The same x and y are used in the composite and in the layers, so their widths have to agree.
    ASSERT_EQ(all->width, layers[0]->width);
    // Corners (empty), the body, and edges where layers blend.
    for (const auto& [x, y] : {std::pair{0, 0}, {128, 128}, {128, 60}, {70, 180}, {200, 100}, {255, 255}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        const std::array<float, 4> want = StackedAt(layers, x, y);
        const uint8_t* got = all->rgba.data() + (static_cast<size_t>(y) * all->width + x) * 4;
        // The composite holds whole bytes and the reference floats, so a small rounding difference
        // is allowed.
        EXPECT_NEAR(got[3], want[3] * 255, 1.0);
        // The colour of a fully transparent pixel is never seen, so only its alpha is compared.
        if (want[3] > 0) {
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c] * 255, 1.5);
        }
    }

    image->TestStep = 2;
    // One frame is enough because the pictures are already decoded and only the flattening is done
    // again.
    Frames(1);
    ASSERT_EQ(Shown(*image), (std::vector<std::string>{"HIPPO/1/1", "HIPPO/2/2", "HIPPO/3/3"}));
    const engine::PictureRef three = image->Images[0]->sprite;
    layers.resize(3);
    const std::array<float, 4> want = StackedAt(layers, 128, 60);
    EXPECT_NEAR(three->rgba[(60 * three->width + 128) * 4 + 3], want[3] * 255, 1.0);

    NFT_HipposImage* same = NewImage();
    same->SetAvatar(code);
    // Compared by pointer: the full composite is found again even though a three-layer one was
    // made from the same code in between.
    EXPECT_EQ(same->Images[0]->sprite, all) << "rows with the same code share the picture";
}

TEST(AvatarCompositeCache, KeepsTheMostRecentlyUsed) {
    AvatarCompositeCache cache;
    auto picture = std::make_shared<engine::Picture>();
    for (size_t i = 0; i < AvatarCompositeCache::kCapacity; ++i) cache.Keep(std::to_string(i), picture);
    // This lookup is part of the setup: it moves "0" to the front, so "1" becomes the oldest entry
    // and has to go when the next key is added.
    EXPECT_TRUE(cache.Find("0")) << "now the most recent";
    cache.Keep("new", picture);
    EXPECT_EQ(cache.size(), AvatarCompositeCache::kCapacity);
    EXPECT_TRUE(cache.Find("0"));
    EXPECT_FALSE(cache.Find("1")) << "the least recently used went";
}

TEST(ComposeAvatarLayers, BlendsHalfCoverAndStretchesASmallerLayer) {
    auto Make = [](int w, int h, std::vector<uint8_t> rgba) {
        auto p = std::make_shared<engine::Picture>();
        p->width = w;
        p->height = h;
        p->rgba = std::move(rgba);
        return engine::PictureRef(p);
    };
    // 2 x 1: opaque red, empty; over it a 1 x 1 half-covering blue stretched over both pixels.
    const engine::PictureRef back = Make(2, 1, {255, 0, 0, 255, 0, 0, 0, 0});
    const engine::PictureRef front = Make(1, 1, {0, 0, 255, 128});
    // The null entry stands for a layer without a picture and is skipped; the result takes the
    // size of the back layer.
    const engine::PictureRef out = ComposeAvatarLayers(std::vector<engine::PictureRef>{back, nullptr, front}, "x");
    ASSERT_TRUE(out);
    ASSERT_EQ(out->width, 2);
    // Over opaque red the blue covers 128 / 255, which leaves 127 of the red and full alpha. Over
    // the empty pixel the blue keeps its full 255 and only the alpha is 128, so the colour is not
    // darkened by what was empty.
    EXPECT_EQ(out->rgba, (std::vector<uint8_t>{127, 0, 128, 255, 0, 0, 255, 128}));
    // With no picture at all there is nothing to size the result by, and the function returns
    // null.
    EXPECT_FALSE(ComposeAvatarLayers(std::vector<engine::PictureRef>{nullptr}, "none"));
}

}  // namespace
