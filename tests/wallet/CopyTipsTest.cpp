/*
 * Checks the confirmation bubble that ShowAt places at a copy button, with no server involved.
 * Buttons are created at known canvas positions, the bubble is requested there, and its place and
 * alpha are compared with computed values. Time moves only when a test runs frames, and 60 frames
 * count as one second, so the fade can be checked at exact points.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "wallet/NFT_CopyTips.h"
#include "wallet/WalletTest.h"

namespace {

class CopyTipsTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        StartOffline();
    }
    // A 100-unit button whose centre is at (x, y) in canvas units from the lower-left corner.
    engine::Button* ButtonAt(float x, float y) {
        engine::Object* object = client_->engine().scene().CreateObject("Btn", &client_->root().gameObject());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->anchoredPosition = {x, y};
        rect->sizeDelta = {100.0f, 100.0f};
        return object->AddComponent<engine::Button>();
    }
    // Gives the pivot in canvas units, so objects of different sizes can be compared by where they
    // are placed. For a 100-unit button centred at (300, 600), the corner (250, 550) plus half the
    // size gives (300, 600) again. The object must have a RectTransform whose canvas rect is
    // available.
    static glm::vec2 PointOf(const engine::Component& c) {
        auto* rect = c.gameObject().GetComponent<engine::RectTransform>();
        const engine::UiRect r = *rect->canvasRect();
        return r.min() + r.size() * rect->pivot;
    }
    static engine::UiRect RectOf(const engine::Component& c) {
        return *c.gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    }
};

TEST_F(CopyTipsTest, FadesForOneSecondFromTheFirstCopyAndMovesToTheLatestButton) {
    engine::Button* first = ButtonAt(300, 600);
    engine::Button* second = ButtonAt(700, 1200);
    NFT_CopyTips* tips = NFT_CopyTips::ShowAt(*first);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(PointOf(*tips), PointOf(*first));
    EXPECT_FLOAT_EQ(tips->Self->color.a, 1.0f);
    EXPECT_EQ(tips->Self->color.r, 1.0f) << "white, so the picture's own colour shows";

    client_->Frames(30);
    EXPECT_NEAR(tips->Self->color.a, 1.0f - 30.0f / 60.0f, 1e-4f) << "falls linearly";
    EXPECT_FLOAT_EQ(tips->Text->color.a, tips->Self->color.a);
    EXPECT_EQ(NFT_CopyTips::ShowAt(*second), tips) << "found again, not a second one";
    EXPECT_EQ(PointOf(*tips), PointOf(*second));

    // This reaches frame 60 since the first copy, where the alpha is 1 - 60/60 = 0. If the second
    // ShowAt had restarted the fade, it would still be 0.5.
    client_->Frames(30);
    ASSERT_NE(Find<NFT_CopyTips>(), nullptr) << "a second has just passed";
    EXPECT_NEAR(tips->Self->color.a, 0.0f, 1e-4f);
    client_->Frame();
    EXPECT_EQ(Find<NFT_CopyTips>(), nullptr)
        << "closed on the first frame after the second, counted from the first copy";

    NFT_CopyTips* again = NFT_CopyTips::ShowAt(*first);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->Self->color.a, 1.0f) << "a later copy starts a new fade";
}

TEST_F(CopyTipsTest, TheBubbleStaysOnScreenAndItsPointerOverTheButton) {
    // Near the left edge, in the middle and near the right edge: 110 and 970 each lie 110 units
    // from a side of the 1080-unit width.
    for (float x : {110.0f, 540.0f, 970.0f}) {
        engine::Button* button = ButtonAt(x, 900);
        NFT_CopyTips* tips = NFT_CopyTips::ShowAt(*button);
        ASSERT_NE(tips, nullptr);
        const engine::UiRect bubble = RectOf(*tips->Self);
        EXPECT_GE(bubble.x, 0.0f) << x;
        EXPECT_LE(bubble.max().x, 1080.0f) << x;
        EXPECT_NEAR(RectOf(*tips->Pointer).center().x, x, 0.5f) << x;
        // The button is centred at 900 and is 100 high, so its top edge is at 950.
        EXPECT_GT(RectOf(*tips->Pointer).y, 950.0f) << x << ": above the button";
        tips->Close();
        client_->Frame();
    }
}

}  // namespace
