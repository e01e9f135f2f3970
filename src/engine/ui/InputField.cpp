#include "engine/ui/InputField.h"

#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace {

// Byte length of the first `count` UTF-8 code points of text.
size_t CodePointPrefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation) {
            if (seen == count) break;
            ++seen;
        }
    }
    return i;
}

}  // namespace

void InputField::Awake() {
    if (!textComponent) {
        std::vector<Text*> texts;
        gameObject().GetComponentsInChildren<Text>(texts, true);
        for (Text* t : texts) {
            if (t != placeholder.get()) {
                textComponent = t->handleAs<Text>();
                break;
            }
        }
    }
    Show();
}

void InputField::CopyCodeStateFrom(const Component& original) {
    Selectable::CopyCodeStateFrom(original);
    if (const auto* from = dynamic_cast<const InputField*>(&original)) onValueChanged = from->onValueChanged;
}

void InputField::SetText(std::string_view text) {
    std::string limited = Limited(text);
    if (limited == text_) return;
    text_ = std::move(limited);
    Show();
    // A copy: a handler may set the text again or destroy this field.
    const std::string value = text_;
    onValueChanged.Invoke(value);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_ = Limited(text);
    Show();
}

bool InputField::SetTextAsTyped(std::string_view text) {
    if (!IsInteractable()) return false;
    SetText(text);
    return true;
}

void InputField::Show() {
    if (Text* shown = textComponent.get()) shown->text = text_;
    if (Text* hint = placeholder.get()) hint->gameObject().SetActive(text_.empty());
}

std::string InputField::Limited(std::string_view text) const {
    if (characterLimit <= 0) return std::string(text);
    return std::string(text.substr(0, CodePointPrefix(text, static_cast<size_t>(characterLimit))));
}

}  // namespace engine
