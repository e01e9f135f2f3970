#include "FrameFixture.h"
#include "engine/core/Input.h"
#include "engine/ui/UiSystem.h"
#include "frame/LoadingUI.h"
#include "frame/NoNetWarningUI.h"
#include "frame/UIRoot.h"

namespace {

// The loading panel and, above it (its canvas sorts at 500), the no-network notice, under the screen root.
struct BackKeyPanels : FrameFixture {
    engine::Input* input = nullptr;
    LoadingUI* loading = nullptr;
    NoNetWarningUI* notice = nullptr;

    void SetUp() override {
        FrameFixture::SetUp();
        input = &engine.AddSystem<engine::Input>();
        engine.AddSystem<engine::UiSystem>();
        ASSERT_TRUE(engine.scene().LoadScene("Init"));
        loading = UIRoot::Instance()->LoadUI<LoadingUI>("UtilityUI/LoadingUI");
        notice = UIRoot::Instance()->LoadUI<NoNetWarningUI>("UtilityUI/NoNetWarningUI");
        ASSERT_TRUE(loading && notice);
        Frames(1);
    }
    void Back() {
        input->Push(engine::KeyboardEvent::Press(engine::Key::Escape));
        Frames(1);
    }
};

TEST_F(BackKeyPanels, TheTopmostClosablePanelCloses) {
    loading->closeOnBack = true;
    notice->closeOnBack = true;
    Back();
    EXPECT_EQ(UIRoot::Instance()->FindUI<NoNetWarningUI>(), nullptr);
    EXPECT_NE(UIRoot::Instance()->FindUI<LoadingUI>(), nullptr);
    Back();
    EXPECT_EQ(UIRoot::Instance()->FindUI<LoadingUI>(), nullptr);
}

TEST_F(BackKeyPanels, APanelThatDoesNotCloseOnBackLetsTheKeyPassBelow) {
    loading->closeOnBack = true;
    Back();
    EXPECT_EQ(UIRoot::Instance()->FindUI<LoadingUI>(), nullptr);
    EXPECT_NE(UIRoot::Instance()->FindUI<NoNetWarningUI>(), nullptr);
    Back();  // no closable panel left: nothing happens
    EXPECT_NE(UIRoot::Instance()->FindUI<NoNetWarningUI>(), nullptr);
}

TEST(UIInterfaceFields, EveryPanelTypeReadsCloseOnBack) {
    engine::RegisterUiComponents(engine::ComponentRegistry::Instance());
    RegisterFrameComponents(engine::ComponentRegistry::Instance());
    for (const char* panel : {"LoadingUI", "NoNetWarningUI"}) {
        const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find(panel);
        ASSERT_NE(type, nullptr) << panel;
        EXPECT_TRUE(type->HasField("closeOnBack")) << panel;
    }
}

}  // namespace
