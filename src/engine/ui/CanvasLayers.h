#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/ElementFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Object;
class Scene;
class TextMesh3D;

// A live graphic with its rectangle on the canvas and the clip of the masks above it.
struct UiElement {
    Graphic* graphic = nullptr;
    UiRect canvasRect;
    glm::vec2 scale{1.0f};  // canvas units per local unit
    std::optional<UiRect> clip;  // canvas units; none when no mask applies
};

// The UI of a scene as drawn: canvas layers from bottom to top, each with its live graphics in draw
// order (tree order, so children above parents and later siblings above earlier ones) and its live
// back handlers in the same order (the first on an object), plus the live 3D text labels. Layout
// groups are applied on the way. Graphics wholly outside their clip (see RectMask) are left out. The
// pointers are valid until the scene changes; collect again for each use. Keeps its buffers between
// collections.
//
// The walk starts from the canvases with no canvas above them and the 3D labels under no canvas, which
// the scene lists (Scene::Listed); they are put in tree order again only when a canvas or label comes
// or goes or an object moves, so a 3D world of thousands of objects is never walked.
class CanvasLayers {
public:
    struct Layer {
        Canvas* canvas = nullptr;
        int sortingOrder = 0;
        std::vector<UiElement> elements;
        std::vector<Component*> backHandlers;  // each implements BackHandler
    };

    void Collect(const Scene& scene);

    size_t layerCount() const { return order_.size(); }
    // Layers in draw order: 0 is drawn first (bottom).
    const Layer& layer(size_t drawIndex) const { return layers_[order_[drawIndex]]; }
    const std::vector<TextMesh3D*>& textMeshes() const { return textMeshes_; }

    // The topmost raycast target containing the canvas point inside its clip, or none.
    Graphic* Raycast(glm::vec2 canvasPoint) const;

private:
    struct Parts;
    // A canvas with no canvas above it, or a 3D label under none: one of them is set.
    struct Start {
        Canvas* canvas = nullptr;
        TextMesh3D* textMesh = nullptr;
    };

    void RefreshStarts(const Scene& scene);
    void VisitInside(Object& object, const ElementFrame& parentFrame, size_t layer, const std::optional<UiRect>& clip);
    void VisitElement(Object& object, const Parts& parts, const ElementFrame& frame, size_t layer,
                      std::optional<UiRect> clip);
    size_t NewLayer(Canvas& canvas);

    std::vector<Layer> layers_;
    size_t usedLayers_ = 0;
    std::vector<size_t> order_;
    std::vector<TextMesh3D*> textMeshes_;
    std::vector<Start> starts_;  // in tree order
    std::weak_ptr<const void> startsScene_;
    uint64_t startsListVersion_ = 0;
    uint64_t startsHierarchyVersion_ = 0;
};

}  // namespace engine
