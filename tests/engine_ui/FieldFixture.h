#pragma once
#include <string>
#include <string_view>

#include "UiFixture.h"
#include "engine/content/Resources.h"
#include "engine/core/KeyboardEvent.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/headless/MemoryClipboard.h"
#include "support/ShippedFonts.h"

namespace engine::test {

// A UI with the shipped fonts and one panel, "Panel", to put input fields in. Each field's end of
// edit and submit go to the log as "end:TEXT" and "submit:TEXT".
class FieldFixture : public UiFixture {
protected:
    FieldFixture() {
        Resources::Install(engine, ShippedContent());
        panel = Element(canvas, "Panel", {0, 0}, {1000, 1800});
    }

    // A field with a label of its own size; the label is 40 units, left and middle aligned.
    InputField* AddField(Object* parent, const std::string& name, glm::vec2 position = {0, 0},
                         glm::vec2 size = {600, 100}) {
        Object* o = ImageElement(parent, name, position, size);
        Text* label = Element(o, "Text", {0, 0}, size)->AddComponent<Text>();
        label->fontSize = 40;
        label->alignment = TextAnchor::MiddleLeft;
        auto* field = o->AddComponent<InputField>();
        field->onEndEdit.AddListener([this](const std::string& t) { log.push_back("end:" + t); });
        field->onSubmit.AddListener([this](const std::string& t) { log.push_back("submit:" + t); });
        return field;
    }
    Text* LabelOf(InputField* field) { return field->textComponent.get(); }

    // Through Input, a frame each, as the window sends them.
    void Press(Key key, bool ctrl = false, bool shift = false) {
        input.Push(KeyboardEvent::Press(key, ctrl, shift));
        Frame();
    }
    void Type(std::string text) {
        input.Push(KeyboardEvent::Typed(std::move(text)));
        Frame();
    }

    Object* panel = nullptr;
    MemoryClipboard clipboard;
};

// A field's text with its caret written in as '|' and, when there is a selection, its other end as
// '^': "a^bc|d" is "abcd" with "bc" selected, the caret after it.
inline std::string Marked(const InputField& field) {
    std::u32string text = DecodeUtf8(field.text());
    const size_t caret = field.caretPosition();
    const size_t anchor = field.selectionAnchor();
    if (anchor != caret) text.insert(anchor, 1, U'^');
    text.insert(caret + (anchor != caret && anchor < caret ? 1 : 0), 1, U'|');
    return EncodeUtf8(text);
}

// Sets a field's text, caret and selection from the same notation.
inline void SetMarked(InputField& field, std::string_view marked) {
    std::u32string text;
    size_t caret = 0;
    size_t anchor = std::u32string::npos;
    for (char32_t c : DecodeUtf8(marked)) {
        if (c == U'|') {
            caret = text.size();
        } else if (c == U'^') {
            anchor = text.size();
        } else {
            text.push_back(c);
        }
    }
    field.SetTextWithoutNotify(EncodeUtf8(text));
    field.Select(anchor == std::u32string::npos ? caret : anchor, caret);
}

}  // namespace engine::test
