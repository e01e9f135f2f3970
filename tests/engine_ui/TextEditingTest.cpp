/*
 * Checks how a text field reacts to editing keys, typed text and pasted text. Two tables drive
 * most of it: one gives the text, caret and selection before and after a key, the other what each
 * content type lets in. Both set the state with SetMarked(), send an event straight to
 * OnKeyboard() and read the state back with Marked(). The field has to be focused first, or the
 * event is ignored. The remaining tests cover the character limit, long pastes, passwords and
 * fields that may not edit.
 */
#include <gtest/gtest.h>

#include "FieldFixture.h"

namespace engine::test {
namespace {

// Editing keys and typed text on a focused field, in the notation of Marked: before -> event -> after.
struct EditCase {
    // Used as the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // The bar is the caret and ^ is the other end of the selection, which stays put while Shift
    // moves the caret. Shift+Left turns "ab|c" into "a|b^c", and turns "a^bc|d" into "a^b|cd".
    const char* before;
    KeyboardEvent event;
    const char* after;
    // False for moving, selecting and copying, and also for a deletion at an end of the text that
    // finds nothing to take.
    bool changes;  // whether the change handlers run
    const char* clipboard = "clip";  // after; it holds "clip" before
    bool multiLine = false;
};

// In these helpers the second argument of Press is Ctrl and the third is Shift. The underscore
// keeps this one's name apart from the Key type.
KeyboardEvent Key_(Key key) { return KeyboardEvent::Press(key); }
KeyboardEvent Shift(Key key) { return KeyboardEvent::Press(key, false, true); }
KeyboardEvent Ctrl(Key key) { return KeyboardEvent::Press(key, true, false); }
KeyboardEvent Typed(const char* text) { return KeyboardEvent::Typed(text); }

// h, e-acute (2 bytes), euro sign (3 bytes), !
const EditCase kEditCases[] = {
    {"TypingGoesInAtTheCaret", "ab|cd", Typed("xy"), "abxy|cd", true},
    {"TypingReplacesTheSelection", "a^bc|d", Typed("\xC3\xA9"), "a\xC3\xA9|d", true},
    {"BackspaceTakesOneCodePoint", "h\xC3\xA9\xE2\x82\xAC|!", Key_(Key::Backspace), "h\xC3\xA9|!", true},
    {"BackspaceAtTheStartDoesNothing", "|ab", Key_(Key::Backspace), "|ab", false},
    {"BackspaceTakesTheSelection", "a^bc|d", Key_(Key::Backspace), "a|d", true},
    {"DeleteTakesTheCodePointAfter", "h|\xC3\xA9\xE2\x82\xAC", Key_(Key::Delete), "h|\xE2\x82\xAC", true},
    {"DeleteAtTheEndDoesNothing", "ab|", Key_(Key::Delete), "ab|", false},
    {"DeleteTakesABackwardSelection", "a|bc^d", Key_(Key::Delete), "a|d", true},
    {"LeftMovesOneCodePoint", "h\xC3\xA9|\xE2\x82\xAC", Key_(Key::Left), "h|\xC3\xA9\xE2\x82\xAC", false},
    {"LeftStopsAtTheStart", "|ab", Key_(Key::Left), "|ab", false},
    {"ShiftLeftExtendsTheSelection", "ab|c", Shift(Key::Left), "a|b^c", false},
    {"ShiftLeftShrinksIt", "a^bc|d", Shift(Key::Left), "a^b|cd", false},
    {"LeftCollapsesASelectionToItsStart", "a^bc|d", Key_(Key::Left), "a|bcd", false},
    {"RightCollapsesASelectionToItsEnd", "a|bc^d", Key_(Key::Right), "abc|d", false},
    {"ShiftRightStopsAtTheEnd", "a^b|", Shift(Key::Right), "a^b|", false},
    {"HomeGoesToTheStart", "ab|c", Key_(Key::Home), "|abc", false},
    {"ShiftHomeSelectsToTheStart", "ab|c", Shift(Key::Home), "|ab^c", false},
    {"ShiftEndSelectsToTheEnd", "a|bc", Shift(Key::End), "a^bc|", false},
    {"HomeGoesToTheStartOfTheLine", "ab\ncd|ef", Key_(Key::Home), "ab\n|cdef", false, "clip", true},
    {"EndGoesToTheEndOfTheLine", "a|b\ncd", Key_(Key::End), "ab|\ncd", false, "clip", true},
    {"EnterStartsALineInAMultiLineField", "ab|cd", Key_(Key::Enter), "ab\n|cd", true, "clip", true},
    {"CtrlASelectsAll", "ab|c", Ctrl(Key::A), "^abc|", false},
    {"CtrlCCopiesTheSelection", "a^bc|d", Ctrl(Key::C), "a^bc|d", false, "bc"},
    {"CtrlCWithoutASelectionKeepsTheClipboard", "ab|", Ctrl(Key::C), "ab|", false, "clip"},
    {"CtrlXCutsTheSelection", "a|bc^d", Ctrl(Key::X), "a|d", true, "bc"},
    {"CtrlVPastesOverTheSelection", "a^bc|d", Ctrl(Key::V), "aclip|d", true, "clip"},
    {"ALetterWithoutCtrlIsNoEdit", "ab|", Key_(Key::A), "ab|", false},
};

class EditKeys : public FieldFixture, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditKeys, ChangeTextCaretAndSelection) {
    const EditCase& c = GetParam();
    InputField* field = AddField(panel, "Field");
    field->multiLine = c.multiLine;
    // Must come before the event, since a field without focus ignores the keyboard.
    ui.focus().Focus(*field);
    SetMarked(*field, c.before);
    int changes = 0;
    // Added after the starting text is set, so the count covers the event alone.
    field->onValueChanged.AddListener([&changes](const std::string&) { ++changes; });
    // A known value to start from, which shows whether a case wrote to the clipboard or left it as
    // it was.
    clipboard.Set("clip");

