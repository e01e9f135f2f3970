/*
 * Checks that "@name" in a prefab is replaced by the value from UI/Palette.json where the field is
 * a number, vector or colour, and that a name which cannot be resolved gives one error. Each test
 * sets up the palette file first and then builds a small prefab through Load.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace content_test {
namespace {

// Content names its colours and sizes once in UI/Palette.json and refers to them as "@name".
class PaletteTest : public ContentTest {
protected:
    // Writes the same path each time. Because prefabs are cached, a second call in one test needs
    // ClearCache before it, or it gets the earlier prefab.
    engine::Object* Load(const std::string& components) {
        WriteFile(root_ / "UI/Case.prefab", R"({"name": "Case", "components": [)" + components + "]}");
        return resources().Instantiate("UI/Case");
    }
};

TEST_F(PaletteTest, NamedConstantsStandForNumbersAndColoursButNeverForTexts) {
    WriteFile(root_ / "UI/Palette.json", R"({"gold": "#FFBD29", "title": 64, "lift": [2, 3, 4]})");
    engine::Object* root =
        Load(R"({"type": "TestImage", "color": "@gold"}, {"type": "TestLabel", "text": "@title", "size": "@title"},
                {"type": "TestPanel", "offset": "@lift", "icon": null, "target": null, "items": []})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(ErrorLines().empty());
    const engine::Color gold = root->GetComponent<TestImage>()->color;
    // "#FFBD29" splits into FF, BD and 29, which are 255, 189 and 41, each divided by 255.
    EXPECT_NEAR(gold.r, 1.0f, 1e-6f);
    EXPECT_NEAR(gold.g, 189.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(gold.b, 41.0f / 255.0f, 1e-6f);
    // The type of the field decides, not the string: "@title" becomes 64 here and stays a text
    // below.
    EXPECT_EQ(root->GetComponent<TestLabel>()->size, 64);
    EXPECT_EQ(root->GetComponent<TestLabel>()->text, "@title") << "a text that begins with @ is a text";
    EXPECT_EQ(root->GetComponent<TestPanel>()->offset, glm::vec3(2, 3, 4));
}

TEST_F(PaletteTest, UnknownNameOrMissingPaletteIsOneErrorAndTheFieldKeepsItsValue) {
    for (const bool withPalette : {true, false}) {
        SCOPED_TRACE(withPalette ? "palette without the name" : "no palette file");
        std::filesystem::remove(root_ / "UI/Palette.json");
        if (withPalette) WriteFile(root_ / "UI/Palette.json", R"({"gold": "#FFBD29"})");
        // Without this the second round would reuse the prefab cached in the first.
        resources().ClearCache();
        engine::Log::ClearMemory();
        engine::Object* root = Load(R"({"type": "TestLabel", "size": "@titel"})");
        ASSERT_NE(root, nullptr);
        // Compared with a fresh TestLabel, so the test holds whatever the default size is.
        EXPECT_EQ(root->GetComponent<TestLabel>()->size, TestLabel{}.size);
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("unknown constant \"@titel\""), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace content_test
