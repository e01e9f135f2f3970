/*
 * Checks how a level is put together from its number and from the engine's random numbers:
 * scenery, road pieces, end area and the pickups scattered over the road. The level tests go
 * through Level(), which creates the game and runs one frame, and then read the resulting object
 * tree. The ScatterTest cases need no engine and call Road directly with a random generator of
 * their own. Layout turns a whole level into text, so one comparison tells whether a seed repeats.
 * The seed has to be set before Level(), because the assembly draws from the engine's generator.
 */
#include <numeric>
#include <set>

#include "RunnerFixture.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/RenderWorld.h"
#include "runner/Money.h"
#include "runner/RandomLevel.h"
#include "runner/Road.h"

namespace {

using RandomLevelTest = RunnerFixture;

// The road pieces of the current random level, in slot order.
std::vector<engine::Object*> Pieces(engine::Object& level) {
    // A child counts as a piece when it carries a Road, so other objects under the level are
    // passed over. The result keeps child order, on which the spacing check relies.
    std::vector<engine::Object*> pieces;
    for (size_t i = 0; i < level.childCount(); ++i) {
        if (level.child(i)->GetComponent<Road>()) pieces.push_back(level.child(i));
    }
    return pieces;
}

TEST_F(RandomLevelTest, TheBackgroundAndTheRoadMaterialFollowTheLevelNumber) {
    struct Case {
        int level;
        int background;  // 1..3
    };
    // From level 4 on a background lasts three levels and the cycle restarts after the third: 4 to
    // 6 give 1, 7 to 9 give 2, 10 to 12 give 3, and 13 gives 1 again. The table takes both ends of
    // these runs, where an off-by-one would show.
    const Case cases[] = {{4, 1}, {6, 1}, {7, 2}, {9, 2}, {10, 3}, {12, 3}, {13, 1}, {1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(RandomLevel::BackgroundIndex(c.level) + 1, c.background) << c.level;
        // Level 1 is checked for its index alone; the scene checks below are for levels above 3.
        if (c.level <= 3) continue;
        Game* game = Level(c.level);
        ASSERT_NE(game, nullptr);
        engine::Object& level = game->gameObject();
        EXPECT_NE(level.Find("Background" + std::to_string(c.background)), nullptr) << c.level;
        const auto* assembler = level.GetComponent<RandomLevel>();
        for (engine::Object* piece : Pieces(level)) {
            // Backgrounds are numbered from 1 in the table but RoadMaterials is indexed from 0,
            // hence the minus one.
            EXPECT_EQ(piece->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                      assembler->RoadMaterials[static_cast<size_t>(c.background - 1)])
                << c.level;
        }
        const engine::RenderSettings* look = engine::Current<engine::RenderWorld>()->settings();
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(look->fog);
        // The fog starts further out with each background: 50, 60 and 70 units for 1, 2 and 3.
        EXPECT_FLOAT_EQ(look->fogStartDistance, 40.0f + 10.0f * static_cast<float>(c.background));
        // Compares the component itself, so a light of another background does not pass.
        EXPECT_EQ(look->sun.get(),
                  level.Find("Background" + std::to_string(c.background) + "/Sun")->GetComponent<engine::Light>());
        ASSERT_NE(look->skybox, nullptr);
        EXPECT_EQ(look->skybox->resourcePath, "Materials/Sky" + std::to_string(c.background));
    }
}

TEST_F(RandomLevelTest, OddLevelsHaveFourPiecesAndTheEndNineUnitsFurther) {
    struct Case {
        int level;
        size_t pieces;
        float endLine;
    };
    // The end line lies 18 units past the position of the last piece: four pieces reach z = 150
    // and give 168, three reach 100 and give 118.
    for (const Case& c : {Case{5, 4, 168.0f}, Case{7, 4, 168.0f}, Case{4, 3, 118.0f}, Case{6, 3, 118.0f}}) {
        Game* game = Level(c.level);
        ASSERT_NE(game, nullptr);
        engine::Object& level = game->gameObject();
        const std::vector<engine::Object*> pieces = Pieces(level);
        ASSERT_EQ(pieces.size(), c.pieces) << c.level;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(glm::distance(pieces[i]->transform().position(), glm::vec3(0, 0, 50.0f * i)), 0, 1e-4f);
            EXPECT_NEAR(pieces[i]->transform().eulerAngles().x, 270.0f, 1e-3f) << "lying along the road";
        }
        engine::Object* endLine = level.Find("Endline");
        engine::Object* endArea = level.Find("End");
        ASSERT_NE(endLine, nullptr);
        ASSERT_NE(endArea, nullptr);
        EXPECT_NEAR(endLine->transform().position().z, c.endLine, 1e-4f);
        // With four pieces the end area is at 168 + 9.2 = 177.2, and the player's end position is
        // two units before it, at 175.2.
        EXPECT_NEAR(endArea->transform().position().z - c.endLine, 9.2f, 1e-4f);
        EXPECT_NEAR(endArea->transform().eulerAngles().y, 180.0f, 1e-3f);
        EXPECT_EQ(game->EndObject.get(), endArea) << "the player finds the end area";
        EXPECT_NEAR(player()->endPos().z, endArea->transform().position().z - 2.0f, 1e-4f);
    }
}

// What a seeded run assembles: the pieces and every pickup's value and place.
std::string Layout(engine::Object& level) {
    // A piece ends its line even when it has no pickups, which lets the seed test count pieces by
    // counting newlines. std::to_string writes six decimals, so positions are compared to that
    // precision.
    std::string out;
    for (engine::Object* piece : Pieces(level)) {
        out += piece->name() + ":";
        for (size_t i = 0; i < piece->childCount(); ++i) {
            const Money* money = piece->child(i)->GetComponent<Money>();
            if (!money) continue;
            const glm::vec3 p = money->transform().position();
            for (const std::string& part : {std::to_string(money->Price()), std::to_string(p.x), std::to_string(p.z)}) {
                out += ' ';
                out += part;
            }
        }
        out += "\n";
    }
    return out;
}

TEST_F(RandomLevelTest, ASeededRunAssemblesTheSameLevelEveryTime) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // Seeding inside the loop puts the generator back to the same state; otherwise the second
        // run would go on from wherever the first one left it.
        engine.random().Seed(7);
        Game* game = Level(5);
        ASSERT_NE(game, nullptr);
        const std::string layout = Layout(game->gameObject());
        EXPECT_EQ(std::count(layout.begin(), layout.end(), '\n'), 4);
        if (run == 0) first = layout;
        EXPECT_EQ(layout, first);
    }
    // A level that ignored the seed would pass the loop above, so another seed must give another
    // layout.
    engine.random().Seed(8);
    EXPECT_NE(Layout(Level(5)->gameObject()), first);
}

