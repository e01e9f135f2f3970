/*
 * Exercises pickups, their labels and the walls inside a loaded level 1. A pickup is created under
 * the current game, given a price and run for one frame; SetPrice then drives its model, size and
 * label, and Vanish swaps it for an effect and removes it later. The wall tests use the walls of
 * the level itself and check which half, glyphs and effect are active after a pass.
 */
#include <cmath>

#include "RunnerFixture.h"
#include "engine/scene3d/Camera.h"
#include "runner/Money.h"
#include "runner/MoneyTool.h"
#include "runner/Wall.h"

namespace {

// Level 1 is loaded before every test, since the pickups need a current game as their parent and
// the walls come from the level.
struct MoneyTest : RunnerFixture {
    void SetUp() override {
        RunnerFixture::SetUp();
        // A fatal failure here keeps the test body from running, so the tests can use the level
        // without checking it again.
        ASSERT_NE(Level(1), nullptr);
    }
    // A fresh pickup at a place, through its first frame.
    Money* Pickup(int price, glm::vec3 at = {0, 0, 100}) {
        engine::Object* o = resources->Instantiate("Prefab/Money", &Game::Instance()->gameObject());
        o->transform().SetPosition(at);
        auto* money = o->GetComponent<Money>();
        // The price is set before the first frame, so that frame already runs with it.
        money->price = price;
        Frames(1);
        return money;
    }
    // A null object counts as not shown, and so does an active object below a hidden parent.
    static bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
};

TEST_F(MoneyTest, TheModelSwitchesBetweenCoinPilesAndPaperStacksAndReportsHowItMoved) {
    Money* money = Pickup(10);
    engine::Object& self = money->gameObject();
    auto part = [&](const char* path) { return self.Find(path); };
    struct Step {
        int price;
        int model;
        int status;
    };
    // In these steps the status is 0 for the same model, 1 for a higher one, 2 for a drop to a
    // coin pile and 3 for a drop that stays among the paper stacks. 1999 to 1998 goes from model 5
    // to 4 and gives 2, while 9999 to 5000 goes from 7 to 6 and gives 3.
    const Step steps[] = {
        {98, 1, 0},   {99, 2, 1},   {1998, 4, 1},  {1999, 5, 1}, {1998, 4, 2},
        {9999, 7, 1}, {5000, 6, 3}, {19999, 8, 1}, {50, 1, 2},
    };
    // The steps share one pickup, and each status compares with the row before, so the rows cannot
    // be reordered on their own.
    for (const Step& s : steps) {
        money->SetPrice(s.price, false);
        EXPECT_EQ(money->curModel(), s.model) << s.price;
        EXPECT_EQ(money->modelStatus, s.status) << s.price;
        EXPECT_EQ(money->label()->text, std::string("$").append(std::to_string(s.price)));
        // Checks all eight models, so a model left on from the previous step is caught too.
        for (int model = 1; model <= 8; ++model) {
            EXPECT_EQ(Shown(money->ModelObject(model)), model == s.model) << s.price << ": model " << model;
        }
        EXPECT_EQ(Shown(part("MoneyModel/Paper")), s.model >= 5) << s.price;
    }
}

TEST_F(MoneyTest, SizeAndLabelFollowTheMoney) {
    Money* money = Pickup(1);
    engine::Object* model = money->modelRoot();
    engine::Object* label = &money->label()->gameObject();
    EXPECT_FLOAT_EQ(money->modelScale(), 0.0f);
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0, 0.5f, 0)) << "smallest size 1, lifted by half";
    EXPECT_EQ(money->gameObject().Find("MoneyModel/Coin")->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(label->transform().localPosition(), glm::vec3(0, 1.2f, 0));
    EXPECT_EQ(money->label()->fontSize, 5);
    EXPECT_EQ(money->label()->anchor, engine::TextAnchor::MiddleCenter);

    money->SetPrice(19999, false);
    EXPECT_FLOAT_EQ(money->modelScale(), 1.0f);
    // The model is lifted by half its size to stand on the ground: size 5 gives 2.5. The label
    // sits 0.2 above the full size, at 5.2.
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0, 2.5f, 0));
    EXPECT_EQ(money->gameObject().Find("MoneyModel/Paper")->transform().localScale(), glm::vec3(5.0f));
    EXPECT_EQ(label->transform().localPosition(), glm::vec3(0, 5.2f, 0));
    EXPECT_EQ(money->label()->fontSize, 30);

    // -20 gives a negative size fraction, so this relies on the size being held at 1.
    money->SetPrice(-20, false);
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0, 0.5f, 0)) << "money below 1: the smallest size";
}

