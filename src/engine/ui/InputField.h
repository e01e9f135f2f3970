#pragma once
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/KeyboardEvent.h"
#include "engine/json/Field.h"
#include "engine/ui/InputContentType.h"
#include "engine/ui/InputFilter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEdit.h"
#include "engine/ui/TextOverlay.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Clipboard;

// An editable text shown through a child Text; the placeholder label shows while the text is empty.
//
// A press focuses the field (the UI's focus, UiFocus) and puts the caret at the character pressed;
// dragging selects. While it is focused, typed text goes in at the caret through the content type's
// filter and the character limit (code points), and the editing keys work: Backspace and Delete,
// Left and Right (by code point, Shift extends the selection), Home and End, Ctrl+A, Ctrl+C, Ctrl+X,
// Ctrl+V through the platform clipboard, and Enter, which in a single-line field submits (onSubmit)
// and ends editing, in a multi-line one starts a new line. Editing ends with onEndEdit.
//
// The label draws the selection behind the glyphs and the caret in front (shown and hidden for
// caretBlinkSeconds each, shown again at every edit); a single-line field lays its label out on one
// line, whatever the label's own overflow, and scrolls it sideways to keep the caret in view.
class InputField : public Selectable, public TextOverlay {
public:
    ENGINE_COMPONENT(InputField)

    // Shown for each code point of a Password field.
    static constexpr std::string_view kMask = "\xE2\x80\xA2";  // U+2022 bullet

    // Runs with the new text whenever the text changes.
    UiEvent<const std::string&> onValueChanged;
    // Runs with the text when editing ends: a press elsewhere, Enter, Escape, Tab, or the field going away.
    UiEvent<const std::string&> onEndEdit;
    // Runs with the text when Enter is pressed in a single-line field, before editing ends.
    UiEvent<const std::string&> onSubmit;
    Handle<Text> textComponent;  // found among the children when not set
    Handle<Text> placeholder;
    int characterLimit = 0;  // in characters (UTF-8 code points); 0 for none
    InputContentType contentType = InputContentType::Standard;
    bool multiLine = false;
    bool allowNegative = false;  // number fields take a leading minus
    char32_t decimalSeparator = U'.';  // DecimalNumber fields; code sets the device's
    int maxDecimals = -1;  // DecimalNumber fields: digits after the separator; -1 for any
    Color caretColor{0.196f, 0.196f, 0.196f, 1.0f};
    Color selectionColor{0.36f, 0.62f, 0.96f, 0.4f};
    float caretWidth = 3.0f;  // in the label's units
    float caretBlinkSeconds = 0.5f;  // 0: steady

    const std::string& text() const { return text_; }
    // Sets the text; the change handlers run when it differs.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // What typing the whole text over the whole text would do, filter and limit included: refused
    // (false) while not interactable.
    [[nodiscard]] bool SetTextAsTyped(std::string_view text);

    // Being edited: focused and still interactable.
    [[nodiscard]] bool isFocused() const { return editing_ && IsInteractable(); }
    // The caret and the other end of the selection, in code points.
    size_t caretPosition() const { return caret_; }
    size_t selectionAnchor() const { return anchor_; }
    void Select(size_t anchor, size_t caret);
    void SelectAll();
    // The selected part of the text (UTF-8).
    std::string selectedText() const;
    // What the label shows: the text, or a mask per code point for a Password field.
    std::string DisplayText() const;
    // Whether the caret is drawn now (focused, in the shown half of its blink).
    [[nodiscard]] bool caretShown() const;

    enum class KeyResult { Ignored, Handled, Submitted };
    // A key or typed text while focused. Copy, cut and paste use the clipboard (none: they do nothing).
    KeyResult OnKeyboard(const KeyboardEvent& event, Clipboard* clipboard);

    void OnPointerDown(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void CopyCodeStateFrom(const Component& original) override;

    [[nodiscard]] bool OneLine() const override { return !multiLine; }
    [[nodiscard]] std::optional<float> HorizontalScroll(const LaidOutLabel& label) override;
    void AppendBehindGlyphs(const LaidOutLabel& label, float scroll, UiDrawList& out) override;
    void AppendInFrontOfGlyphs(const LaidOutLabel& label, float scroll, UiDrawList& out) override;

    static constexpr auto Fields() {
        return json::Fields(
            Selectable::Fields(), json::Field("text", &InputField::text_),
            json::Field("textComponent", &InputField::textComponent).Optional(),
            json::Field("placeholder", &InputField::placeholder).Optional(),
            json::Field("characterLimit", &InputField::characterLimit),
            json::Field("contentType", &InputField::contentType), json::Field("multiLine", &InputField::multiLine),
            json::Field("allowNegative", &InputField::allowNegative),
            json::Field("maxDecimals", &InputField::maxDecimals), json::Field("caretColor", &InputField::caretColor),
            json::Field("selectionColor", &InputField::selectionColor),
            json::Field("caretWidth", &InputField::caretWidth),
            json::Field("caretBlinkSeconds", &InputField::caretBlinkSeconds));
    }

protected:
    void Awake() override;

private:
    friend class UiFocus;

    // Called by the UI's focus: the caret goes to the end.
    void BeginEdit();
    void EndEdit();

    TextEdit Edit() const;
    // Takes the edit's text and caret; the change handlers run when the text changed.
    void Apply(const TextEdit& edit);
    void InsertTyped(std::u32string_view typed);
    InputFilter Filter() const;
    [[nodiscard]] bool masked() const { return contentType == InputContentType::Password; }
    void RestartBlink();
    // Scrolls a single line as far as needed to show the caret.
    void KeepCaretInView();
    // The caret stop under a screen point, through the label as drawn now; none without a label.
    [[nodiscard]] std::optional<size_t> StopAt(glm::vec2 screenPoint);
    void Show();
    std::string Limited(std::string_view text) const;

    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    bool editing_ = false;
    double blinkStart_ = 0.0;
    // Pixels the label's line is moved left; lowest: back at its start.
    float scroll_ = std::numeric_limits<float>::lowest();
};

}  // namespace engine
