#pragma once
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/CopyMap.h"

namespace engine {

class Object;
class Scene;

// Copies a live object tree directly: the same shape, names, active flags and transforms; each
// component made fresh by its registered type with its declared fields copied member by member
// (references into the copied tree point at the copy, others stay), then the state code added to it
// (Component::CopyCodeStateFrom, e.g. click handlers). The copy wakes once it is complete.
// Components of unregistered types are left out with one log line per copy.
class TreeCopier {
public:
    explicit TreeCopier(Scene& scene, const ComponentRegistry& registry = ComponentRegistry::Instance())
        : scene_(scene), registry_(registry) {}

    // The copy, as the last child of parent (or the last root).
    Object* Copy(const Object& original, Object* parent);

private:
    struct CopiedComponent {
        const Component* original;
        Component* copy;
        const ComponentType* type;
    };

    Object* CopyObjects(const Object& original, Object* parent);
    void CopyComponents(const Object& original, Object& copy);

    Scene& scene_;
    const ComponentRegistry& registry_;
    CopyMap map_;
    std::vector<CopiedComponent> components_;
    std::vector<std::string> skipped_;
};

}  // namespace engine
