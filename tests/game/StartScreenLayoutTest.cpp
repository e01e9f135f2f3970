#include <ostream>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "GameFixture.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextMesh3D.h"
#include "runner/Game.h"
#include "runner/LoseUI.h"
#include "runner/MainUI.h"

namespace engine {
inline void PrintTo(const UiRect& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}
}  // namespace engine

namespace {

struct StartScreenLayoutTest : GameFixture {
    // Level 1's start screen.
    void StartLevel1() {
        Game::CreateGame(1);
        Frames(2);
        ASSERT_NE(Find("UIRoot/MainUI"), nullptr);
    }
    engine::UiRect Rect(const std::string& path) {
        engine::Object* element = Find(path);
        EXPECT_NE(element, nullptr) << path;
        if (element == nullptr) return {};
        const auto rect = engine::ScreenRect(*element);
        EXPECT_TRUE(rect.has_value()) << path;
        return rect.value_or(engine::UiRect{});
    }
    // The screen point of a world point, seen by the main camera.
    static glm::vec2 OnScreen(glm::vec3 world) {
        const engine::Camera* camera = engine::Camera::Main();
        const float aspect = static_cast<float>(kScreen.x) / static_cast<float>(kScreen.y);
        const glm::vec4 clip = camera->ProjectionMatrix(aspect) * camera->ViewMatrix() * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {(ndc.x * 0.5f + 0.5f) * kScreen.x, (0.5f - ndc.y * 0.5f) * kScreen.y};
    }
    // The screen box of a 3D label: its line height around its position, as wide as its text.
    static engine::UiRect LabelBox(const engine::TextMesh3D& label) {
        const glm::vec3 at = label.transform().position();
        const float half = label.characterSize * 0.5f;
        const float width = half * static_cast<float>(label.text.size());
        const glm::vec2 top = OnScreen(at + glm::vec3(-width, half, 0.0f));
        const glm::vec2 bottom = OnScreen(at + glm::vec3(width, -half, 0.0f));
        return engine::UiRect::FromMinMax(glm::min(top, bottom), glm::max(top, bottom));
    }
};

TEST_F(StartScreenLayoutTest, TheSteeringHintLeavesTheHipposMoneyAndThePlayButtonClear) {
    StartLevel1();
    engine::Object* label = Find("Level_1/Player/Text");
    ASSERT_NE(label, nullptr);
    const auto* text = label->GetComponent<engine::TextMesh3D>();
    ASSERT_NE(text, nullptr);
    const engine::UiRect money = LabelBox(*text);
    const engine::UiRect hint = Rect("UIRoot/MainUI/Hint");
    ASSERT_GT(money.height, 0.0f);
    EXPECT_FALSE(hint.Overlaps(money)) << ::testing::PrintToString(hint) << " over " << ::testing::PrintToString(money);
    EXPECT_FALSE(hint.Overlaps(Rect("UIRoot/MainUI/StartBtn")));
}

// After a loss the in-game screen stays loaded under the start screen that the restart opens: its
// level pill must lie exactly under the start screen's, not show as a second one.
TEST_F(StartScreenLayoutTest, AfterARestartTheStartScreensLevelPillCoversTheKeptInGameOne) {
    StartLevel1();
    Find("UIRoot/MainUI")->GetComponent<MainUI>()->OnStartBtn();
    ASSERT_TRUE(WaitFor("UIRoot/LoseUI", 20)) << "level 1 run straight is lost at its Minus gate";
    Find("UIRoot/LoseUI")->GetComponent<LoseUI>()->OnBtnRestart();
    Frames(2);
    ASSERT_NE(Find("UIRoot/GamingUI/LevelPill"), nullptr);
    EXPECT_EQ(Rect("UIRoot/MainUI/LevelPill"), Rect("UIRoot/GamingUI/LevelPill"));
}

}  // namespace