    field->OnKeyboard(c.event, &clipboard);
    EXPECT_EQ(Marked(*field), c.after);
    EXPECT_EQ(changes, c.changes ? 1 : 0);
    EXPECT_EQ(clipboard.Get(), c.clipboard);
    // The label must follow the text at once, with no frame in between. These cases use the
    // default content type, so nothing is masked.
    EXPECT_EQ(LabelOf(field)->text, field->text());
}

INSTANTIATE_TEST_SUITE_P(Cases, EditKeys, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a field lets in of typed text, by content type: before -> typed -> after.
struct FilterCase {
    const char* name;
    InputContentType type;
    const char* before;
    const char* typed;
    const char* after;
    // Even when allowed, a minus goes in only at the very front, and nothing may be put before it:
    // typing "1-" at "|-3" changes nothing.
    bool allowNegative = false;
    bool multiLine = false;
    // The other mark is then refused like a letter: with a comma, "12.5,25," loses its point and
    // its second comma and gives "125,25".
    char32_t separator = U'.';
    // The limit applies to the text that would result, not just to what is typed. With 2, a point
    // in "1|234" is refused because it would leave three decimals, while "99" in front of "1.25"
    // is fine. With 0 the separator itself is refused, so "7.5" becomes "75".
    int maxDecimals = -1;
};

using CT = InputContentType;
// Characters are judged one by one against the text as it stands by then, and a refused one does
// not stop those after it: "1.2.3" gives "1.23". Selected text is out of the way first, so ".25"
// typed over ".5" may bring its own point. On a single line a run of breaks or tabs becomes one
// space. The control character case is split into several literals because a hex escape would
// swallow the letter b or c after it.
const FilterCase kFilterCases[] = {
    {"IntegerTakesDigitsOnly", CT::IntegerNumber, "|", "12a3.4", "1234|"},
    {"IntegerRefusesAMinusUnlessAllowed", CT::IntegerNumber, "|", "-5", "5|"},
    {"IntegerTakesALeadingMinusWhenAllowed", CT::IntegerNumber, "|", "-5-", "-5|", true},
    {"MinusOnlyInFront", CT::IntegerNumber, "1|2", "-", "1|2", true},
    {"NothingGoesBeforeALeadingMinus", CT::IntegerNumber, "|-3", "1-", "|-3", true},
    {"DecimalTakesOnePoint", CT::DecimalNumber, "|", "1.2.3", "1.23|"},
    {"DecimalRefusesASecondPoint", CT::DecimalNumber, "3.1|4", ".", "3.1|4"},
    {"ReplacingThePointFreesIt", CT::DecimalNumber, "1^.5|", ".25", "1.25|"},
    {"DecimalNegative", CT::DecimalNumber, "|", "-0.5", "-0.5|", true},
    {"CommaSeparatorRefusesThePoint", CT::DecimalNumber, "|", "12.5,25,", "125,25|", false, false, U','},
    {"DecimalsStopAtTheMost", CT::DecimalNumber, "|", "1.23456", "1.23|", false, false, U'.', 2},
    {"WholeDigitsStillGoInFrontOfAFullFraction", CT::DecimalNumber, "|1.25", "99", "99|1.25", false, false, U'.', 2},
    {"SeparatorRefusedWhereItWouldLeaveTooManyDecimals", CT::DecimalNumber, "1|234", ".", "1|234", false, false, U'.',
     2},
    {"NoSeparatorWithoutDecimals", CT::DecimalNumber, "|", "7.5", "75|", false, false, U'.', 0},
    {"AlphanumericIsAsciiLettersAndDigits", CT::Alphanumeric, "|", "ab-c d1\xC3\xA9_Z", "abcd1Z|"},
    {"EmailHasNoSpacesAndOneAt", CT::EmailAddress, "|", "a b@c@d.e", "ab@cd.e|"},
    {"EmailKeepsItsSymbols", CT::EmailAddress, "|", "joe.o'neil+tag@mail-1.example", "joe.o'neil+tag@mail-1.example|"},
    {"PasswordTakesAnything", CT::Password, "|", "p@ss w\xC3\xB6rd", "p@ss w\xC3\xB6rd|"},
    {"SingleLineTurnsBreaksAndTabsIntoSpaces", CT::Standard, "|", "one\r\ntwo\t\tthree\n", "one two three |"},
    {"MultiLineKeepsBreaksAndTabs", CT::Standard, "|", "one\r\ntwo\tthree\rx", "one\ntwo\tthree\nx|", false, true},
    {"ControlCharactersNeverGoIn", CT::Standard, "|",
     "a\x01"
     "b\x7F"
     "c\x1B",
     "abc|"},
};

class TypedFilter : public FieldFixture, public ::testing::WithParamInterface<FilterCase> {};

// Runs each case twice from the same starting state, once typed and once pasted, and expects the
// same result.
TEST_P(TypedFilter, LetsInWhatTheContentTypeAllows) {
    const FilterCase& c = GetParam();
    InputField* field = AddField(panel, "Field");
    field->contentType = c.type;
    field->allowNegative = c.allowNegative;
    field->multiLine = c.multiLine;
    field->decimalSeparator = c.separator;
    field->maxDecimals = c.maxDecimals;
    ui.focus().Focus(*field);
    SetMarked(*field, c.before);
    field->OnKeyboard(KeyboardEvent::Typed(c.typed), &clipboard);
    EXPECT_EQ(Marked(*field), c.after);
    // Pasted text goes through the same filter.
    SetMarked(*field, c.before);
    clipboard.Set(c.typed);
    field->OnKeyboard(KeyboardEvent::Press(Key::V, true), &clipboard);
    EXPECT_EQ(Marked(*field), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedFilter, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldFixture, PasteStopsAtTheLimitCountingTheRoomTheSelectionFrees) {
    InputField* field = AddField(panel, "Field");
    ui.focus().Focus(*field);
    int changes = 0;
    field->onValueChanged.AddListener([&changes](const std::string&) { ++changes; });
    // Pastes through the clipboard and Ctrl+V, replacing the selection if there is one.
    const auto paste = [&](const char* text) {
        clipboard.Set(text);
        field->OnKeyboard(KeyboardEvent::Press(Key::V, true), &clipboard);
    };
    field->characterLimit = 10;
    SetMarked(*field, "abc|def");
    paste("123456789");
    // Six characters under a limit of 10 leave room for four, so the paste is cut short rather
    // than refused, and the text after the caret is kept.
    EXPECT_EQ(Marked(*field), "abc1234|def");
    field->characterLimit = 6;
    SetMarked(*field, "ab^cd|ef");
    paste("1234");
    // The field is full at six, but replacing "cd" frees two places, so "12" goes in.
    EXPECT_EQ(Marked(*field), "ab12|ef");
    changes = 0;
    paste("x");  // full
    EXPECT_EQ(Marked(*field), "ab12|ef");
    // A paste that adds nothing must not call the change handlers either.
    EXPECT_EQ(changes, 0);
}

TEST_F(FieldFixture, ARecoveryPhrasePastedInOneGoLandsWhole) {
    const std::string words[] = {"abandon", "ability",  "able",    "about", "above",    "absent",
                                 "absorb",  "abstract", "absurd",  "abuse", "access",   "accident",
                                 "account", "accuse",   "achieve", "acid",  "acoustic", "acquire",
                                 "across",  "act",      "action",  "actor", "actress",  "actual"};
    std::string pasted;  // as copied from a list: one word a line
    std::string spaced;
    for (const std::string& word : words) {
        pasted += word + "\r\n";
        spaced += (spaced.empty() ? "" : " ") + word;
    }
    // Takes off the last "\r\n", so the text ends with a word and no trailing space is expected.
    pasted.resize(pasted.size() - 2);

    InputField* line = AddField(panel, "Line", {0, 300});
    InputField* box = AddField(panel, "Box", {0, -300}, {600, 400});
    box->multiLine = true;
    for (InputField* field : {line, box}) {
        // Well above what is needed: 145 letters and 23 separators make 168 characters, so the
        // limit cuts nothing.
        field->characterLimit = 300;
        ui.focus().Focus(*field);
        clipboard.Set(pasted);
        field->OnKeyboard(KeyboardEvent::Press(Key::V, true), &clipboard);
    }
    // On a single line each "\r\n" pair becomes one space, not two.
    EXPECT_EQ(line->text(), spaced);
    std::string kept = pasted;
    // The multi-line field keeps the line feeds and drops the carriage returns.
    std::erase(kept, '\r');
    EXPECT_EQ(box->text(), kept);
}

TEST_F(FieldFixture, APasswordShowsMasksAndGivesNothingToCopyOrCut) {
    InputField* field = AddField(panel, "Field");
    field->contentType = InputContentType::Password;
    ui.focus().Focus(*field);
    field->OnKeyboard(KeyboardEvent::Typed("p\xC3\xA4ss"), &clipboard);  // p, a-umlaut, s, s
    EXPECT_EQ(field->text(), "p\xC3\xA4ss");
    // Four masks for four code points, although the text takes five bytes; one mask per byte would
    // give five.
    EXPECT_EQ(LabelOf(field)->text, "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");

    clipboard.Set("before");
    // Selects everything, so that copy and cut would have something to take. Neither may touch the
    // clipboard, and the cut must not remove the text.
    field->OnKeyboard(KeyboardEvent::Press(Key::A, true), &clipboard);
    field->OnKeyboard(KeyboardEvent::Press(Key::C, true), &clipboard);
    field->OnKeyboard(KeyboardEvent::Press(Key::X, true), &clipboard);
    EXPECT_EQ(clipboard.Get(), "before");
    EXPECT_EQ(field->text(), "p\xC3\xA4ss");
    field->OnKeyboard(KeyboardEvent::Press(Key::V, true), &clipboard);  // paste still works
    // The selection made by Ctrl+A is still there, so the paste replaces the old password instead
    // of adding to it.
    EXPECT_EQ(field->text(), "before");
    // size() counts bytes, so the six expected masks are multiplied by the byte length of one.
    EXPECT_EQ(LabelOf(field)->text.size(), 6 * InputField::kMask.size());
}

TEST_F(FieldFixture, OnlyTheFocusedInteractableFieldEdits) {
    InputField* field = AddField(panel, "Field");
    // The field has not been focused yet, so the event must be reported as ignored and not merely
    // have no effect.
    EXPECT_EQ(field->OnKeyboard(KeyboardEvent::Typed("x"), &clipboard), InputField::KeyResult::Ignored);
    ui.focus().Focus(*field);
    // Focus alone is not enough: the field keeps it here but still refuses the text.
    field->interactable = false;
    EXPECT_EQ(field->OnKeyboard(KeyboardEvent::Typed("x"), &clipboard), InputField::KeyResult::Ignored);
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace engine::test
