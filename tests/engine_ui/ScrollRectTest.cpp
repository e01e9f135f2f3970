#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ListFixture.h"
#include "engine/ui/ElementVisibility.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

class ScrollRectTest : public ListFixture {
protected:
    bool Visible(int row) { return VisibilityOf(engine, *Row(row)) == ElementVisibility::Visible; }
    // Runs frames until the content stops moving on its own (at most `limit`), checking that it never
    // goes past either end on the way.
    int Coast(int limit = 600) {
        const float end = content->GetComponent<RectTransform>()->sizeDelta.y - 500.0f;
        int frames = 0;
        for (; frames < limit && scroll->velocity() != glm::vec2(0.0f); ++frames) {
            Frame();
            EXPECT_GE(Scrolled(), 0.0f);
            EXPECT_LE(Scrolled(), end);
        }
        return frames;
    }
    void Wheel(glm::vec2 at, float steps) {
        input.Push({PointerEvent::Type::Wheel, at, 0, {0.0f, steps}});
        Frame();
    }
    const glm::vec2 kMiddle{540, 960};
};

TEST_F(ScrollRectTest, ADragOnARowScrollsTheListInsteadOfClickingIt) {
    MakeList(20);
    scroll->inertia = false;
    // 30 moves of 10 pixels up: the first two stay within the threshold of 20 and stay with the row.
    Drag(kMiddle, {0, -300}, 30);
    Release(kMiddle + glm::vec2(0, -300));
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_FLOAT_EQ(Scrolled(), 280.0f);
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        // Row2 spans 630..730 on screen now, Row7 1130..1230: both cut by the viewport.
        EXPECT_EQ(Visible(row), row >= 2 && row <= 7);
    }
    EXPECT_FALSE(Row(2)->GetComponent<Button>()->isPressed());
}

TEST_F(ScrollRectTest, ATapOrASmallWobbleStillClicksTheRow) {
    MakeList(20);
    const glm::vec2 row2 = Center(*Row(2));
    Click(row2);
    Drag(row2, {0, -15}, 3);
    Release(row2 + glm::vec2(0, -15));
    EXPECT_EQ(log, (Strings{"Row2", "Row2"}));
    EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnUntilItStopsOrMeetsAnEnd) {
    MakeList(100);  // 9,500 units to scroll
    Drag(kMiddle, {0, -200}, 5);
    Release(kMiddle + glm::vec2(0, -200));
    const float released = Scrolled();
    EXPECT_GT(scroll->velocity().y, 0.0f);
    const int frames = Coast();
    EXPECT_GT(frames, 10);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    EXPECT_GT(Scrolled(), released + 200.0f) << "a gentle fling stops on its own, short of the end";
    EXPECT_LT(Scrolled(), 9500.0f);

    // Flung hard towards the bottom: clamped there, then towards the top: clamped at 0.
    ScrollTo(9000);
    Drag(kMiddle, {0, -400}, 2);
    Release(kMiddle + glm::vec2(0, -400));
    Coast();
    EXPECT_NEAR(Scrolled(), 9500.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-6f);
    ScrollTo(500);
    Drag(kMiddle, {0, 400}, 2);
    Release(kMiddle + glm::vec2(0, 400));
    Coast();
    EXPECT_NEAR(Scrolled(), 0.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-6f);
}

TEST_F(ScrollRectTest, AFingerThatRestsBeforeTheReleaseLeavesNoSpeed) {
    MakeList(100);
    Drag(kMiddle, {0, -200}, 5);
    for (int i = 0; i < 30; ++i) Frame();
    Release(kMiddle + glm::vec2(0, -200));
    const float released = Scrolled();
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    Frame();
    EXPECT_EQ(Scrolled(), released);
}