TEST_F(MoneyTest, LabelsTurnToTheMainCameraEveryFrame) {
    Money* money = Pickup(10);
    engine::Transform& camera = engine::Camera::Main()->transform();
    auto faces = [&](const engine::TextMesh3D* label) {
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        return std::abs(glm::dot(label->transform().rotation(), camera.rotation())) > 1.0f - 1e-5f;
    };
    EXPECT_TRUE(faces(money->label()));
    EXPECT_TRUE(faces(player()->label()));
    camera.SetEulerAngles({60, 20, 0});
    Frames(1);
    EXPECT_TRUE(faces(money->label()));
    EXPECT_TRUE(faces(player()->label()));
    // Turning the parent would carry the label along, so its world rotation has to be set again in
    // the next frame.
    money->gameObject().transform().SetEulerAngles({0, 90, 0});  // a pickup turned by code
    Frames(1);
    EXPECT_TRUE(faces(money->label()));
}

// The label stays at 1.75 for coins. With paper it rises by the size above 1: 19999 has size 5, so
// 1.75 + 4 = 5.75.
TEST_F(MoneyTest, ThePlayersLabelSitsAtTheBaseHeightForCoinsAndRisesWithPaper) {
    Player* hippo = player();
    ASSERT_NE(hippo, nullptr);
    engine::Object* label = &hippo->label()->gameObject();
    hippo->SetPrice(500, false);
    EXPECT_EQ(label->transform().localPosition(), glm::vec3(0, 1.75f, 0));
    hippo->SetPrice(19999, false);
    EXPECT_EQ(label->transform().localPosition(), glm::vec3(0, 5.75f, 0));
    EXPECT_EQ(Find("Level_1/Player/Tail")->transform().localScale(), glm::vec3(5.0f))
        << "the tail takes the paper's size";
}

TEST_F(MoneyTest, ACollectedPickupShowsItsEffectByValueAndIsGoneASecondLater) {
    struct Case {
        int price;
        const char* effect;
        float height;
    };
    // The effect changes between 1999 and 2000, the same border at which coin pieces give way to
    // tails.
    const Case cases[] = {{1999, "fx_gold", 1.6f}, {2000, "fx_money", 3.0f}};
    for (const Case& c : cases) {
        Money* money = Pickup(c.price, {2, 0, 90});
        // The pickup is destroyed during the loop, so its end is observed through a handle and not
        // through the pointer.
        engine::Handle<engine::Object> pickup = money->gameObject().handle();
        money->Vanish();
        EXPECT_FALSE(money->modelRoot()->activeSelf());
        EXPECT_FALSE(money->label()->gameObject().activeSelf());
        engine::Object* effect = money->gameObject().Find(c.effect);
        ASSERT_NE(effect, nullptr) << c.price;
        EXPECT_NEAR(glm::distance(effect->transform().position(), glm::vec3(2, c.height, 90)), 0.0f, 1e-4f);
        // Euler angles are read back in the range from 0 to 360, so -90 appears as 270.
        EXPECT_NEAR(effect->transform().eulerAngles().x, 270.0f, 1e-3f) << "turned -90 about x";
        // The checks at 0.9 and 1.1 seconds enclose the one second the effect is given.
        Seconds(0.9);
        EXPECT_TRUE(pickup);
        Seconds(0.2);
        EXPECT_FALSE(pickup) << c.price;
    }
}

