#pragma once
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An editable text shown through a child Text; the placeholder label shows while the text is empty.
class InputField : public Selectable {
public:
    ENGINE_COMPONENT(InputField)

    // Runs with the new text whenever the text changes.
    UiEvent<const std::string&> onValueChanged;
    Handle<Text> textComponent;  // found among the children when not set
    Handle<Text> placeholder;
    int characterLimit = 0;  // in characters (UTF-8 code points); 0 for none

    const std::string& text() const { return text_; }
    // Sets the text; the change handlers run when it differs.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // What typing the whole text would do: refused (false) while not interactable; cut to the limit.
    bool SetTextAsTyped(std::string_view text);
    void CopyCodeStateFrom(const Component& original) override;

    static constexpr auto Fields() {
        return json::Fields(Selectable::Fields(), json::Field("text", &InputField::text_),
                            json::Field("textComponent", &InputField::textComponent).Optional(),
                            json::Field("placeholder", &InputField::placeholder).Optional(),
                            json::Field("characterLimit", &InputField::characterLimit));
    }

protected:
    void Awake() override;

private:
    void Show();
    std::string Limited(std::string_view text) const;

    std::string text_;
};

}  // namespace engine