TEST_F(ScrollRectTest, TheWheelScrollsByStepsWithinTheEnds) {
    Button* outside = ButtonElement(canvas, "Outside", {0, 700}, {200, 200});
    MakeList(8);  // 300 units to scroll
    std::vector<float> positions;
    scroll->onValueChanged.AddListener([&](glm::vec2 p) { positions.push_back(p.y); });
    Wheel(kMiddle, -1);
    EXPECT_FLOAT_EQ(Scrolled(), 120.0f);
    Wheel(kMiddle, -2);
    EXPECT_FLOAT_EQ(Scrolled(), 300.0f);
    Wheel(kMiddle, 0.5f);
    EXPECT_FLOAT_EQ(Scrolled(), 240.0f);
    Wheel(Center(outside->gameObject()), 1);
    EXPECT_FLOAT_EQ(Scrolled(), 240.0f) << "not over the list";
    // A panel over the list takes the wheel from it.
    ImageElement(canvas, "Blocker", {0, 0}, {1080, 1920});
    Wheel(kMiddle, 1);
    EXPECT_FLOAT_EQ(Scrolled(), 240.0f);
    EXPECT_THAT(positions, ::testing::Pointwise(::testing::FloatNear(1e-6f), std::vector<float>{0.6f, 0.0f, 0.2f}));
}

TEST_F(ScrollRectTest, CodeSetsThePositionAndBringsARowIntoView) {
    MakeList(20);  // 1,500 units to scroll
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Scrolled(), 1500.0f);
    EXPECT_TRUE(Visible(19));
    scroll->ScrollIntoView(*Row(3));  // above the view: its top edge at the viewport's top
    EXPECT_FLOAT_EQ(Scrolled(), 300.0f);
    scroll->ScrollIntoView(*Row(10));  // below it: its bottom edge at the viewport's bottom
    EXPECT_FLOAT_EQ(Scrolled(), 600.0f);
    scroll->ScrollIntoView(*Row(8));  // in view already
    EXPECT_FLOAT_EQ(Scrolled(), 600.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.6f);
}

TEST_F(ScrollRectTest, ContentThatShrinksIsBroughtBackWithinTheEnds) {
    MakeList(20);
    ScrollTo(1500);
    for (int i = 19; i >= 6; --i) Row(i)->SetActive(false);  // 600 high: 100 to scroll
    Frame();
    EXPECT_FLOAT_EQ(Scrolled(), 100.0f);
    Row(5)->SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
}

// Takes drags from the handlers below it, as a scroll view does, and logs what it gets.
class DragTaker : public PointerRecorder {
public:
    ENGINE_COMPONENT(DragTaker)
    std::optional<float> ChildDragThreshold() const override { return 30.0f; }
    void OnBeginDrag(const PointerData& d) override {
        log->push_back(gameObject().name() + ":begin");
        beganAt = d.pressPosition;
    }
    glm::vec2 beganAt{0.0f};
};

TEST_F(UiFixture, APressThatMovesFarIsHandedToTheNearestHandlerTakingDrags) {
    Object* outer = ImageElement(canvas, "Outer", {0, 0}, {800, 800});
    outer->AddComponent<DragTaker>()->log = &log;
    Object* taker = ImageElement(outer, "Taker", {0, 0}, {600, 600});
    auto* near = taker->AddComponent<DragTaker>();
    near->log = &log;
    PointerRecorder* child = RecorderElement(taker, "Child");
    const glm::vec2 c = Center(child->gameObject());
    Push(PointerEvent::Type::Press, c);
    Push(PointerEvent::Type::Move, c + glm::vec2(20, 0));
    Push(PointerEvent::Type::Move, c + glm::vec2(40, 0));  // 40 > 30: handed over
    Push(PointerEvent::Type::Move, c + glm::vec2(50, 0));
    Push(PointerEvent::Type::Release, c);
    Frame();
    EXPECT_EQ(log, (Strings{"Child:down", "Child:drag", "Child:exit", "Child:up", "Taker:begin", "Taker:drag",
                            "Taker:drag", "Taker:up"}));
    EXPECT_EQ(near->beganAt, c);
    EXPECT_EQ(near->lastDelta, glm::vec2(10, 0));
}

}  // namespace
}  // namespace engine::test
