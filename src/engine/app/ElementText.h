#pragma once
#include <optional>
#include <string>

namespace engine {

class Object;

// The text an object shows: an input field's text (masked for a password), else a UI label's, else
// a 3D label's; none when it has no text component.
[[nodiscard]] std::optional<std::string> ElementText(const Object& object);

}  // namespace engine
