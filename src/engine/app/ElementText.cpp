#include "engine/app/ElementText.h"

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh3D.h"

namespace engine {

std::optional<std::string> ElementText(const Object& object) {
    // What the screen shows: a password stays masked in dumps and expectations.
    if (const auto* field = object.GetComponent<InputField>()) return field->DisplayText();
    if (const auto* label = object.GetComponent<Text>()) return label->text;
    if (const auto* label3d = object.GetComponent<TextMesh3D>()) return label3d->text;
    return std::nullopt;
}

}  // namespace engine