TEST_F(MoneyTest, TheMoneyToolReplacesItsPickupsByFreshOnesInReverseOrder) {
    engine::Object* tool = Find("Level_1/Pickups");
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->childCount(), 3u);
    // The order of the children is what counts: the first child now stands where the last one was
    // authored.
    const float zs[] = {8, 5, 2};  // authored at 2, 5 and 8
    for (size_t i = 0; i < 3; ++i) {
        engine::Object* pickup = tool->child(i);
        EXPECT_EQ(pickup->name(), "Money");
        EXPECT_NEAR(pickup->transform().position().z, zs[i], 1e-4f);
        EXPECT_NEAR(pickup->transform().position().x, -4.5f, 1e-4f);
        EXPECT_EQ(pickup->GetComponent<Money>()->Price(), 10);
    }
}

TEST_F(MoneyTest, AWallHidesThePassedHalfWithItsGlyphsAndShowsTheEffectOfItsKind) {
    Wall* wall = Find("Level_1/Wall1")->GetComponent<Wall>();  // Plus 20 | Minus 10
    ASSERT_NE(wall, nullptr);
    engine::Object* glyphs = Find("Level_1/Wall1/Root");
    // Three glyphs for each half: an operator and two digits, for 20 on the left and 10 on the
    // right.
    ASSERT_EQ(glyphs->childCount(), 6u);
    wall->Vanish(Wall::kRight);
    EXPECT_FALSE(wall->gameObject().GetComponent<engine::BoxCollider>()->enabled()) << "it cannot be passed twice";
    EXPECT_FALSE(wall->rightRed->activeSelf());
    EXPECT_FALSE(wall->rightBlue->activeSelf());
    EXPECT_TRUE(wall->leftBlue->activeSelf());
    // The left half owns glyphs 0 to 2, so passing on the right hides 3 to 5 only.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(glyphs->child(i)->activeSelf(), i < 3) << i;
    engine::Object* red = Find("Level_1/Wall1/fx_menlv");
    EXPECT_TRUE(red->activeSelf()) << "a Minus half shows the red effect";
    // The effect moves to the half that was passed: x 6.4 for the right one, and 0 for the left
    // one below.
    EXPECT_EQ(red->transform().localPosition(), glm::vec3(6.4f, 0, 0));
    EXPECT_FALSE(Find("Level_1/Wall1/fx_menhong")->activeSelf());

    // The mirrored case: a Multiply half on the left shows the green effect, and the right half
    // stays.
    Wall* second = Find("Level_1/Wall2")->GetComponent<Wall>();  // Multiply 10 | Divide 2
    second->Vanish(Wall::kLeft);
    engine::Object* green = Find("Level_1/Wall2/fx_menhong");
    EXPECT_TRUE(green->activeSelf());
    EXPECT_EQ(green->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(second->leftBlue->activeSelf());
    EXPECT_TRUE(second->rightRed->activeSelf());
}

TEST_F(MoneyTest, GlyphRangesFollowTheDigitsOfTheLeftValue) {
    Wall* wall = Find("Level_1/Wall1")->GetComponent<Wall>();  // 6 glyphs under Root
    struct Case {
        int leftValue;
        std::pair<int, int> left;
        std::pair<int, int> right;
    };
    // The left range is the operator plus one glyph per digit, and the right range takes the rest
    // up to index 5. With 12 the left has 0 to 2 and the right 3 to 5. Only leftValue changes
    // here; the six glyph objects stay the same.
    const Case cases[] = {{9, {0, 1}, {2, 5}}, {12, {0, 2}, {3, 5}}, {99, {0, 2}, {3, 5}}, {100, {0, 3}, {4, 5}}};
    for (const Case& c : cases) {
        wall->leftValue = c.leftValue;
        EXPECT_EQ(wall->GetNumberIndex(true), c.left) << c.leftValue;
        EXPECT_EQ(wall->GetNumberIndex(false), c.right) << c.leftValue;
    }
}

}  // namespace
