/*
 * Checks that a faulty prefab is reported once, with its file and the path to the bad member,
 * while the sound remainder still loads. Each RefusalCase instantiates a prefab from the fixture
 * folder, filters the log down to that file and inspects the resulting object. Only text that is
 * not JSON gives no object at all. A separate test tries resource paths that are not plain paths
 * below the content root and expects none to load.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace content_test {
namespace {

using engine::Object;

struct RefusalCase {
    const char* name;
    const char* prefab;  // instantiated
    // Matched as a prefix, and the part before the first ": " also serves as the file name to
    // filter by.
    const char* logLine;  // after the content root
    std::function<void(Object*)> check;
};

// Gives GoogleTest a readable form of the parameter in its output.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ContentErrorTest, ReportsFileAndMemberAndKeepsWhatIsSound) {
    const RefusalCase& c = GetParam();
    Object* object = resources().Instantiate(c.prefab);
    // For "Bad/WrongRect.prefab: rect.size: ..." this yields "Bad/WrongRect.prefab"; the later
    // colons play no part.
    const std::string file = std::string(c.logLine).substr(0, std::string(c.logLine).find(": "));
    std::vector<std::string> fileLines;
    for (const std::string& line : ErrorLines()) {
        if (line.starts_with(file)) fileLines.push_back(line);
    }
    // ElementsAre with a single matcher also fails on a second line for the same file, so a fault
    // that is reported twice is caught. StartsWith leaves room for further detail, such as a JSON
    // parser's own text.
    EXPECT_THAT(fileLines, ::testing::ElementsAre(::testing::StartsWith(c.logLine))) << "one line for one fault";
    // The object may be null here, so each check that dereferences it asserts first. Such an
    // ASSERT leaves just the lambda.
    c.check(object);
}

// Indexes in the messages count from 0 as in the file, so children[0].components[0] is the first
// component of the first child.
const RefusalCase kCases[] = {
    {"BadJson", "Bad/NotJson", "Bad/NotJson.prefab: not JSON", [](Object* o) { EXPECT_EQ(o, nullptr); }},
    {"UnknownType", "Bad/UnknownType",
     "Bad/UnknownType.prefab: children[0].components[0].type: unknown component type \"Nope\"",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         auto* image = o->Find("A")->GetComponent<TestImage>();
         ASSERT_NE(image, nullptr) << "the other component still loads";
         // The component of unknown type is dropped alone; its sibling on the same object keeps
         // its field values.
         EXPECT_EQ(image->fill, 0.5f);
     }},
    {"WrongFieldType", "Bad/WrongType", "Bad/WrongType.prefab: children[1].components[0].sprite: expected a string",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         auto* image = o->Find("B")->GetComponent<TestImage>();
         ASSERT_NE(image, nullptr);
         // The mistyped sprite ends as none, and reading goes on with the fields beside it.
         EXPECT_FALSE(image->sprite);
         EXPECT_EQ(image->fill, 0.5f) << "the other fields are still read";
         EXPECT_EQ(image->color, (engine::Color{0, 0, 1, 1}));
     }},
    {"MissingPicture", "Bad/MissingPicture",
     "Bad/MissingPicture.prefab: components[0].sprite: no picture \"Pictures/none\"",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         EXPECT_FALSE(o->GetComponent<TestImage>()->sprite);
         EXPECT_EQ(o->GetComponent<TestImage>()->fill, 0.75f);
     }},
    {"MissingNestedPrefab", "Bad/MissingNested",
     "Bad/MissingNested.prefab: children[0].prefab: missing prefab \"Prefab/Nope\"",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         // The missing instance leaves no placeholder, so the sibling "After" moves up to index 0.
         ASSERT_EQ(o->childCount(), 1u);
         EXPECT_EQ(o->child(0)->name(), "After");
     }},
    {"PrefabIncludingItself", "Bad/SelfNested",
     "Bad/SelfNested.prefab: children[0].prefab: prefab \"Bad/SelfNested\" includes itself",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         // The self-reference is cut where it occurs, which keeps loading from recursing without
         // end. The one child left is its sibling.
         ASSERT_EQ(o->childCount(), 1u);
     }},
    {"NestedPathEscapingTheRoot", "Bad/EscapingNested",
     "Bad/EscapingNested.prefab: children[0].prefab: refused prefab path \"../Prefab/Coin\"",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         ASSERT_EQ(o->childCount(), 1u);
     }},
    {"UnresolvableReference", "Bad/BadReference",
     "Bad/BadReference.prefab: components[0].target: no object \"Nope\" in the tree",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         // An unresolved target stays none, but the component and its title survive.
         EXPECT_FALSE(o->GetComponent<TestPanel>()->target);
         EXPECT_EQ(o->GetComponent<TestPanel>()->title, "still read");
     }},
    {"WrongRectField", "Bad/WrongRect", "Bad/WrongRect.prefab: rect.size: expected an array of 2 numbers",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         // The refused size has no effect, not even in part.
         EXPECT_EQ(o->GetComponent<RectTransform>()->size, glm::vec2(100, 100));
         EXPECT_EQ(o->GetComponent<RectTransform>()->anchorMin, glm::vec2(0, 0));
     }},
    {"UnknownMemberOfAPrefabInstance", "Bad/InstanceTypo",
     "Bad/InstanceTypo.prefab: children[0].sett: unknown member \"sett\"",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         ASSERT_EQ(o->childCount(), 1u);
         // Shine and X show that the nested prefab is still built and customised despite the
         // misspelt member.
         EXPECT_NE(o->Find("Coin/Shine"), nullptr);
         EXPECT_NE(o->Find("Coin/X"), nullptr) << "the instance's other members still apply";
     }},
    {"UnknownComponentField", "Bad/UnknownField",
     "Bad/UnknownField.prefab: components[0].fil: unknown field \"fil\" of TestImage",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         // The misspelt "fil" is not taken for fill, which keeps the value given under its right
         // name.
         EXPECT_EQ(o->GetComponent<TestImage>()->fill, 0.25f);
     }},
    {"WrongName", "Bad/WrongName", "Bad/WrongName.prefab: children[1].name: expected a string",
     [](Object* o) {
         ASSERT_NE(o, nullptr);
         // A child whose name has the wrong type is kept, so the indexes of its siblings do not
         // shift.
         EXPECT_EQ(o->childCount(), 2u);
     }},
};

// Names each test after its case, so case names must be unique in this table.
INSTANTIATE_TEST_SUITE_P(Cases, ContentErrorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths that leave the content root are refused before any file is touched.
using ResourcePathRefusalTest = ContentTest;

TEST_F(ResourcePathRefusalTest, PathsOutsideTheRootLoadAsNone) {
    // A real file just outside the root: reachable only by escaping.
    WriteFile(root_.parent_path() / "hr_outside.prefab", R"({"name": "Outside"})");
    const std::string outside = "../" + root_.parent_path().filename().string() + "/hr_outside";
    // Besides climbing out with "..", the list holds an absolute path, a backslash separator, a
    // "." segment and an empty path. The two Prefab/Coin spellings are refused for their form,
    // although the prefab exists.
    for (const std::string& path :
         {outside, std::string("../hr_outside"), (root_.parent_path() / "hr_outside").string(),
          std::string("Prefab\\Coin"), std::string("Prefab/./Coin"), std::string("")}) {
        // The log is shared, so without this the message for one path would satisfy the check for
        // the next.
        engine::Log::ClearMemory();
        EXPECT_EQ(resources().LoadPrefab(path), nullptr) << path;
        EXPECT_TRUE(engine::Log::Contains("refused prefab path")) << path;
    }
    EXPECT_EQ(resources().LoadPicture("../Pictures/dot"), nullptr);
    EXPECT_EQ(resources().LoadSound("/Sounds/beep"), nullptr);
    // This path would lead back inside the root, yet it is refused: a ".." segment is enough,
    // wherever it ends up.
    EXPECT_FALSE(resources().LoadText("Texts/../Texts/hello").has_value());
    // The file lies beside root_, so TearDown would not remove it.
    std::filesystem::remove(root_.parent_path() / "hr_outside.prefab");
}

}  // namespace
}  // namespace content_test
