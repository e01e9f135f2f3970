/*
 * Holds editable UTF-8 text with a caret and an anchor counted in code points, and mirrors it into
 * a child label. Keys, typing and pasting build a TextEdit from that state; Apply writes it back,
 * refreshes the label, scrolls to the caret and raises the change event last. SetText takes a
 * shorter way that applies the length limit but not the content filter. For drawing and for mouse
 * hits, the code turns caret indices into positions through CaretStops of the laid-out label.
 * Methods that change text_ must call Show, or label and placeholder go stale.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CaretStops.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

// Byte length of the first `count` UTF-8 code points of text.
size_t CodePointPrefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation) {
            // Tested before counting, so the continuation bytes of the last wanted code point are
            // kept: "aéb" with count 2 gives 3 bytes. Shorter text gives its whole size.
            if (seen == count) break;
            ++seen;
        }
    }
    return i;
}

// As the editing sees the text: a malformed byte counts as one (it becomes U+FFFD).
size_t CodePointCount(std::string_view text) { return DecodeUtf8(text).size(); }

// Drops empty and inverted rectangles; AppendBehindGlyphs relies on this for lines without a
// selection.
void AddQuad(UiDrawList& out, UiRect rect, Color color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    UiDrawItem item;
    item.rect = rect;
    item.color = color;
    out.items.push_back(std::move(item));
}

}  // namespace

void InputField::Awake() {
    if (!textComponent) {
        std::vector<Text*> texts;
        gameObject().GetComponentsInChildren<Text>(texts, true);
        for (Text* t : texts) {
            // The placeholder may be a child too; taking it as the text label would write the
            // typed text into the hint.
            if (t != placeholder.get()) {
                textComponent = t->handleAs<Text>();
                break;
            }
        }
    }
    // Content is read straight into text_, past the setters, so label and placeholder are brought
    // in line here.
    Show();
}

// The handlers are not among Fields(), so they are copied by hand; another event added to the
// class needs its own line here.
void InputField::CopyCodeStateFrom(const Component& original) {
    Selectable::CopyCodeStateFrom(original);
    if (const auto* from = dynamic_cast<const InputField*>(&original)) {
        onValueChanged = from->onValueChanged;
        onEndEdit = from->onEndEdit;
        onSubmit = from->onSubmit;
    }
}

void InputField::SetText(std::string_view text) {
    std::string limited = Limited(text);
    // Compared after the limit is applied: with limit 3 and "abc" stored, setting "abcd" changes
    // nothing and raises no event.
    if (limited == text_) return;
    SetTextWithoutNotify(limited);
    // A copy: a handler may set the text again or destroy this field.
    const std::string value = text_;
    onValueChanged.Invoke(value);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_ = Limited(text);
    const size_t length = CodePointCount(text_);
    // Both ends must stay within the text: a caret at 5 in "hello" moves to 2 when the text
    // becomes "hi".
    caret_ = std::min(caret_, length);
    anchor_ = std::min(anchor_, length);
    Show();
}

bool InputField::SetTextAsTyped(std::string_view text) {
    if (!IsInteractable()) return false;
    // With everything selected the insertion replaces the old text, and empty input clears it. If
    // the filter accepts nothing, the old text stays, selected, and the result is still true.
    SelectAll();
    InsertTyped(DecodeUtf8(text));
    return true;
}

void InputField::Select(size_t anchor, size_t caret) {
    const size_t length = CodePointCount(text_);
    anchor_ = std::min(anchor, length);
    caret_ = std::min(caret, length);
    RestartBlink();
    KeepCaretInView();
}

void InputField::SelectAll() { Select(0, CodePointCount(text_)); }

std::string InputField::selectedText() const { return EncodeUtf8(Edit().selected()); }

// One mask per code point keeps the label's character positions in step with caret_ and anchor_,
// which count code points of text_.
std::string InputField::DisplayText() const {
    if (!masked()) return text_;
    std::string shown;
    const size_t length = CodePointCount(text_);
    shown.reserve(length * kMask.size());
    for (size_t i = 0; i < length; ++i) shown.append(kMask);
    return shown;
}

bool InputField::caretShown() const {
    if (!isFocused()) return false;
    if (caretBlinkSeconds <= 0.0f) return true;
    const double period = 2.0 * caretBlinkSeconds;
    // With 0.5 seconds the period is 1: at 1.25 seconds after the last restart the remainder 0.25
    // shows the caret, at 1.75 the remainder 0.75 hides it.
    return std::fmod(std::max(0.0, Time::time() - blinkStart_), period) < caretBlinkSeconds;
}

void InputField::RestartBlink() { blinkStart_ = Time::time(); }

void InputField::BeginEdit() {
    // Set before KeepCaretInView, since HorizontalScroll follows the caret only in a focused
    // field.
    editing_ = true;
    caret_ = anchor_ = CodePointCount(text_);
    RestartBlink();
    Show();
    KeepCaretInView();
}

void InputField::EndEdit() {
    editing_ = false;
    anchor_ = caret_;
    // HorizontalScroll clamps this to the first stop, so the line shows from its beginning once
    // editing is over.
    scroll_ = std::numeric_limits<float>::lowest();
    const std::string value = text_;
    onEndEdit.Invoke(value);
}

TextEdit InputField::Edit() const { return TextEdit(DecodeUtf8(text_), caret_, anchor_); }

// Caret and anchor are taken over even when the text is the same, as after an arrow key; then the
// blink restarts and the view scrolls, but no event runs. No member is touched after the event, as
// a handler may destroy the field.
void InputField::Apply(const TextEdit& edit) {
    caret_ = edit.caret();
    anchor_ = edit.anchor();
    RestartBlink();
    std::string text = EncodeUtf8(edit.text());
    const bool changed = text != text_;
    if (changed) {
        text_ = std::move(text);
        Show();
    }
    // Now, not at the next draw: where the view ends up must not depend on which frames were drawn.
    KeepCaretInView();
    if (!changed) return;
    const std::string value = text_;
    onValueChanged.Invoke(value);
}

InputFilter InputField::Filter() const {
    return {contentType, multiLine, allowNegative, characterLimit, decimalSeparator, maxDecimals};
}

void InputField::InsertTyped(std::u32string_view typed) {
    TextEdit edit = Edit();
    // Empty input deletes the selection, while input the filter refuses entirely leaves it alone:
    // a letter typed over selected digits in a number field removes nothing.
    if (typed.empty()) {
        edit.DeleteSelection();
    } else {
        const std::u32string accepted = Filter().Accepted(edit, typed);
        if (accepted.empty()) return;
        edit.Insert(accepted);
    }
    Apply(edit);
}

InputField::KeyResult InputField::OnKeyboard(const KeyboardEvent& event, Clipboard* clipboard) {
    if (!isFocused()) return KeyResult::Ignored;
    if (event.type == KeyboardEvent::Type::Text) {
        InsertTyped(DecodeUtf8(event.text));
        return KeyResult::Handled;
    }
    // A working copy: cases that break hand it to Apply below. Cases that call InsertTyped must
    // return instead, because that applies an edit of its own and this older copy would put the
    // previous text back.
    TextEdit edit = Edit();
    const bool shift = event.shift;
    switch (event.key) {
        case Key::Backspace: edit.Backspace(); break;
        case Key::Delete: edit.Delete(); break;
        case Key::Left: edit.Left(shift); break;
        case Key::Right: edit.Right(shift); break;
        case Key::Home: edit.Home(shift); break;
        case Key::End: edit.End(shift); break;
        case Key::Enter: {
            if (multiLine) {
                InsertTyped(U"\n");
                return KeyResult::Handled;
            }
            const std::string value = text_;
            // EndEdit is not called here; Submitted tells the caller what happened.
            onSubmit.Invoke(value);
            return KeyResult::Submitted;
        }
        case Key::A:
            // Without Ctrl a letter key is no command; typed characters come in through the Text
            // event above.
            if (!event.ctrl) return KeyResult::Ignored;
            edit.SelectAll();
            break;
        case Key::C:
        case Key::X:
            if (!event.ctrl) return KeyResult::Ignored;
            // A masked field gives nothing away, and so cuts nothing either.
            if (masked() || !edit.hasSelection() || !clipboard) return KeyResult::Handled;
            // Copied before the deletion, which leaves nothing selected.
            clipboard->Set(EncodeUtf8(edit.selected()));
            if (event.key == Key::X) edit.DeleteSelection();
            break;
        case Key::V:
            if (!event.ctrl) return KeyResult::Ignored;
            if (clipboard) InsertTyped(DecodeUtf8(clipboard->Get()));
            return KeyResult::Handled;
        default: return KeyResult::Ignored;
    }
    Apply(edit);
    return KeyResult::Handled;
}

std::optional<size_t> InputField::StopAt(glm::vec2 screenPoint) {
    Text* label = textComponent.get();
    if (!label) return std::nullopt;
    const std::optional<LaidOutLabel> laid = label->LayOutNow();
    if (!laid) return std::nullopt;
    const float scroll = HorizontalScroll(*laid).value_or(0.0f);
    const CaretStops stops(*laid);
    // Stops are measured from the label's left edge along the unscrolled line: with the label at x
    // 100 and a scroll of 40, a press at 130 looks for the stop nearest 70.
    return stops.Nearest(screenPoint - laid->rect.min() + glm::vec2(scroll, 0.0f));
}

void InputField::OnPointerDown(const PointerData& data) {
    Selectable::OnPointerDown(data);
    if (!isFocused()) return;
    if (const std::optional<size_t> stop = StopAt(data.position)) Select(*stop, *stop);
}

void InputField::OnDrag(const PointerData& data) {
    if (!isFocused() || !isPressed()) return;
    // The anchor stays where the press put it and only the caret follows the pointer, so dragging
    // back past the anchor selects the other way.
    if (const std::optional<size_t> stop = StopAt(data.position)) Select(anchor_, *stop);
}

std::optional<float> InputField::HorizontalScroll(const LaidOutLabel& label) {
    if (multiLine) return std::nullopt;
    const CaretStops stops(label);
    const float first = stops.x(0);
    const float last = stops.x(stops.size() - 1);
    const float width = label.rect.width;
    if (last - first <= width) {
        // Forgets the old offset, so a line that later outgrows the label starts from its
        // beginning again.
        scroll_ = std::numeric_limits<float>::lowest();
        return std::nullopt;
    }
    // Room for the caret bar at the right end.
    const float view = std::max(1.0f, width - caretWidth * label.settings.pixelsPerUnit);
    // For stops from 0 to 300, a width of 200 and a caret bar of 3 pixels, view is 197 and scroll
    // stays within 0 to 103. A caret at 250 then moves a scroll of 0 to 53.
    float scroll = std::clamp(scroll_, first, last - view);
    if (isFocused()) {
        const float caret = stops.x(std::min(caret_, stops.size() - 1));
        if (caret < scroll) scroll = caret;
        if (caret > scroll + view) scroll = caret - view;
    }
    // Whole glyphs only are drawn: starting the view at a glyph leaves no gap at the left edge.
    size_t stop = 0;
    while (stop + 1 < stops.size() && stops.x(stop) < scroll - 0.01f) ++stop;
    // Rounded up to a stop, 53 becoming 60 with stops 10 apart. The caret is itself a stop at or
    // right of scroll, so it stays in view.
    scroll_ = stops.x(stop);
    return scroll_;
}

void InputField::KeepCaretInView() {
    Text* label = multiLine ? nullptr : textComponent.get();
    if (!label) return;
    if (const std::optional<LaidOutLabel> laid = label->LayOutNow())
        (void)HorizontalScroll(*laid);  // for the scroll it keeps
}

void InputField::AppendBehindGlyphs(const LaidOutLabel& label, float scroll, UiDrawList& out) {
    if (!isFocused() || caret_ == anchor_) return;
    const CaretStops stops(label);
    const size_t last = stops.size() - 1;
    const size_t start = std::min(std::min(caret_, anchor_), last);
    const size_t end = std::min(std::max(caret_, anchor_), last);
    // One highlight per line: from the first selected stop on it to where its selection ends.
    std::vector<glm::vec2> spans(stops.lineCount(),
                                 glm::vec2(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()));
    // Step i covers the stretch from stop i to the next one. Where the next stop is on another
    // line, the stretch runs to the end of its own line.
    for (size_t i = start; i < end; ++i) {
        const size_t line = stops.line(i);
        const float right = stops.line(i + 1) == line ? stops.x(i + 1) : stops.lineEnd(line);
        spans[line].x = std::min(spans[line].x, stops.x(i));
        spans[line].y = std::max(spans[line].y, right);
    }
    const float left = label.rect.x;
    const float right = label.rect.x + label.rect.width;
    for (size_t line = 0; line < spans.size(); ++line) {
        // Clipped to the label, since a scrolled line reaches past its edges. A line without
        // selected stops keeps its inverted span and yields no quad.
        const float from = std::max(left, label.rect.x + spans[line].x - scroll);
        const float to = std::min(right, label.rect.x + spans[line].y - scroll);
        const float top = label.rect.y + stops.baseline(line) - stops.ascent();
        AddQuad(out, UiRect{from, top, to - from, stops.ascent() + stops.descent()}, selectionColor);
    }
}

void InputField::AppendInFrontOfGlyphs(const LaidOutLabel& label, float scroll, UiDrawList& out) {
    if (!caretShown()) return;
    const CaretStops stops(label);
    const size_t stop = std::min(caret_, stops.size() - 1);
    // At least one pixel, so a small label scale cannot make the caret vanish; the bar is centred
    // on its stop.
    const float width = std::max(1.0f, caretWidth * label.settings.pixelsPerUnit);
    const float x = label.rect.x + stops.x(stop) - scroll - width * 0.5f;
    const float top = label.rect.y + stops.baseline(stops.line(stop)) - stops.ascent();
    AddQuad(out, UiRect{x, top, width, stops.ascent() + stops.descent()}, caretColor);
}

void InputField::Show() {
    if (Text* shown = textComponent.get()) {
        shown->text = DisplayText();
        // Set on each call, because textComponent is public and may point at another label by now.
        shown->SetOverlay(handle());
    }
    if (Text* hint = placeholder.get()) hint->gameObject().SetActive(text_.empty());
}

std::string InputField::Limited(std::string_view text) const {
    // Zero and negative limits both mean none; the cast below needs a positive value.
    if (characterLimit <= 0) return std::string(text);
    return std::string(text.substr(0, CodePointPrefix(text, static_cast<size_t>(characterLimit))));
}

}  // namespace engine