TEST_F(RandomLevelTest, PickupsStandUprightOnTheirOwnCellsOfTheRoad) {
    Game* game = Level(4);
    ASSERT_NE(game, nullptr);
    for (engine::Object* piece : Pieces(game->gameObject())) {
        const Road* road = piece->GetComponent<Road>();
        std::set<std::pair<int, int>> cells;
        int count = 0;
        for (size_t i = 0; i < piece->childCount(); ++i) {
            const Money* money = piece->child(i)->GetComponent<Money>();
            if (!money) continue;
            ++count;
            // Measured from the piece, so the same bounds hold wherever the piece lies along the
            // road.
            const glm::vec3 offset = money->transform().position() - piece->transform().position();
            EXPECT_GE(offset.x, -4.5f - 1e-4f);
            EXPECT_LE(offset.x, 4.5f + 1e-4f);
            EXPECT_GE(offset.z, -21.0f - 1e-4f);
            EXPECT_LE(offset.z, 21.0f + 1e-4f);
            EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
            // The piece is turned 270 degrees about x, yet the pickup must have the identity
            // rotation. A quaternion and its negative are the same rotation, hence the absolute
            // value.
            EXPECT_NEAR(glm::abs(glm::dot(money->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
            // Whole numbers make usable set keys: neighbouring columns are 1 unit apart and become
            // 10 apart, neighbouring rows are 0.84 apart and become 84 apart. Rounding absorbs
            // float errors that truncation could turn into a different key.
            cells.insert({static_cast<int>(std::lround(offset.x * 10)), static_cast<int>(std::lround(offset.z * 100))});
        }
        EXPECT_EQ(count, road->moneyNumber) << piece->name();
        EXPECT_EQ(cells.size(), static_cast<size_t>(count)) << "no two pickups share a cell";
    }
}

struct ScatterTest : ::testing::Test {
    static void Set(Road& road, int total, int number, int min, int max) {
        road.totalMoney = total;
        road.moneyNumber = number;
        road.minMoney = min;
        road.maxMoney = max;
    }
};

TEST_F(ScatterTest, BadSettingsScatterNothing) {
    struct Case {
        int total, number, min, max;
        bool valid;
    };
    // Each false row breaks one rule: 100 cannot pay 15 pickups at 10 each, the minimum is 0,
    // there are no pickups, the maximum is below the minimum, or 501 pickups have only 500 cells.
    // The true rows sit on a limit: 150 is exactly 15 times 10, and a maximum equal to the minimum
    // is accepted although 15 times 10 is far below 3000.
    const Case cases[] = {
        {100, 15, 10, 500, false}, {150, 15, 10, 500, true}, {3000, 15, 0, 500, false},  {3000, 0, 10, 500, false},
        {3000, 15, 10, 9, false},  {3000, 15, 10, 10, true}, {3000, 501, 1, 500, false},
    };
    engine::Random random(1);
    for (const Case& c : cases) {
        Road road;
        Set(road, c.total, c.number, c.min, c.max);
        EXPECT_EQ(road.SettingsValid(), c.valid) << c.total << "/" << c.number << "/" << c.min << "/" << c.max;
        EXPECT_EQ(road.Scatter(random).empty(), !c.valid);
    }
}

TEST_F(ScatterTest, ValuesStayInRangeAddUpAndTakeUniqueCells) {
    Road exact;
    Set(exact, 150, 15, 10, 500);
    engine::Random random(3);
    // The minimums alone use up the whole 150, so no draw can lift a value above 10, whatever the
    // seed.
    for (const Road::Placement& p : exact.Scatter(random)) EXPECT_EQ(p.value, 10);

    Road road;
    // The sum can hit 35 or pass it. Values of 12 and 11 leave 12 for the last pickup and the sum
    // is 35; values of 14 and 13 would leave 8, the last one still gets the minimum of 10, and the
    // sum is 37.
    Set(road, 35, 3, 10, 20);
    int exceeded = 0;
    int matched = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        random.Seed(seed);
        const std::vector<Road::Placement> placed = road.Scatter(random);
        ASSERT_EQ(placed.size(), 3u);
        int sum = 0;
        std::set<int> slots;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_GE(placed[i].value, 10);
            // The last value is left out of the upper check; it is held only to the minimum here.
            if (i + 1 < placed.size()) {
                EXPECT_LE(placed[i].value, 20);
            }
            EXPECT_GE(placed[i].slot, 1);
            EXPECT_LE(placed[i].slot, 500);
            slots.insert(placed[i].slot);
            sum += placed[i].value;
        }
        EXPECT_EQ(slots.size(), 3u);
        EXPECT_GE(sum, 35);
        (sum == 35 ? matched : exceeded) += 1;
    }
    // Both results have to turn up among the 200 seeds, or one of the two ways was not exercised.
    EXPECT_GT(matched, 0);
    EXPECT_GT(exceeded, 0) << "a forced minimum can take the sum past the total";
}

TEST_F(ScatterTest, CellsMapToTenColumnsAndFiftyRows) {
    const Road road;
    struct Case {
        int slot;
        glm::vec3 offset;
    };
    // The offsets follow from column = slot % 10 and row = slot / 10, with x = column - 4.5 and z
    // = -21 + 0.84 * row. Slot 59 is column 9 of row 5, so x = 4.5 and z = -16.8. Slots start at
    // 1, so row 0 has no column 0, and slot 500 stands alone in row 50 at z = 21.
    const Case cases[] = {{1, {-3.5f, 0, -21}},    {9, {4.5f, 0, -21}},      {10, {-4.5f, 0, -20.16f}},
                          {59, {4.5f, 0, -16.8f}}, {499, {4.5f, 0, 20.16f}}, {500, {-4.5f, 0, 21}}};
    for (const Case& c : cases) {
        EXPECT_NEAR(glm::distance(road.SlotOffset(c.slot), c.offset), 0.0f, 1e-4f) << c.slot;
    }
}

TEST_F(RandomLevelTest, ARoadWithBadSettingsSaysSoAndStaysEmpty) {
    Game* game = Level(2);
    ASSERT_NE(game, nullptr);
    engine::Object* piece = resources->Instantiate("Prefab/Road/Plain", &game->gameObject());
    Road* road = piece->GetComponent<Road>();
    // Written before the next frame runs, in which the road reports them: 15 pickups at 10 each
    // need 150, more than the total of 100.
    road->totalMoney = 100;
    road->moneyNumber = 15;
    road->minMoney = 10;
    Frames(1);
    EXPECT_TRUE(engine::Log::Contains("Plain 的组件 Road 参数填写不正确！"));
    for (size_t i = 0; i < piece->childCount(); ++i) EXPECT_EQ(piece->child(i)->GetComponent<Money>(), nullptr);
}

}  // namespace
