/*
 * Checks that UI components take their field values from prefab JSON. For each test, SetUp writes
 * three prefabs and a small PNG to a temporary directory and installs Resources over it; the test
 * then instantiates a prefab under the fixture's canvas and compares the components with the JSON
 * constants. Component types have to be registered before the first Instantiate, since the prefabs
 * refer to them by name. SetUp clears the log's memory last, so the test of a bad value sees
 * messages from its own load.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include "UiFixture.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

// The textComponent path starts at the prefab's root, not at the object that holds the InputField:
// "Input/Text" is the same path the test passes to panel->Find.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
  "components": [ { "type": "Canvas", "overrideSorting": true, "sortingOrder": 7 } ],
  "children": [
    { "name": "Bar", "rect": { "sizeDelta": [200, 20], "anchoredPosition": [0, 300] },
      "components": [ { "type": "Image", "sprite": "Pictures/dot", "fillMethod": "Radial360",
                        "fillAmount": 0.5, "color": [1, 0, 0, 1], "raycastTarget": false } ] },
    { "name": "Input", "rect": { "sizeDelta": [400, 100] },
      "components": [ { "type": "Image" },
                      { "type": "InputField", "textComponent": "Input/Text", "characterLimit": 5 } ],
      "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                      "components": [ { "type": "Text", "alignment": "MiddleCenter", "fontSize": 30 } ] } ] },
    { "name": "List", "components": [ { "type": "GridLayoutGroup", "cellSize": [100, 80],
                                        "padding": { "left": 5 }, "childAlignment": "UpperCenter" } ] },
    { "name": "Start", "components": [ { "type": "Button", "interactable": false } ] }
  ]
})";

// "Middle" is not accepted as an alignment, while the JSON around it is well formed, so the load
// gets as far as converting the enum name.
constexpr const char* kBadAlignment = R"({
  "name": "Bad", "rect": { "sizeDelta": [10, 10] },
  "components": [ { "type": "Text", "text": "kept", "alignment": "Middle" } ]
})";

// The values for imageType, fontStyle, both overflow modes, bestFit and outlineWidth differ from
// what a component has when its JSON omits them, so a member the reader skipped would show up as a
// failed comparison.
constexpr const char* kStyled = R"({
  "name": "Styled", "rect": { "sizeDelta": [300, 120] },
  "components": [
    { "type": "Image", "sprite": "Pictures/dot", "imageType": "Sliced", "border": [1, 2, 3, 4],
      "borderScale": 0.5, "fillCenter": false },
    { "type": "Text", "text": "Score", "fontStyle": "Bold", "lineSpacing": 1.25,
      "horizontalOverflow": "Overflow", "verticalOverflow": "Ellipsis", "bestFit": true,
      "minFontSize": 20, "maxFontSize": 80, "outlineColor": [0, 0, 0, 1], "outlineWidth": 3 } ]
})";

class UiContentTest : public UiFixture {
protected:
    void SetUp() override {
        RegisterUiComponents(ComponentRegistry::Instance());
        // The process id and the test's name keep directories apart when several test processes
        // run at once; TearDown deletes the whole tree, so a shared path would lose files another
        // test still needs.
        root_ =
            std::filesystem::temp_directory_path() / ("hr_ui_content_" + std::to_string(getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "UI");
        std::filesystem::create_directories(root_ / "Pictures");
        // Each stream is a temporary destroyed at the end of its statement, which flushes and
        // closes the file before Resources can read it.
        std::ofstream(root_ / "UI/Panel.prefab") << kPanel;
        std::ofstream(root_ / "UI/Bad.prefab") << kBadAlignment;
        std::ofstream(root_ / "UI/Styled.prefab") << kStyled;
        // Two RGBA pixels, one opaque white and one opaque black; a row is 2 * 4 = 8 bytes, the
        // stride passed below.
        const unsigned char pixels[2 * 1 * 4] = {255, 255, 255, 255, 0, 0, 0, 255};
        // stb returns 0 when writing fails. A fatal failure in SetUp makes GoogleTest skip the
        // test body, so resources_ is not used while still null.
        ASSERT_NE(stbi_write_png((root_ / "Pictures/dot.png").c_str(), 2, 1, 4, pixels, 8), 0);
        resources_ = &Resources::Install(engine, root_);
        Log::ClearMemory();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
    Resources* resources_ = nullptr;
};

TEST_F(UiContentTest, WidgetsReadTheirFieldsFromContent) {
    Object* panel = resources_->Instantiate("UI/Panel", canvas);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder, 7);

    auto* bar = panel->Find("Bar")->GetComponent<Image>();
    ASSERT_NE(bar->sprite, nullptr);
    // The width of 2 matches dot.png, so the sprite name was resolved without its extension being
    // given.
    EXPECT_EQ(bar->sprite->width, 2);
    EXPECT_EQ(bar->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_EQ(bar->color, Color::Red());
    EXPECT_FALSE(bar->raycastTarget);

    auto* field = panel->Find("Input")->GetComponent<InputField>();
    Text* label = panel->Find("Input/Text")->GetComponent<Text>();
    EXPECT_EQ(field->textComponent.get(), label);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(label->fontSize, 30);
    // characterLimit is 5, so eight typed characters are cut to "abcde" rather than refused, and
    // the label shows the cut text.
    EXPECT_TRUE(field->SetTextAsTyped("abcdefgh"));
    EXPECT_EQ(label->text, "abcde");

    auto* grid = panel->Find("List")->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->cellSize, glm::vec2(100, 80));
    EXPECT_EQ(grid->padding.left, 5.0f);
    EXPECT_EQ(grid->childAlignment, TextAnchor::UpperCenter);
    EXPECT_FALSE(panel->Find("Start")->GetComponent<Button>()->interactable);

    // The loaded panel routes like one built in code: the input field takes a press at its centre.
    Click(Center(*panel->Find("Input")));
    EXPECT_EQ(ui.focusedInput(), field);
}

TEST_F(UiContentTest, SlicedImagesAndTextStylesReadFromContent) {
    Object* styled = resources_->Instantiate("UI/Styled", canvas);
    ASSERT_NE(styled, nullptr);
    auto* image = styled->GetComponent<Image>();
    EXPECT_EQ(image->imageType, ImageType::Sliced);
    EXPECT_EQ(image->border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(image->borderScale, 0.5f);
    EXPECT_FALSE(image->fillCenter);
    auto* text = styled->GetComponent<Text>();
    EXPECT_EQ(text->fontStyle, FontStyle::Bold);
    EXPECT_EQ(text->lineSpacing, 1.25f);
    EXPECT_EQ(text->horizontalOverflow, HorizontalOverflow::Overflow);
    EXPECT_EQ(text->verticalOverflow, VerticalOverflow::Ellipsis);
    EXPECT_TRUE(text->bestFit);
    EXPECT_EQ(text->minFontSize, 20);
    EXPECT_EQ(text->maxFontSize, 80);
    EXPECT_EQ(text->outlineColor, Color::Black());
    EXPECT_EQ(text->outlineWidth, 3.0f);

    // Content without the new fields keeps the look it had: simple pictures, wrapped normal text.
    Object* panel = resources_->Instantiate("UI/Panel", canvas);
    EXPECT_EQ(panel->Find("Bar")->GetComponent<Image>()->imageType, ImageType::Simple);
    const Text* plain = panel->Find("Input/Text")->GetComponent<Text>();
    EXPECT_EQ(plain->fontStyle, FontStyle::Normal);
    EXPECT_EQ(plain->horizontalOverflow, HorizontalOverflow::Wrap);
    EXPECT_EQ(plain->verticalOverflow, VerticalOverflow::Overflow);
    EXPECT_FALSE(plain->bestFit);
    EXPECT_EQ(plain->outlineWidth, 0.0f);
}

TEST_F(UiContentTest, AnUnknownEnumNameIsReportedWithItsMember) {
    Object* bad = resources_->Instantiate("UI/Bad", canvas);
    // The load does not fail as a whole: the object exists, the log names both the member and the
    // rejected word, and the field stays at UpperLeft.
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(Log::Contains("alignment"));
    EXPECT_TRUE(Log::Contains("unknown value \"Middle\""));
    EXPECT_EQ(bad->GetComponent<Text>()->alignment, TextAnchor::UpperLeft);
}

}  // namespace
}  // namespace engine::test
