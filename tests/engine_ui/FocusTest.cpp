/*
 * Drives input fields through pointer and keyboard events, a frame at a time, and checks the
 * caret, the selection, the focused field and the log. Caret and drag positions are worked out
 * from the glyphs of an actual draw list, so they follow the shipped font's widths. The log holds
 * end, submit and button entries in the order they happen, and the tests rely on that order. A
 * second fixture builds nested panels to show where Tab goes.
 */
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "engine/ui/Canvas.h"

namespace engine::test {
namespace {

// The glyphs of the first text item in the draw list, in screen pixels.
std::vector<TextGlyph> DrawnGlyphs(UiSystem& ui, Engine& engine) {
    UiDrawList list;
    ui.BuildDrawList(engine, list);
    for (const UiDrawItem& item : list.items) {
        if (item.kind == UiDrawItem::Kind::Text) {
            const auto glyphs = list.GlyphsOf(item);
            // Copied into a vector, because the list the glyphs belong to is destroyed when the
            // function returns.
            return {glyphs.begin(), glyphs.end()};
        }
    }
    // Empty when no text is drawn, so a caller has to give its field some text before indexing the
    // result.
    return {};
}

TEST_F(FieldFixture, APressPutsTheCaretAtTheNearestGlyphBoundary) {
    InputField* field = AddField(panel, "Field");
    field->SetText("Wide iiii MMM");
    const std::vector<TextGlyph> glyphs = DrawnGlyphs(ui, engine);
    ASSERT_EQ(glyphs.size(), 13u);
    // Slightly above the pen position, as y grows downward, so the click falls on the letters.
    const float y = glyphs[0].pen.y - 10.0f;
    // Either side of the middle between two glyph starts (proportional: i is narrow, M wide).
    for (size_t i : {0u, 4u, 6u, 10u, 11u}) {
        // Glyph i + 1 must exist, so 11 is the highest i for 13 glyphs. One pixel left of the
        // middle is nearer to the boundary before glyph i, one pixel right to the one after it.
        const float middle = (glyphs[i].pen.x + glyphs[i + 1].pen.x) * 0.5f;
        Click({middle - 1.0f, y});
        EXPECT_EQ(field->caretPosition(), i) << "left of the middle after glyph " << i;
        Click({middle + 1.0f, y});
        EXPECT_EQ(field->caretPosition(), i + 1) << "right of the middle after glyph " << i;
        EXPECT_EQ(field->selectionAnchor(), field->caretPosition());
    }
    const glm::vec2 rightEnd = ScreenRect(field->gameObject(), ui.viewport(engine))->max();
    Click({rightEnd.x - 2.0f, y});
    EXPECT_EQ(field->caretPosition(), 13u);
    EXPECT_EQ(ui.focusedInput(), field);
}

TEST_F(FieldFixture, DraggingFromThePressSelects) {
    InputField* field = AddField(panel, "Field");
    field->SetText("hello world");
    const std::vector<TextGlyph> glyphs = DrawnGlyphs(ui, engine);
    const float y = glyphs[0].pen.y - 10.0f;
    // Half a pixel past the start of glyph 2 rounds to boundary 2, and likewise to 8 for the
    // release, so "llo wo" is selected with the caret at the end dragged to.
    Push(PointerEvent::Type::Press, {glyphs[2].pen.x + 0.5f, y});
    Frame();
    Push(PointerEvent::Type::Move, {glyphs[8].pen.x + 0.5f, y});
    Frame();
    Push(PointerEvent::Type::Release, {glyphs[8].pen.x + 0.5f, y});
    Frame();
    EXPECT_EQ(Marked(*field), "he^llo wo|rld");
}

TEST_F(FieldFixture, APressElsewhereEndsTheEditWithTheText) {
    InputField* first = AddField(panel, "First", {0, 300});
    InputField* second = AddField(panel, "Second", {0, 0});
    ButtonElement(panel, "Other", {0, -300});
    Click(Center(first->gameObject()));
    EXPECT_TRUE(first->isFocused());
    // The target is the field's rectangle in screen pixels: centre (540, 960 - 300 = 660) less
    // half of 600 x 100 gives (240, 610).
    EXPECT_EQ(input.textInputTarget(), (TextInputTarget{{240, 610}, {600, 100}}));
    Type("abc");
    Click(Center(second->gameObject()));  // another field takes the focus
    EXPECT_FALSE(first->isFocused());
    EXPECT_EQ(ui.focusedInput(), second);
    Click(Center(*panel->Find("Other")));  // a button
    Click({5, 5});  // nothing at all: no second end
    EXPECT_EQ(ui.focusedInput(), nullptr);
    EXPECT_EQ(input.textInputTarget(), std::nullopt);
    // Second ends with an empty text, and its entry comes before the button's own.
    EXPECT_EQ(log, (std::vector<std::string>{"end:abc", "end:", "Other"}));
}

TEST_F(FieldFixture, EnterSubmitsASingleLineFieldThenEndsTheEdit) {
    InputField* field = AddField(panel, "Field");
    Click(Center(field->gameObject()));
    Type("hippo");
    Press(Key::Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"submit:hippo", "end:hippo"}));
    EXPECT_EQ(ui.focusedInput(), nullptr);
    Type("more");  // nothing is edited now
    EXPECT_EQ(field->text(), "hippo");
}

