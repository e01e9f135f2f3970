/*
 * Checks how the in-game surface turns touches into down, move and up events on the bus. The
 * fixture registers a recorder for each of the three before loading the screen, and the tests push
 * pointer events, run frames and compare the recorded lines. Moves come at the fixed step while
 * the finger is down, not once per pointer event, and carry the limited horizontal offset from
 * where the touch began.
 */
#include <vector>

#include "RunnerFixture.h"
#include "runner/GEvent.h"
#include "runner/GameEvent.h"
#include "runner/GamingUI.h"

namespace {

// Records what the input surface sends over the bus.
struct GamingInputTest : RunnerFixture {
    std::vector<std::string> events;
    // Kept for TearDown: the bus outlives the fixture and the handlers hold its this pointer, so
    // they must be removed after each test.
    std::vector<int> ids;
    GamingInput* surface = nullptr;

    void SetUp() override {
        RunnerFixture::SetUp();
        ids.push_back(GameEvent<GEvent>::Add(GEvent::GamingInputDown, EventAction([this](const std::any& p) {
                                                 events.push_back("down " + Offset(p));
                                             })));
        ids.push_back(GameEvent<GEvent>::Add(GEvent::GamingInputMove, EventAction([this](const std::any& p) {
                                                 events.push_back("move " + Offset(p));
                                             })));
        ids.push_back(GameEvent<GEvent>::Add(GEvent::GamingInputUp,
                                             EventAction([this](const std::any&) { events.push_back("up"); })));
        GamingUI* gaming = root().LoadUI<GamingUI>("UI/GamingUI");
        ASSERT_NE(gaming, nullptr);
        surface = gaming->gamingInput();
        ASSERT_NE(surface, nullptr);
    }
    void TearDown() override {
        for (int id : ids) GameEvent<GEvent>::Remove(id);
    }
    static std::string Offset(const std::any& p) {
        // The pointer form of any_cast returns null for an empty or differently typed payload
        // instead of throwing.
        const float* offset = std::any_cast<float>(&p);
        // Five characters are kept: 0.250000 becomes "0.250", a negative value loses one more
        // decimal.
        return offset ? std::to_string(*offset).substr(0, 5) : "none";
    }
    void Pointer(engine::PointerEvent::Type type, float x) {
        input->Push({type, {x, 900.0f}, 0});
        // The pushed event takes effect in this frame, so each call also moves time on.
        Frames(1);
    }
};

TEST_F(GamingInputTest, ATouchSendsDownThenMovesAtTheFixedStepThenUp) {
    Pointer(engine::PointerEvent::Type::Press, 540);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "down 0.000");
    EXPECT_FLOAT_EQ(surface->inputX, 540.0f);
    events.clear();
    Pointer(engine::PointerEvent::Type::Move, 630);  // a twelfth of the width: 0.25
    // With the frame run by Pointer this makes 60. The margin of one below allows for where the
    // fixed steps fall.
    Frames(59);
    // One second of frames holds fifty fixed steps.
    ASSERT_NEAR(static_cast<double>(events.size()), 50.0, 1.0);
    EXPECT_EQ(events.back(), "move 0.250");
    events.clear();
    Pointer(engine::PointerEvent::Type::Release, 630);
    EXPECT_EQ(events, std::vector<std::string>{"up"});
    events.clear();
    Frames(10);
    EXPECT_TRUE(events.empty()) << "no moves with no finger down";
    EXPECT_FLOAT_EQ(surface->FingerOffset(), 0.0f);
}

TEST_F(GamingInputTest, TheOffsetIsLimitedToHalfEitherWay) {
    Pointer(engine::PointerEvent::Type::Press, 540);
    struct Case {
        float x;
        float offset;
    };
    // The offset is the distance from the press at 540 divided by 360: 720 gives 0.5, 450 gives
    // -0.25. 1000 would give about 1.28 and 0 gives -1.5, so both are cut to the limit.
    const Case cases[] = {{540, 0}, {720, 0.5f}, {1000, 0.5f}, {450, -0.25f}, {360, -0.5f}, {0, -0.5f}};
    for (const Case& c : cases) {
        Pointer(engine::PointerEvent::Type::Move, c.x);
        EXPECT_FLOAT_EQ(surface->FingerOffset(), c.offset) << c.x;
    }
}

TEST_F(GamingInputTest, ThePointerLeavingTheWindowLiftsTheFingerOnce) {
    Pointer(engine::PointerEvent::Type::Press, 200);
    events.clear();
    Pointer(engine::PointerEvent::Type::Exit, 200);
    EXPECT_EQ(events, std::vector<std::string>{"up"});
    events.clear();
    // The exit has already lifted the finger, so the release that follows must not send a second
    // "up".
    Pointer(engine::PointerEvent::Type::Release, 200);
    EXPECT_TRUE(events.empty());
}

TEST_F(GamingInputTest, TheRunStartsWithTheStartButtonsFingerAlreadyDown) {
    // Begins the touch without a pointer event and sends "down" at once, before any frame runs.
    surface->SetFingerPos(300);
    EXPECT_EQ(events, std::vector<std::string>{"down 0.000"});
    EXPECT_TRUE(surface->pointDown());
    // Measured from 300, not from a new press: (480 - 300) / 360 = 0.5.
    input->Push({engine::PointerEvent::Type::Move, {480, 900}, 0});
    // Two frames last longer than one fixed step, so at least one move is sent.
    Frames(2);
    EXPECT_EQ(events.back(), "move 0.500") << "steered from that touch without lifting";
}

}  // namespace
