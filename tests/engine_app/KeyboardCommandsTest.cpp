/*
 * Runs keyboard script commands against a real input field in a started headless application. A
 * script goes from a temporary file through ScriptRunner to the command table, and its effect is
 * read from the field, the list of ended edits, the back handler, the clipboard and the frame
 * count. The application lives through a whole test, so focus, text and frames carry over from one
 * Run to the next.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Counts the back keys it is offered and takes them.
class BackCounter : public Component, public BackHandler {
public:
    ENGINE_COMPONENT(BackCounter)
    int taken = 0;
    bool HandleBack() override { return ++taken > 0; }
};

// A started headless application on an empty scene with a canvas UIRoot holding input field Field
// (with a label) and a back handler.
class KeyboardCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.Write("content/Scenes/Empty.scene", R"({"roots": []})");
        AppOptions options;
        options.headless = true;
        options.contentDir = folder_.path() / "content";
        options.startScene = "Empty";
        options.settings.dataDir = (folder_.path() / "data").string();
        app_ = std::make_unique<Application>(options, backend_);
        // The lookup finds no variable, so settings from the machine's environment cannot get into
        // the test.
        ASSERT_TRUE(app_->Start([](const char*) { return std::optional<std::string>(); }));
        AddStandardScriptCommands(commands_);

        Scene& scene = app_->engine().scene();
        Object* root = scene.CreateObject("UIRoot");
        root->AddComponent<Canvas>();
        back_ = root->AddComponent<BackCounter>();
        Object* o = scene.CreateObject("Field", root);
        o->AddComponent<RectTransform>()->sizeDelta = {600, 100};
        o->AddComponent<Image>();
        Object* label = scene.CreateObject("Text", o);
        label->AddComponent<RectTransform>()->sizeDelta = {600, 100};
        label->AddComponent<Text>();
        // The field comes last, when the label already has its Text: a test reads that label as
        // textComponent, which nothing here assigns.
        field_ = o->AddComponent<InputField>();
        field_->onEndEdit.AddListener([this](const std::string& t) { ends_.push_back(t); });
    }

    // Each call clears the output and makes a new runner, so line numbers start again at 1 and
    // out_ holds this script's answers only.
    int Run(const std::string& script) {
        out_.str("");
        ScriptRunner runner(*app_, commands_, out_);
        return runner.RunFile(folder_.Write("script.txt", script));
    }
    long long frames() { return app_->engine().time().frameCount; }

    TempFolder folder_;
    HeadlessBackend backend_;
    std::unique_ptr<Application> app_;
    ScriptCommandTable commands_;
    std::ostringstream out_;
    InputField* field_ = nullptr;
    BackCounter* back_ = nullptr;
    std::vector<std::string> ends_;
};

TEST_F(KeyboardCommandsTest, TypeIsOneTextEventOverTheWholeTextWithoutAFrame) {
    field_->contentType = InputContentType::IntegerNumber;
    field_->characterLimit = 4;
    field_->SetText("99");
    // The old 99 is replaced. The letters of 12ab345 go first, leaving 12345, and the limit of 4
    // then cuts it to 1234; with the limit applied first, only 12 would be left.
    EXPECT_EQ(Run("type UIRoot/Field \"12ab345\"\nexpect-text UIRoot/Field \"1234\"\n"), ScriptRunner::kPassed)
        << out_.str();
    EXPECT_EQ(frames(), 0);
    EXPECT_EQ(ends_, (std::vector<std::string>{"1234"})) << "the edit ended";
    EXPECT_EQ(field_->textComponent->text, "1234");
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(Run("type UIRoot/Field \"\"\n"), ScriptRunner::kPassed);
    EXPECT_EQ(field_->text(), "");

    // With the field not interactable the command has to fail with a reason instead of changing
    // the text.
    field_->interactable = false;
    EXPECT_EQ(Run("type UIRoot/Field \"5\"\n"), ScriptRunner::kExpectationFailed);
    EXPECT_EQ(out_.str(), "FAIL 1: type UIRoot/Field \"5\" -- not interactable\n");
}

TEST_F(KeyboardCommandsTest, KeyAndTextEditTheFocusedFieldThroughTheClipboard) {
    EXPECT_EQ(Run("text \"x\"\n"), ScriptRunner::kExpectationFailed);
    EXPECT_EQ(out_.str(), "FAIL 1: text \"x\" -- no input field is being edited\n");
    // The caret is at the end of hello, so two shift+Left select lo. Cutting leaves hel and puts
    // lo on the clipboard, and pasting it at Home gives lohel.
    EXPECT_EQ(Run("click UIRoot/Field\n"
                  "text \"hello\"\n"
                  "key shift+Left\n"
                  "key shift+Left\n"
                  "key ctrl+x\n"
                  "expect-text UIRoot/Field \"hel\"\n"
                  "key Home\n"
                  "key ctrl+v\n"
                  "expect-text UIRoot/Field \"lohel\"\n"),
              ScriptRunner::kPassed)
        << out_.str();
    EXPECT_EQ(backend_.platform().clipboard().Get(), "lo") << "the headless clipboard";
    // The click takes 2 frames and the one text and five keys take 6. The expect-text lines take
    // none, and neither did the refused text before them.
    EXPECT_EQ(frames(), 2 + 6) << "a frame for each key and text";
}

TEST_F(KeyboardCommandsTest, BackEndsTheEditFirstThenGoesToTheBackHandlers) {
    // While the field is being edited, back ends the edit and must not reach BackCounter.
    EXPECT_EQ(Run("click UIRoot/Field\ntext \"a\"\nback\n"), ScriptRunner::kPassed);
    EXPECT_EQ(ends_, (std::vector<std::string>{"a"}));
    EXPECT_EQ(back_->taken, 0);
    // No edit is left now, so the same command goes through to the handler.
    EXPECT_EQ(Run("back\n"), ScriptRunner::kPassed);
    EXPECT_EQ(back_->taken, 1);
}

}  // namespace
}  // namespace engine
