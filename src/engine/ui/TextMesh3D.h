#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayoutCache.h"

namespace engine {

class UiDrawList;
class UiFonts;

// A text label on a scene object, drawn at the object's world position facing the camera. One line
// is characterSize world units high at scale 1; fontSize is the raster size of its glyphs in pixels.
// An outline of outlineWidth such pixels (0: none) keeps numbers readable over any background.
class TextMesh3D : public Component {
public:
    ENGINE_COMPONENT(TextMesh3D)
    ENGINE_LISTED_BY_SCENE(TextMesh3D)  // the UI finds them without walking the 3D world

    std::string text;
    int fontSize = 32;
    float characterSize = 1.0f;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    Color outlineColor = Color{0.1f, 0.1f, 0.15f, 1.0f};
    float outlineWidth = 0.0f;

    // Appends the label, laid out around its object's position, to the draw list.
    void AppendDrawItem(UiFonts& fonts, UiDrawList& out);

    static constexpr auto Fields() {
        return json::Fields(json::Field("text", &TextMesh3D::text), json::Field("fontSize", &TextMesh3D::fontSize),
                            json::Field("characterSize", &TextMesh3D::characterSize),
                            json::Field("color", &TextMesh3D::color), json::Field("anchor", &TextMesh3D::anchor),
                            json::Field("fontStyle", &TextMesh3D::fontStyle),
                            json::Field("outlineColor", &TextMesh3D::outlineColor),
                            json::Field("outlineWidth", &TextMesh3D::outlineWidth));
    }

private:
    TextLayoutCache layout_;
};

}  // namespace engine
