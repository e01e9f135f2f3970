/*
 * Checks what an input field adds to the draw list: selection, glyphs and caret, their order and
 * their places. Tests change the field by clicks and keys, call Draw to rebuild the shared list,
 * then look items up in it by colour or kind. Blinking depends on how many frames have passed,
 * scrolling on where the caret stands in the text.
 */
#include <gtest/gtest.h>

#include "FieldFixture.h"

namespace engine::test {
namespace {

// The draw list of a field: its background, then what its label adds.
class CaretDrawTest : public FieldFixture {
protected:
    // Caret and selection get colours that nothing else in the list should have, because Find
    // tells quads apart by colour alone.
    CaretDrawTest() {
        field = AddField(panel, "Field", {0, 0}, {400, 100});
        field->caretColor = Color::Red();
        field->selectionColor = Color{0, 0, 1, 0.4f};
    }
    // Refills the one shared list, so pointers from Find and spans from Glyphs must be fetched
    // again after each call.
    const UiDrawList& Draw() {
        ui.BuildDrawList(engine, list);
        return list;
    }
    const UiDrawItem* Find(const Color& color) {
        for (const UiDrawItem& item : list.items) {
            if (item.kind == UiDrawItem::Kind::Quad && item.color == color) return &item;
        }
        return nullptr;
    }
    const UiDrawItem* Caret() { return Find(Color::Red()); }
    std::span<const TextGlyph> Glyphs() {
        for (const UiDrawItem& item : list.items) {
            if (item.kind == UiDrawItem::Kind::Text) return list.GlyphsOf(item);
        }
        return {};
    }
    UiRect FieldRect() { return *ScreenRect(field->gameObject(), ui.viewport(engine)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    InputField* field = nullptr;
    UiDrawList list;
};

TEST_F(CaretDrawTest, SelectionIsBehindTheGlyphsAndTheCaretInFront) {
    field->SetText("hello");
    Draw();
    EXPECT_EQ(Caret(), nullptr) << "not focused";
    Click(Center(field->gameObject()));
    // Positions lie between characters: 1 to 3 covers the "el" of "hello". The selection therefore
    // runs from the pen of glyph 1 to that of glyph 3, and the caret stands at its end, on glyph
    // 3.
    field->Select(1, 3);
    Draw();
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_EQ(list.items[0].kind, UiDrawItem::Kind::Quad);  // the field's background
    EXPECT_EQ(list.items[1].color, field->selectionColor);
    EXPECT_EQ(list.items[2].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(list.items[3].color, Color::Red());

    const std::span<const TextGlyph> glyphs = Glyphs();
    const UiRect selection = list.items[1].rect;
    EXPECT_NEAR(selection.x, glyphs[1].pen.x, 1e-3f);
    EXPECT_NEAR(selection.x + selection.width, glyphs[3].pen.x, 1e-3f);
    // From above the glyphs to below them, around the baseline.
    EXPECT_LT(selection.y, glyphs[1].pen.y - 20.0f);
    EXPECT_GT(selection.y + selection.height, glyphs[1].pen.y);
    const UiRect caret = list.items[3].rect;
    EXPECT_NEAR(caret.center().x, glyphs[3].pen.x, 1e-3f);
    EXPECT_EQ(caret.y, selection.y);
    EXPECT_EQ(caret.height, selection.height);
    EXPECT_EQ(caret.width, field->caretWidth);  // one screen pixel per unit here
}

TEST_F(CaretDrawTest, AnEmptyFieldShowsItsCaretWhereTheTextWouldStart) {
    Click(Center(field->gameObject()));
    Draw();
    ASSERT_NE(Caret(), nullptr);
    // With no glyph to measure from, the caret's centre has to fall on the field's left edge.
    EXPECT_NEAR(Caret()->rect.center().x, FieldRect().x, 1e-3f);
    EXPECT_NEAR(Caret()->rect.center().y, FieldRect().center().y, 8.0f);
}

TEST_F(CaretDrawTest, TheCaretBlinksAndShowsSteadilyAfterAnEdit) {
    // Half a second shown, half hidden, from the frame that focused the field or edited it (times
    // below stay clear of the switch points).
    const auto shown = [this] { return Draw(), Caret() != nullptr; };
    Click(Center(field->gameObject()));
    EXPECT_TRUE(shown());
    // The times include the frames of the click itself: 20 more make 22, and 22 / 60 = 0.37 s.
    // Typing counts one, so the 27 below give 28 / 60 = 0.47 s.
    Frames(20);  // 0.37 s
    EXPECT_TRUE(shown());
    Frames(10);  // 0.53 s
    EXPECT_FALSE(shown());
    Type("a");
    EXPECT_TRUE(shown());
    Frames(27);  // 0.47 s
    EXPECT_TRUE(shown());
    Frames(5);  // 0.55 s
    EXPECT_FALSE(shown());
    Frames(30);  // 1.05 s
    EXPECT_TRUE(shown());
    Press(Key::Left);  // moving the caret counts as an edit
    // Had the key not restarted the blink, about 1.05 + 0.47 = 1.52 s would have passed, and the
    // caret would be in its hidden half.
    Frames(27);
    EXPECT_TRUE(shown());
    // Zero turns blinking off: five more frames bring the time to about 0.55 s, when the caret
    // would otherwise be hidden.
    field->caretBlinkSeconds = 0.0f;
    Frames(5);
    EXPECT_TRUE(shown());
}

TEST_F(CaretDrawTest, ALongSingleLineScrollsToKeepTheCaretInView) {
    LabelOf(field)->horizontalOverflow = HorizontalOverflow::Wrap;  // a single-line field stays one line
    Click(Center(field->gameObject()));
    const std::string text = "The quick brown fox jumps over the lazy hippo";
    Type(text);
    const UiRect rect = FieldRect();
    // Half a pixel of slack on either side, since the caret is centred on its position and can
    // reach slightly past the edge.
    const auto inside = [&](const UiRect& r) { return r.x >= rect.x - 0.5f && r.max().x <= rect.max().x + 0.5f; };

    Draw();
    std::span<const TextGlyph> glyphs = Glyphs();
    ASSERT_FALSE(glyphs.empty());
    // Spaces count as glyphs too, so fewer glyphs than characters means that text scrolled out of
    // view was left out.
    EXPECT_LT(glyphs.size(), text.size());
    EXPECT_EQ(glyphs.back().codepoint, U'o') << "the end shows";
    for (const TextGlyph& g : glyphs) {
        EXPECT_GE(g.pen.x, rect.x - 0.5f);
        EXPECT_EQ(g.pen.y, glyphs[0].pen.y) << "one line";
    }
    ASSERT_NE(Caret(), nullptr);
    EXPECT_TRUE(inside(Caret()->rect));

    Press(Key::Home);
    // Selects the first character from the start, so the selection should reach from the field's
    // left edge to the second glyph.
    Press(Key::Right, false, true);
    Draw();
    glyphs = Glyphs();
    EXPECT_EQ(glyphs.front().codepoint, U'T') << "back at the start";
    EXPECT_NEAR(glyphs.front().pen.x, rect.x, 0.5f);
    const UiDrawItem* selection = Find(field->selectionColor);
    ASSERT_NE(selection, nullptr);
    EXPECT_NEAR(selection->rect.x, rect.x, 0.5f);
    EXPECT_NEAR(selection->rect.max().x, glyphs[1].pen.x, 1e-3f);

    // Headless frames draw nothing: where the view stands does not depend on drawing.
    Press(Key::End);
    // The caret now stands before the last letter, which is still in view, so the text must not
    // scroll: the final "o" remains the last glyph.
    Press(Key::Left);
    Draw();
    EXPECT_EQ(Glyphs().back().codepoint, U'o');
    ASSERT_NE(Caret(), nullptr);
    EXPECT_TRUE(inside(Caret()->rect));
}

TEST_F(CaretDrawTest, AMultiLineFieldWrapsAndPlacesTheCaretOnItsLine) {
    field->multiLine = true;
    LabelOf(field)->alignment = TextAnchor::UpperLeft;
    Click(Center(field->gameObject()));
    Type("one two three four five six");  // wraps in 400 pixels at 40
    Draw();
    const std::span<const TextGlyph> glyphs = Glyphs();
    // The text has 27 characters including 5 spaces. Only the space at the single line break is
    // dropped, which leaves 26 glyphs on two lines.
    ASSERT_EQ(glyphs.size(), 26u) << "the space at the break is no glyph";
    const float secondLine = glyphs.back().pen.y;
    EXPECT_GT(secondLine, glyphs.front().pen.y);
    ASSERT_NE(Caret(), nullptr);
    // The caret's top is above the last line's baseline and its bottom below it, which places it
    // on that line.
    EXPECT_GT(Caret()->rect.max().y, secondLine) << "the caret is on the last line";
    EXPECT_LT(Caret()->rect.y, secondLine);
}

}  // namespace
}  // namespace engine::test
