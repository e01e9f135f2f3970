/*
 * Pins down the behaviour of the static event bus that is kept per key type. Tests add handlers
 * under a key, dispatch, and compare what the handlers recorded, including when handlers add or
 * remove entries during the dispatch itself. Handlers here capture locals of their test by
 * reference and many are left registered at its end, so a key type must not be dispatched from
 * another test. The last test ties a handler to a component's lifetime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "runner/GameEvent.h"

namespace {

// Each test keys its own enumeration: the bus of a key type lives for the whole process.
enum class OrderKey { A, B };
enum class IdKey { A, B };
enum class SelfRemoveKey { A };
enum class AddDuringKey { A };
enum class SameCallbackKey { A };
enum class PayloadKey { Offset, Up, Nobody };
enum class OwnerKey { A };

// A plain object outside the engine; two of them with the same method let the test tell callbacks
// apart by object.
struct Listener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void On(const std::any&) { log->push_back(name); }
};

TEST(GameEvent, HandlersOfAKeyRunInTheOrderTheyWereAdded) {
    std::vector<std::string> log;
    for (const char* name : {"first", "second", "third"}) {
        GameEvent<OrderKey>::Add(OrderKey::A, EventAction([&log, name](const std::any&) { log.push_back(name); }));
    }
    GameEvent<OrderKey>::Add(OrderKey::B, EventAction([&log](const std::any&) { log.push_back("other key"); }));
    GameEvent<OrderKey>::Dispatch(OrderKey::A);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

// One counter serves both keys of the type: A gets 1 and B gets 2. Removing id 2 needs no key, and
// the next Add gets 3, not the freed 2. The exact numbers hold because no other test uses IdKey.
TEST(GameEvent, IdsCountOverAllKeysAndRemoveByIdFindsAnyKey) {
    int calls[2] = {0, 0};
    EXPECT_EQ(GameEvent<IdKey>::Add(IdKey::A, EventAction([&](const std::any&) { ++calls[0]; })), 1);
    EXPECT_EQ(GameEvent<IdKey>::Add(IdKey::B, EventAction([&](const std::any&) { ++calls[1]; })), 2);
    GameEvent<IdKey>::Remove(7);  // unknown: nothing changes
    GameEvent<IdKey>::Remove(2);
    GameEvent<IdKey>::Dispatch(IdKey::A);
    GameEvent<IdKey>::Dispatch(IdKey::B);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 0);
    EXPECT_EQ(GameEvent<IdKey>::Add(IdKey::B, EventAction([](const std::any&) {})), 3) << "ids are never reused";
}

// The outcome is that of a walk by index: "self" at position 0 removes itself, "next" slides into
// position 0, and the walk goes on to position 1, which is now "last". The second dispatch starts
// from the shortened list and reaches both.
TEST(GameEvent, AHandlerThatRemovesItselfMakesTheNextOneSkipThisDispatchOnly) {
    std::vector<std::string> log;
    // Declared ahead and captured by reference, since the id exists only once Add has returned
    // while the handler needs it later.
    int selfId = 0;
    selfId = GameEvent<SelfRemoveKey>::Add(SelfRemoveKey::A, EventAction([&](const std::any&) {
                                               log.push_back("self");
                                               GameEvent<SelfRemoveKey>::Remove(selfId);
                                           }));
    GameEvent<SelfRemoveKey>::Add(SelfRemoveKey::A, EventAction([&](const std::any&) { log.push_back("next"); }));
    GameEvent<SelfRemoveKey>::Add(SelfRemoveKey::A, EventAction([&](const std::any&) { log.push_back("last"); }));
    GameEvent<SelfRemoveKey>::Dispatch(SelfRemoveKey::A);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "last"}));
    log.clear();
    GameEvent<SelfRemoveKey>::Dispatch(SelfRemoveKey::A);
    EXPECT_EQ(log, (std::vector<std::string>{"next", "last"}));
}

TEST(GameEvent, AHandlerAddedDuringADispatchRunsInThatDispatch) {
    std::vector<std::string> log;
    bool added = false;
    GameEvent<AddDuringKey>::Add(
        AddDuringKey::A, EventAction([&](const std::any&) {
            log.push_back("adder");
            // Stops the adder from growing the list again if it is called another time.
            if (added) return;
            added = true;
            // Enough entries to make the list move in memory while it is walked.
            for (int i = 0; i < 64; ++i) {
                GameEvent<AddDuringKey>::Add(AddDuringKey::A, EventAction([](const std::any&) {}));
            }
            // This still reads the running handler's captures after the list has grown, so the bus
            // must keep the callback it is running valid when its storage moves.
            GameEvent<AddDuringKey>::Add(AddDuringKey::A, EventAction([&](const std::any&) { log.push_back("late"); }));
        }));
    GameEvent<AddDuringKey>::Dispatch(AddDuringKey::A);
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "late"}));
    // One adder, 64 fillers and the late one make 66.
    EXPECT_EQ(GameEvent<AddDuringKey>::Count(AddDuringKey::A), 66u);
}

TEST(GameEvent, RemoveByCallbackTakesTheFirstEqualEntryOnly) {
    std::vector<std::string> log;
    Listener hippo{&log, "hippo"};
    Listener other{&log, "other"};
    // Hippo is registered twice, with other between, so the order left after a removal shows which
    // of the equal entries went.
    GameEvent<SameCallbackKey>::Add(SameCallbackKey::A, EventAction::Bind(&hippo, &Listener::On));
    GameEvent<SameCallbackKey>::Add(SameCallbackKey::A, EventAction::Bind(&other, &Listener::On));
    GameEvent<SameCallbackKey>::Add(SameCallbackKey::A, EventAction::Bind(&hippo, &Listener::On));
    // Kept in a variable because a callback made from a lambda can be removed later only through a
    // copy of the same EventAction.
    const EventAction lambda([&](const std::any&) { log.push_back("lambda"); });
    GameEvent<SameCallbackKey>::Add(SameCallbackKey::A, lambda);

    // A freshly bound callback equals the stored one when object and method match. The list hippo,
    // other, hippo, lambda becomes other, hippo, lambda.
    GameEvent<SameCallbackKey>::Remove(SameCallbackKey::A, EventAction::Bind(&hippo, &Listener::On));
    // A different function made the same way is not the same callback; a copy is.
    GameEvent<SameCallbackKey>::Remove(SameCallbackKey::A,
                                       EventAction([&](const std::any&) { log.push_back("lambda"); }));
    GameEvent<SameCallbackKey>::Dispatch(SameCallbackKey::A);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "hippo", "lambda"}));

    log.clear();
    GameEvent<SameCallbackKey>::Remove(SameCallbackKey::A, lambda);
    GameEvent<SameCallbackKey>::Dispatch(SameCallbackKey::A);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "hippo"}));
}

TEST(GameEvent, PayloadsArriveUntypedAndAKeyNobodyAddedDoesNothing) {
    std::vector<float> offsets;
    int empties = 0;
    GameEvent<PayloadKey>::Add(PayloadKey::Offset, EventAction([&](const std::any& payload) {
                                   // any_cast needs the exact type that was sent: a dispatch with
                                   // 0.25, a double, would throw here instead of converting.
                                   offsets.push_back(std::any_cast<float>(payload));
                               }));
    GameEvent<PayloadKey>::Add(PayloadKey::Up, EventAction([&](const std::any& payload) {
                                   if (!payload.has_value()) ++empties;
                               }));
    GameEvent<PayloadKey>::Dispatch(PayloadKey::Offset, 0.25f);
    // Dispatched without a payload, the handler still gets a std::any, but an empty one.
    GameEvent<PayloadKey>::Dispatch(PayloadKey::Up);
    GameEvent<PayloadKey>::Dispatch(PayloadKey::Nobody, 1.0f);
    EXPECT_EQ(offsets, std::vector<float>{0.25f});
    EXPECT_EQ(empties, 1);
}

// Being a component, it belongs to a scene object, which lets the bus notice when the owner has
// gone.
class Counter : public engine::Component {
public:
    ENGINE_COMPONENT(Counter)
    int calls = 0;
    void On(const std::any&) { ++calls; }
};

TEST(GameEvent, AComponentBoundHandlerStopsWhenItsOwnerIsDestroyedAndAFailureIsLogged) {
    engine::Engine engine;
    engine::Object* object = engine.scene().CreateObject("Listener");
    Counter* counter = object->AddComponent<Counter>();
    GameEvent<OwnerKey>::Add(OwnerKey::A, EventAction::Bind(counter, &Counter::On));
    // Placed between the other two handlers, so that the one after it proves the dispatch carries
    // on past the exception.
    GameEvent<OwnerKey>::Add(OwnerKey::A, EventAction([](const std::any&) { throw std::runtime_error("boom"); }));
    int after = 0;
    GameEvent<OwnerKey>::Add(OwnerKey::A, EventAction([&](const std::any&) { ++after; }));
    GameEvent<OwnerKey>::Dispatch(OwnerKey::A);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(after, 1) << "a failing handler does not stop the others";
    EXPECT_TRUE(engine::Log::Contains("GameEvent: a handler failed: boom"));
    engine.scene().DestroyImmediate(object);
    GameEvent<OwnerKey>::Dispatch(OwnerKey::A);
    // The counter went with its object, so its own count can't be read any more; the last handler
    // reaching 2 shows that the dispatch got past the dead entry and the failing one.
    EXPECT_EQ(after, 2);
}

}  // namespace
