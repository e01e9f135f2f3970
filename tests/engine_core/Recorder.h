/*
 * Gives tests a component that turns its lifecycle callbacks into text, so the order of calls
 * across several components can be compared with one expected list.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace enginetest {

// Writes "Name:Callback" for every lifecycle callback into a shared journal.
class Recorder : public engine::Component {
public:
    ENGINE_COMPONENT(Recorder)
    Recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

protected:
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* what) { journal_.push_back(tag_ + ":" + what); }
    // Held by reference: the vector must outlive the component, which still writes to it when it
    // is disabled or destroyed.
    std::vector<std::string>& journal_;
    std::string tag_;
};

}  // namespace enginetest
