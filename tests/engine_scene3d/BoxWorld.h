/*
 * Builds small physics scenes out of boxes and records which contacts start in them. A test adds
 * boxes with a name, a position and options, then runs frames; each box carries a log component
 * that appends to the one journal of its world. The journal therefore shows the order of contacts
 * across all objects, and the test compares it with an expected list.
 */
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/Rigidbody.h"

namespace scene3dtest {

// Moves its object by a constant velocity every frame.
class Mover : public engine::Component {
public:
    ENGINE_COMPONENT(Mover)
    explicit Mover(glm::vec3 v) : velocity(v) {}
    glm::vec3 velocity;

protected:
    // Scaling by the frame time makes the velocity units per second: 6 moves the object 0.1 in a
    // frame of 1/60 s.
    void Update() override { transform().Translate(velocity * engine::Time::deltaTime()); }
};

enum class OnContact { Record, DestroyOther, DestroySelf };

// Writes "Receiver:Other" for each contact start; optionally destroys at once.
class ContactLog : public engine::Component {
public:
    ENGINE_COMPONENT(ContactLog)
    ContactLog(std::vector<std::string>& journal, OnContact action) : journal_(journal), action_(action) {}

protected:
    void OnTriggerEnter(engine::Component& other) override {
        // Written before either destruction, since the entry needs the names of both objects.
        journal_.push_back(gameObject().name() + ":" + other.gameObject().name());
        if (action_ == OnContact::DestroyOther) scene().DestroyImmediate(&other.gameObject());
        if (action_ == OnContact::DestroySelf) scene().DestroyImmediate(&gameObject());
    }

private:
    std::vector<std::string>& journal_;
    OnContact action_;
};

// The defaults give a still unit trigger without a body, so a test names only what differs.
struct BoxOptions {
    glm::vec3 size{1.0f};
    glm::vec3 euler{0.0f};
    bool trigger = true;
    bool body = false;
    glm::vec3 velocity{0.0f};
    engine::Object* parent = nullptr;
    OnContact action = OnContact::Record;
};

// An engine with the 3D systems and a journal of contact starts.
struct BoxWorld {
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Engine engine;
    std::vector<std::string> journal;

    BoxWorld() { engine::InstallScene3d(engine); }

    engine::Object* Box(const std::string& name, glm::vec3 position, const BoxOptions& o = {}) {
        engine::Object* obj = engine.scene().CreateObject(name, o.parent);
        // Position and angles are local, so with a parent they are relative to it.
        obj->transform().SetLocalPosition(position);
        obj->transform().SetLocalEulerAngles(o.euler);
        if (o.body) obj->AddComponent<engine::Rigidbody>();
        auto* collider = obj->AddComponent<engine::BoxCollider>();
        collider->size = o.size;
        collider->isTrigger = o.trigger;
        // A box with zero velocity gets no Mover, so a test that wants to change the velocity
        // later must start with a non-zero one.
        if (o.velocity != glm::vec3(0.0f)) obj->AddComponent<Mover>(o.velocity);
        obj->AddComponent<ContactLog>(journal, o.action);
        return obj;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
};

}  // namespace scene3dtest
