/*
 * Turns a scene's canvases into sorted layers of visible elements, which Raycast then searches.
 * Collect walks down from the cached starts, the topmost canvases and the labels outside them, and
 * on the way applies fitters and layouts, narrows clips and gathers back handlers. Layers are
 * reused from one Collect to the next, so usedLayers_ and order_ say which ones count. Raycast
 * answers from the last Collect and does not see later changes.
 */
#include "engine/ui/CanvasLayers.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh3D.h"

namespace engine {

// The components of one object that the walk cares about, found in one pass.
struct CanvasLayers::Parts {
    // Further graphics on the same object are ignored, neither drawn nor hit.
    static constexpr size_t kMaxGraphics = 4;
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    LayoutGroup* layout = nullptr;
    TextMesh3D* textMesh = nullptr;
    Component* backHandler = nullptr;
    RectMask* mask = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Graphic* graphics[kMaxGraphics] = {};
    size_t graphicCount = 0;

    explicit Parts(const Object& object) {
        object.ForEachComponent([this](Component& c) { Take(c); });
    }

    void Take(Component& c) {
        // The first matching branch takes the component, so one that is both a graphic and a back
        // handler counts as a graphic. Among several of one type the first found wins.
        if (auto* g = dynamic_cast<Graphic*>(&c)) {
            if (graphicCount < kMaxGraphics) graphics[graphicCount++] = g;
        } else if (auto* r = dynamic_cast<RectTransform*>(&c)) {
            if (!rect) rect = r;
        } else if (auto* cv = dynamic_cast<Canvas*>(&c)) {
            if (!canvas) canvas = cv;
        } else if (auto* l = dynamic_cast<LayoutGroup*>(&c)) {
            if (!layout) layout = l;
        } else if (auto* t = dynamic_cast<TextMesh3D*>(&c)) {
            if (!textMesh) textMesh = t;
        } else if (!backHandler && dynamic_cast<BackHandler*>(&c)) {
            backHandler = &c;
        } else if (auto* m = dynamic_cast<RectMask*>(&c)) {
            if (!mask) mask = m;
        } else if (auto* f = dynamic_cast<ContentSizeFitter*>(&c)) {
            if (!fitter) fitter = f;
        }
    }
};

namespace {

// Sibling indices from the root down, whose lexicographic order is the tree order; empty when the
// walk would not start at the object: a canvas (switched on or not) on or above it hides it or takes
// it in, and an object out of the tree is never reached. The object's own canvas counts when
// ownCanvasCounts.
std::vector<size_t> StartPosition(const Object& object, bool ownCanvasCounts) {
    std::vector<size_t> position;
    for (const Object* o = &object; o; o = o->parent()) {
        if (o->destroyed() || ((o != &object || ownCanvasCounts) && o->GetComponent<Canvas>())) return {};
        position.push_back(o->siblingIndex());
    }
    // Gathered from the object upwards, so it must be turned round: index 2 under a root of index
    // 1 becomes {1, 2}, which sorts after {1} and before {2}.
    std::reverse(position.begin(), position.end());
    return position;
}

bool SameScene(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    // Compares ownership, not addresses, so a new scene at an old one's address does not match.
    // The expired test also rejects the empty pointer held before the first refresh.
    return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void CanvasLayers::RefreshStarts(const Scene& scene) {
    const std::weak_ptr<const void> identity = scene.identity();
    // Sorting the starts is worth skipping while neither the scene, its lists nor its hierarchy
    // changed. Whether a start is switched on is left to Collect, which asks each time.
    if (SameScene(startsScene_, identity) && startsListVersion_ == scene.listVersion() &&
        startsHierarchyVersion_ == scene.hierarchyVersion()) {
        return;
    }
    struct Placed {
        std::vector<size_t> position;
        Start start;
    };
    std::vector<Placed> placed;
    // The walk takes the first canvas and the first label of an object.
    for (Component* c : scene.Listed<Canvas>()) {
        auto* canvas = static_cast<Canvas*>(c);
        const Object& object = canvas->gameObject();
        if (object.GetComponent<Canvas>() != canvas) continue;
        std::vector<size_t> position = StartPosition(object, false);
        if (!position.empty()) placed.push_back({std::move(position), {canvas, nullptr}});
    }
    for (Component* c : scene.Listed<TextMesh3D>()) {
        auto* label = static_cast<TextMesh3D*>(c);
        const Object& object = label->gameObject();
        if (object.GetComponent<TextMesh3D>() != label) continue;
        // A label on an object with a canvas is left out here, because the walk from the canvas
        // picks it up; listing it too would collect it twice.
        std::vector<size_t> position = StartPosition(object, true);
        if (!position.empty()) placed.push_back({std::move(position), {nullptr, label}});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.position < b.position; });
    starts_.clear();
    for (const Placed& p : placed) starts_.push_back(p.start);
    startsScene_ = identity;
    startsListVersion_ = scene.listVersion();
    startsHierarchyVersion_ = scene.hierarchyVersion();
}

void CanvasLayers::Collect(const Scene& scene) {
    usedLayers_ = 0;
    textMeshes_.clear();
    RefreshStarts(scene);
    for (const Start& start : starts_) {
        if (start.textMesh) {
            if (start.textMesh->isActiveAndEnabled()) textMeshes_.push_back(start.textMesh);
        } else if (start.canvas->isActiveAndEnabled()) {
            Object& object = start.canvas->gameObject();
            // The root starts without a clip and skips VisitInside, so its layer is made here
            // whether or not overrideSorting is set.
            VisitElement(object, Parts(object), ElementFrame::RootCanvas(), NewLayer(*start.canvas), std::nullopt);
        }
    }
    // Only the layers filled this time are ordered; layers_ may hold more from an earlier, larger
    // walk.
    order_.resize(usedLayers_);
    for (size_t i = 0; i < usedLayers_; ++i) order_[i] = i;
    // Stable: equal sorting orders keep hierarchy order.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](size_t a, size_t b) { return layers_[a].sortingOrder < layers_[b].sortingOrder; });
}

Graphic* CanvasLayers::Raycast(glm::vec2 canvasPoint) const {
    // Runs backwards because what is drawn last lies on top: highest layer first, and children
    // before their parent, which was added ahead of them.
    for (size_t i = order_.size(); i-- > 0;) {
        const std::vector<UiElement>& elements = layers_[order_[i]].elements;
        for (size_t j = elements.size(); j-- > 0;) {
            const UiElement& e = elements[j];
            if (!e.graphic->raycastTarget || !e.canvasRect.Contains(canvasPoint)) continue;
            // A point inside the element but outside its clip falls through to whatever lies
            // below.
            if (!e.clip || e.clip->Contains(canvasPoint)) return e.graphic;
        }
    }
    return nullptr;
}

void CanvasLayers::VisitInside(Object& object, const ElementFrame& parentFrame, size_t layer,
                               const std::optional<UiRect>& clip) {
    if (!object.activeInHierarchy()) return;
    const Parts parts(object);
    if (parts.canvas) {
        if (!parts.canvas->isActiveAndEnabled()) return;
        // Changes this call's own copy, so the subtree moves to the new layer while siblings stay
        // in the parent's.
        if (parts.canvas->overrideSorting) layer = NewLayer(*parts.canvas);
    }
    // Comes before the child frame is built, so that the frame can take in what the fit changed.
    if (parts.fitter && parts.fitter->isActiveAndEnabled()) parts.fitter->Fit(parentFrame.localRect.size());
    const glm::vec3 scale = object.transform().localScale();
    VisitElement(object, parts, ElementFrame::Child(parentFrame, parts.rect, {scale.x, scale.y}), layer, clip);
}

void CanvasLayers::VisitElement(Object& object, const Parts& parts, const ElementFrame& frame, size_t layer,
                                std::optional<UiRect> clip) {
    if (parts.textMesh && parts.textMesh->isActiveAndEnabled()) textMeshes_.push_back(parts.textMesh);
    const UiRect rect = frame.canvasRect();
    // The mask's own graphics are clipped too, since this precedes them. The clip is passed by
    // value, so it reaches the subtree but not the siblings.
    if (parts.mask && parts.mask->isActiveAndEnabled()) clip = RectMask::Narrow(clip, rect);
    // Culled by their rectangle: neither drawn nor hit. An element of some size culled takes its
    // subtree along, which keeps a long list to the rows in view; a holder of no size is looked into.
    const bool culled = clip && !rect.Overlaps(*clip);
    // The object's own label is already taken by now, but its back handler, its layout and any
    // canvas below it are skipped as well.
    if (culled && !rect.empty()) return;
    for (size_t i = 0; i < parts.graphicCount && !culled; ++i) {
        Graphic* g = parts.graphics[i];
        // Looked up by index each time, since a nested canvas may grow layers_ and move its
        // contents; a reference held across the walk would dangle.
        if (g->isActiveAndEnabled()) layers_[layer].elements.push_back({g, rect, frame.scale, clip});
    }
    if (parts.backHandler && parts.backHandler->isActiveAndEnabled()) {
        layers_[layer].backHandlers.push_back(parts.backHandler);
    }
    // Has to run before the loop below, which builds the children's frames.
    if (parts.layout && parts.layout->isActiveAndEnabled()) parts.layout->ApplyLayout(frame.localRect);
    for (size_t i = 0; i < object.childCount(); ++i) VisitInside(*object.child(i), frame, layer, clip);
}

size_t CanvasLayers::NewLayer(Canvas& canvas) {
    if (usedLayers_ == layers_.size()) layers_.emplace_back();
    Layer& l = layers_[usedLayers_];
    l.canvas = &canvas;
    l.sortingOrder = canvas.sortingOrder;
    // Clearing keeps the vectors' capacity, so a steady UI need not allocate again on each walk.
    l.elements.clear();
    l.backHandlers.clear();
    return usedLayers_++;
}

}  // namespace engine
