#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "hub/NFT_HipposCard.h"
#include "hub/NFT_HipposImage.h"

namespace {

std::filesystem::path GameContent() {
    const char* source = std::getenv("HR_SOURCE_DIR");
    return (source ? std::filesystem::path(source) : std::filesystem::current_path()) / "content";
}

// Layered avatars over the game's own layer pictures.
class HipposImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources = &engine::Resources::Install(engine, GameContent());
        engine::Log::ClearMemory();
    }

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
    static std::vector<std::string> Shown(const NFT_HipposImage& widget) {
        std::vector<std::string> shown;
        for (const auto& image : widget.Images) {
            const bool on = image->gameObject().activeSelf() && image->sprite;
            shown.push_back(on ? image->sprite->path : "-");
        }
        return shown;
    }
    static size_t WarningsWith(std::string_view fragment) {
        size_t count = 0;
        for (const auto& line : engine::Log::Lines()) {
            count += line.level >= engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
        }
        return count;
    }

    engine::Engine engine;
    engine::Resources* resources = nullptr;
};

const std::vector<std::string> kCode1Layers = {"HIPPO/1/1",  "HIPPO/2/2",  "HIPPO/3/3", "HIPPO/4/4", "HIPPO/5/5",
                                               "HIPPO/6/6",  "HIPPO/7/1",  "HIPPO/8/2", "HIPPO/9/3", "HIPPO/10/4",
                                               "HIPPO/11/5", "HIPPO/12/6", "-"};

TEST_F(HipposImageTest, LayersDecodeOnePerFrameAndShowTogetherAMissingOneStaysHidden) {
    NFT_HipposImage* image = NewImage();
    image->SetAvatar("0102030405060102030405060a");  // no picture has value 10
    EXPECT_TRUE(image->drawing());
    EXPECT_EQ(resources->pictureDecodes().Pending(), 11u) << "the first at once";
    for (size_t frame = 1; frame <= 11; ++frame) {
        Frames(1);
        EXPECT_EQ(resources->pictureDecodes().Pending(), 11 - frame) << "one decode in frame " << frame;
        EXPECT_EQ(Shown(*image), std::vector<std::string>(13, "-")) << "nothing before all are in";
    }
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
    Frames(14);
    EXPECT_FALSE(kept->drawing()) << "its 13 pictures took 13 frames, none went to the destroyed widget";
    EXPECT_EQ(Shown(*kept)[12], "HIPPO/13/2");
    EXPECT_EQ(resources->pictureDecodes().Pending(), 0u);
}

TEST_F(HipposImageTest, TestStepLimitsTheLayersAndAnInactiveWidgetDrawsOnceActive) {
    NFT_HipposImage* image = NewImage(false);
    image->TestStep = 5;
    image->SetAvatar("03030303030303030303030303");
    Frames(8);
    EXPECT_EQ(Shown(*image), std::vector<std::string>(13, "-")) << "nothing while inactive";
    image->gameObject().SetActive(true);
    Frames(7);
    const std::vector<std::string> shown = Shown(*image);
    EXPECT_EQ(shown[5], "HIPPO/6/3");
    EXPECT_EQ(shown[6], "-") << "layers above TestStep are not touched";
}

TEST_F(HipposImageTest, ANewAvatarReplacesOneStillOnItsWay) {
    NFT_HipposImage* image = NewImage();
    image->SetAvatar("04040404040404040404040404");
    Frames(3);
    image->SetAvatar("05050505050505050505050505");
    Frames(14);
    EXPECT_EQ(Shown(*image)[0], "HIPPO/1/5");
    EXPECT_EQ(Shown(*image)[12], "HIPPO/13/5") << "the second code got every turn it needed";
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
        NFT_HipposImage* icon = NewImage();
        auto* card = engine.scene().CreateObject("Card")->AddComponent<NFT_HipposCard>();
        card->Icon = icon->handleAs<NFT_HipposImage>();
        NFTSData hippo;
        hippo.id = 4711;
        hippo.avatar = c.avatar;
        hippo.image = "hippo_2.png";
        card->SetData(hippo);
        EXPECT_EQ(icon->drawing(), c.layered);
        size_t lines = 0;
        bool askedForTheServerPicture = false;
        for (const auto& line : engine::Log::Lines()) {
            lines += line.level == engine::LogLevel::Error && line.text.find("#4711") != std::string::npos &&
                     line.text.find(c.avatar) != std::string::npos;
            // No server here: the picture's address base is asked for and the request fails.
            askedForTheServerPicture |= line.text.find("sys:resourcesUrls") != std::string::npos;
        }
        EXPECT_EQ(lines, c.logged ? 1u : 0u);
        EXPECT_EQ(askedForTheServerPicture, !c.layered);
    }
}

}  // namespace
