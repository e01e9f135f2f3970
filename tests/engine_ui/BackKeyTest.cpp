/*
 * Checks which back handler is offered the Escape key, in what order, and where the offer stops.
 * Recorders write their names into the fixture's log as they are asked, so the log's order is the
 * order of the offers. Some tests press the key, others call OfferBack directly to read whether
 * anyone took it.
 */
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"

namespace engine::test {
namespace {

// Writes its object's name into the log when offered the back key; takes it when told to.
class BackRecorder : public Component, public BackHandler {
public:
    ENGINE_COMPONENT(BackRecorder)
    std::vector<std::string>* log = nullptr;
    bool takes = false;

    bool HandleBack() override {
        // Logged before answering, so decliners show up too and a missing name means the handler
        // was never asked.
        log->push_back(gameObject().name());
        return takes;
    }
};

class BackKeyTest : public FieldFixture {
protected:
    BackRecorder* Handler(Object* parent, const std::string& name, bool takes) {
        auto* handler = Element(parent, name, {0, 0}, {100, 100})->AddComponent<BackRecorder>();
        handler->log = &log;
        handler->takes = takes;
        return handler;
    }
    // A panel with a canvas of its own, sorted among the layers.
    Object* Layer(const std::string& name, int sortingOrder) {
        auto* layer = Element(canvas, name, {0, 0}, {100, 100})->AddComponent<Canvas>();
        // Makes the nested canvas a layer of its own, placed by its sorting order instead of its
        // place in the tree.
        layer->overrideSorting = true;
        layer->sortingOrder = sortingOrder;
        return &layer->gameObject();
    }
    void Back() { Press(Key::Escape); }
};

TEST_F(BackKeyTest, TheTopmostTakerTakesItAndTheOnesBelowNeverSeeIt) {
    Handler(canvas, "Below", true);
    Handler(canvas, "Above", true);  // later in tree order: drawn above
    Back();
    EXPECT_EQ(log, (std::vector<std::string>{"Above"}));
}

TEST_F(BackKeyTest, LayersGoBySortingOrderThenChildrenBeforeParents) {
    // All decline, so the offer runs through the whole order. Plain sits on the fixture's canvas,
    // which sorts between 10 and -5.
    BackRecorder* parent = Handler(Layer("High", 10), "Popup", false);
    Handler(&parent->gameObject(), "Child", false);
    Handler(canvas, "Plain", false);
    Handler(Layer("Low", -5), "Under", false);
    EXPECT_FALSE(ui.OfferBack(engine)) << "none takes it: nothing happens";
    EXPECT_EQ(log, (std::vector<std::string>{"Child", "Popup", "Plain", "Under"}));
}

TEST_F(BackKeyTest, ADeclinerOnTopBlocksNothingBelowIt) {
    Handler(canvas, "Closable", true);
    Handler(canvas, "Notice", false);
    Back();
    EXPECT_EQ(log, (std::vector<std::string>{"Notice", "Closable"}));
}

TEST_F(BackKeyTest, HandlersSwitchedOffOrBeingDestroyedAreSkipped) {
    Handler(canvas, "Live", true);
    Handler(canvas, "Off", true)->SetEnabled(false);
    Handler(canvas, "Closing", true);
    // Destroy waits for the end of the frame and none is run here, so the object still exists when
    // the key is offered and has to be skipped because it is marked.
    engine.scene().Destroy(canvas->Find("Closing"));
    EXPECT_TRUE(ui.OfferBack(engine));
    EXPECT_EQ(log, (std::vector<std::string>{"Live"}));
}

TEST_F(BackKeyTest, AFieldBeingEditedTakesTheFirstEscape) {
    Handler(canvas, "Panel", true);
    InputField* field = AddField(panel, "Field");
    Click(Center(field->gameObject()));
    Type("abc");
    // Ends the editing, which logs the field's text and clears the focus; Panel hears nothing
    // until the second press.
    Back();
    EXPECT_EQ(log, (std::vector<std::string>{"end:abc"}));
    EXPECT_EQ(ui.focusedInput(), nullptr);
    Back();
    EXPECT_EQ(log, (std::vector<std::string>{"end:abc", "Panel"}));
}

}  // namespace
}  // namespace engine::test