TEST_F(FieldFixture, AFieldThatStopsBeingEditableEndsItsEdit) {
    InputField* field = AddField(panel, "Field");
    Click(Center(field->gameObject()));
    Type("x");
    field->gameObject().SetActive(false);
    // By the end of this frame the edit is over, and making the field active again doesn't bring
    // the focus back.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"end:x"}));
    EXPECT_EQ(input.textInputTarget(), std::nullopt);
    field->gameObject().SetActive(true);
    Type("y");
    EXPECT_EQ(field->text(), "x");
}

// Under the root canvas: panel A holds First, Off (not interactable), Group/Third and panel B, which
// has a canvas of its own and holds Fourth and Fifth; panel C holds Sixth.
class TabOrderTest : public FieldFixture {
protected:
    TabOrderTest() {
        Object* a = Element(canvas, "A", {0, 400}, {1000, 1000});
        first = AddField(a, "First", {0, 400});
        AddField(a, "Off", {0, 250})->interactable = false;
        third = AddField(Element(a, "Group", {0, 100}, {1000, 120}), "Third");
        Object* b = Element(a, "B", {0, -250}, {1000, 400});
        // This canvas makes B a tab group of its own: Tab in A doesn't enter it, and Tab inside it
        // doesn't leave.
        b->AddComponent<Canvas>();
        fourth = AddField(b, "Fourth", {0, 100});
        fifth = AddField(b, "Fifth", {0, -100});
        Object* c = Element(canvas, "C", {0, -600}, {1000, 200});
        // A field's text is its object's name, so the log entries tell which edit ended.
        for (InputField* f : {first, third, fourth, fifth, AddField(c, "Sixth")}) {
            f->SetTextWithoutNotify(f->gameObject().name());
        }
    }
    InputField* first = nullptr;
    InputField* third = nullptr;
    InputField* fourth = nullptr;
    InputField* fifth = nullptr;
};

TEST_F(TabOrderTest, TabGoesThroughThePanelsFieldsInTreeOrderAndWraps) {
    Click(Center(first->gameObject()));
    // Tab skips Off because it is not interactable and reaches Third, one level down in Group;
    // after that it wraps to First without entering B. With Shift, First wraps back to Third.
    Press(Key::Tab);
    EXPECT_EQ(ui.focusedInput(), third);
    EXPECT_EQ(Marked(*third), "^Third|") << "the whole text selected";
    Press(Key::Tab);
    EXPECT_EQ(ui.focusedInput(), first);
    Press(Key::Tab, false, true);
    EXPECT_EQ(ui.focusedInput(), third);
    Press(Key::Tab, false, true);
    EXPECT_EQ(ui.focusedInput(), first);
    EXPECT_EQ(log, (std::vector<std::string>{"end:First", "end:Third", "end:First", "end:Third"}));

    Click(Center(fifth->gameObject()));
    // Fifth is the last field in B, so Tab wraps to Fourth instead of going on to Sixth.
    Press(Key::Tab);
    EXPECT_EQ(ui.focusedInput(), fourth);
    Press(Key::Tab);
    EXPECT_EQ(ui.focusedInput(), fifth);
}

}  // namespace
}  // namespace engine::test
