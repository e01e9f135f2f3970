#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/FrameSystem.h"
#include "engine/scene3d/OrientedBox.h"

namespace engine {

class BoxCollider;
class Object;
class Rigidbody;
class Scene;

// Finds trigger contacts at every fixed step: pairs of live box colliders whose world boxes overlap
// (sweep and prune over world bounds, then the separating-axis test). Each new pair is sent once to
// both objects (Object::SendTriggerEnter); a pair that stops overlapping can start again later.
// Colliders register themselves while live; a system added after them finds them in the scene.
class PhysicsSystem : public FrameSystem {
public:
    explicit PhysicsSystem(Scene& scene);
    ~PhysicsSystem() override;

    void OnFixedStep(Engine&) override { Step(); }
    // One contact pass; public so tests and tools can run it outside the frame loop.
    void Step();

    size_t colliderCount() const { return entries_.size() - deadEntries_; }
    // Pairs overlapping at the last step.
    size_t contactCount() const { return touching_.size(); }

private:
    friend class BoxCollider;
    friend class Rigidbody;

    struct Entry {
        BoxCollider* collider = nullptr;  // null once the collider left
        uint32_t id = 0;
        // The box below is worked out again only when the collider's transforms, centre or size changed
        // (or the bodies did) after the scene clock read `refreshedAt`.
        bool known = false;
        uint64_t refreshedAt = 0;
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
        bool trigger = false;
        bool axisAligned = false;
        const Object* body = nullptr;
        OrientedBox box;
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    struct Pair {
        uint64_t key;
        BoxCollider* first;  // the one registered first
        BoxCollider* second;
    };

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    void DropDeadEntries();
    void RefreshEntries(bool bodiesChanged);
    void SortEntries();
    void FindPairs();
    void SendNewContacts();
    const Object* BodyOf(const Object& object) const;

    Scene& scene_;
    std::vector<Entry> entries_;
    size_t deadEntries_ = 0;
    size_t addedSinceSort_ = 0;
    uint32_t nextId_ = 1;
    int axis_ = 2;
    std::vector<Rigidbody*> bodies_;
    std::vector<const Object*> bodyObjects_;  // sorted, rebuilt when bodies change
    bool bodiesChanged_ = false;
    std::vector<Pair> found_;
    std::vector<uint64_t> touching_;  // sorted keys of the pairs overlapping at the last step
    std::vector<uint64_t> previous_;
};

}  // namespace engine
