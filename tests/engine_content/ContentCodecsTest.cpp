/*
 * Covers reading and writing content types as JSON: colours, vectors, picture and prefab
 * references, and the fields of registered components. Plain values need no context, while
 * references are resolved through a ContentHook that carries the fixture's resources. Refused
 * values leave the target as it was and report a path and a message. The records Look and Spawner
 * list their members in Fields(), which drives both directions.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/json/Record.h"

namespace content_test {
namespace {

using engine::Color;
using engine::json::Field;

TEST(ContentCodecsTest, ColoursFromArraysAndHexTexts) {
    struct Case {
        const char* text;
        std::optional<Color> color;  // none: refused, the field keeps its value
    };
    // Arrays take three or four numbers, and a missing alpha becomes 1. Hex text needs the # and
    // six or eight digits of either case: in "#00ff0080" the last pair is 0x80 = 128, so alpha is
    // 128/255.
    const Case cases[] = {
        {"[1, 0.5, 0, 0.25]", Color{1, 0.5f, 0, 0.25f}},
        {"[0, 0, 1]", Color{0, 0, 1, 1}},
        {"\"#FF0000\"", Color{1, 0, 0, 1}},
        {"\"#00ff0080\"", Color{0, 1, 0, 128.0f / 255}},
        {"null", Color::White()},
        {"\"#FF00\"", std::nullopt},
        {"\"FF0000\"", std::nullopt},
        {"\"#GG0000\"", std::nullopt},
        {"[1, 0]", std::nullopt},
        {"[1, 0, 0, 1, 1]", std::nullopt},
        {"[1, \"0\", 0]", std::nullopt},
        {"7", std::nullopt},
    };
    for (const Case& c : cases) {
        // Starting from white makes a partial write visible: "[1, \"0\", 0]" fails at its second
        // element and must still leave white.
        Color color = Color::White();
        engine::json::Error error;
        const bool ok = engine::json::ReadLenient(std::string_view(c.text), color, &error);
        EXPECT_EQ(ok, c.color.has_value()) << c.text;
        EXPECT_EQ(color, c.color.value_or(Color::White())) << c.text;
        if (!ok) {
            EXPECT_NE(error.message.find("colour"), std::string::npos) << c.text;
        }
    }
}

TEST(ContentCodecsTest, VectorsNeedExactlyTheirCountOfNumbers) {
    // The sevens match no expected result, so a read that did nothing would be noticed.
    glm::vec3 v{7, 7, 7};
    EXPECT_TRUE(engine::json::ReadLenient(std::string_view("[1, 2.5, -3]"), v));
    EXPECT_EQ(v, glm::vec3(1, 2.5f, -3));
    // 1e300 is a valid JSON number but does not fit a float; it is refused rather than stored as
    // infinity. After each refusal v must still hold the values of the good read above.
    for (const char* bad : {"[1, 2]", "[1, 2, 3, 4]", "[1, true, 3]", "\"1,2,3\"", "[1e300, 0, 0]"}) {
        engine::json::Error error;
        EXPECT_FALSE(engine::json::ReadLenient(std::string_view(bad), v, &error)) << bad;
        EXPECT_EQ(v, glm::vec3(1, 2.5f, -3)) << bad;
    }
    EXPECT_EQ(engine::json::WriteLenient(glm::vec4(1, 0.5f, 0, -2)), "[1,0.5,0,-2]");
    // Colours are written as four numbers even when opaque, never as hex text.
    EXPECT_EQ(engine::json::WriteLenient(Color{1, 0, 0.25f, 1}), "[1,0,0.25,1]");
}

// A plain record with content field types, read outside any tree.
struct Look {
    Color tint = Color::Black();
    std::vector<glm::vec2> points;
    std::vector<Color> palette;
    engine::PictureRef picture;
    static constexpr auto Fields() {
        return engine::json::Fields(Field("tint", &Look::tint), Field("points", &Look::points),
                                    Field("palette", &Look::palette), Field("picture", &Look::picture));
    }
};

using ContentRecordTest = ContentTest;

TEST_F(ContentRecordTest, RecordsWithContentTypesRoundTrip) {
    // Supplies the resources through which "Pictures/dot" is looked up. The hook is passed to both
    // reads below; writing needs none, as the reference yields its own path.
    engine::ContentHook hook(&resources(), nullptr);
    Look look;
    const std::string text =
        R"({"tint":"#336699","points":[[0,1],[2,3]],"palette":[[1,1,1,1],"#000000"],"picture":"Pictures/dot"})";
    ASSERT_TRUE(engine::json::ReadLenient(std::string_view(text), look, nullptr, &hook));
    ASSERT_TRUE(look.picture);
    // The width of the dot.png that the fixture generates, which shows that the picture was really
    // loaded.
    EXPECT_EQ(look.picture->width, 3);
    EXPECT_EQ(look.points, (std::vector<glm::vec2>{{0, 1}, {2, 3}}));
    const std::string written = engine::json::WriteLenient(look);
    Look again;
    ASSERT_TRUE(engine::json::ReadLenient(std::string_view(written), again, nullptr, &hook));
    // Values are compared instead of texts, since "#336699" is written back as an array.
    EXPECT_EQ(again.tint, look.tint);
    EXPECT_EQ(again.palette, look.palette);
    // Equality here means the same loaded picture, so both reads must go through one cache.
    EXPECT_EQ(again.picture, look.picture) << "the same cached picture";
    EXPECT_NE(written.find("\"picture\":\"Pictures/dot\""), std::string::npos);
}

// A spawner record: the template it makes copies of.
struct Spawner {
    engine::PrefabRef prefab;
    std::vector<engine::PrefabRef> choices;
    // The order given here is also the order of the members in the written text compared below.
    static constexpr auto Fields() {
        return engine::json::Fields(Field("prefab", &Spawner::prefab), Field("choices", &Spawner::choices));
    }
};

TEST_F(ContentRecordTest, PrefabReferencesReadByPathShareTheCacheAndWriteTheirPath) {
    engine::ContentHook hook(&resources(), nullptr);
    Spawner spawner;
    const std::string text = R"({"prefab":"Prefab/Coin","choices":["Prefab/Coin",null]})";
    ASSERT_TRUE(engine::json::ReadLenient(std::string_view(text), spawner, nullptr, &hook));
    ASSERT_TRUE(spawner.prefab);
    EXPECT_EQ(spawner.prefab, resources().LoadPrefab("Prefab/Coin")) << "the cached template";
    EXPECT_EQ(spawner.prefab->roots.at(0).name, "Coin");
    ASSERT_EQ(spawner.choices.size(), 2u);
    // A null inside a list keeps its place as an empty reference, and so is written back as null.
    EXPECT_FALSE(spawner.choices[1]);
    EXPECT_EQ(engine::json::WriteLenient(spawner), R"({"prefab":"Prefab/Coin","choices":["Prefab/Coin",null]})");

    engine::json::Error error;
    EXPECT_FALSE(engine::json::ReadLenient(std::string_view(R"({"prefab":"Prefab/Nothing"})"), spawner, &error, &hook));
    // Text() joins the path of the field and the message with a colon.
    EXPECT_EQ(error.Text(), "prefab: no prefab \"Prefab/Nothing\"");
    EXPECT_FALSE(engine::json::ReadLenient(std::string_view(R"({"prefab":"../outside"})"), spawner, &error, &hook));
}

TEST_F(ContentRecordTest, ReferencesOutsideAContentTreeAreErrorsNotCrashes) {
    Look look;
    engine::json::Error error;
    // No hook is passed, so there are no resources to ask. The read must fail with the field's
    // path and leave the picture empty.
    EXPECT_FALSE(engine::json::ReadLenient(std::string_view(R"({"picture":"Pictures/dot"})"), look, &error));
    EXPECT_EQ(error.path, "picture");
    EXPECT_FALSE(look.picture);

    TestPanel panel;
    // An object reference needs a tree to search, and the registry call is given none either.
    EXPECT_FALSE(
        engine::ComponentRegistry::Instance().ReadFields(panel, nlohmann::json::parse(R"({"target":"A"})"), &error));
    EXPECT_EQ(error.path, "target");
}

TEST_F(ContentRecordTest, RegistryCreatesReadsAndWritesComponents) {
    auto& registry = engine::ComponentRegistry::Instance();
    EXPECT_EQ(registry.Create("NoSuchType"), nullptr);
    std::unique_ptr<engine::Component> made = registry.Create("TestPanel");
    ASSERT_NE(made, nullptr);
    // The cast holds because the registry was asked for exactly this type name.
    auto& panel = static_cast<TestPanel&>(*made);

    engine::json::Error error;
    // The unknown member "extra" is tolerated at this level, whereas loading a prefab with an
    // unknown field logs an error.
    ASSERT_TRUE(registry.ReadFields(panel, nlohmann::json::parse(R"({"title":"Hi","extra":1})"), &error))
        << error.Text();
    EXPECT_EQ(panel.title, "Hi");
    EXPECT_EQ(panel.speed, 5.0f) << "missing fields keep construction defaults";
    EXPECT_FALSE(registry.ReadFields(panel, nlohmann::json::parse(R"({"speed":"fast","title":"Ho"})"), &error));
    EXPECT_EQ(error.Text(), "speed: expected a number");
    // One bad field does not stop the others: speed is refused and keeps 5, while title is still
    // updated although the call returns false.
    EXPECT_EQ(panel.title, "Ho");
    EXPECT_EQ(
        registry.WriteFields(panel),
        R"({"title":"Ho","speed":5,"offset":[0,0,0],"icon":null,"target":null,"items":[],"frames":[],"clip":null})");

    TestMarker marker;
    EXPECT_EQ(registry.WriteFields(marker), "{}") << "a type without fields";
    const engine::ComponentType* before = registry.Find("TestMarker");
    registry.Register<TestMarker>();
    // The pointers must be equal, not just the contents: replacing the entry would leave templates
    // holding a stale pointer.
    EXPECT_EQ(registry.Find("TestMarker"), before) << "registering again keeps the entry templates point to";
}

}  // namespace
}  // namespace content_test
