#include "platform/headless/HeadlessBackend.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int framesPerSecond, glm::ivec2 screenSize)
    : framesPerSecond_(std::max(1, framesPerSecond)), screenSize_(screenSize) {}

bool HeadlessBackend::Attach(Engine& engine) {
    if (ownedPlatform_) engine.AddSystemAs<Platform>(std::move(ownedPlatform_));
    Input* input = engine.GetSystem<Input>();
    if (input == nullptr) input = &engine.AddSystem<Input>();
    input->SetScreenSize(screenSize_);
    return true;
}

bool HeadlessBackend::PumpEvents(Engine&) {
    // Scripts and tests push pointer events straight into Input; there is no window to close.
    return true;
}

HeadlessPlatform& HeadlessBackend::platform() { return *platform_; }

bool HeadlessBackend::WriteScreenshot(Engine& engine, const std::filesystem::path& file) {
    if (!renderer_) {
        Log::Error("screenshot " + file.string() + ": no renderer in this headless run");
        return false;
    }
    // Made at the first screenshot, so runs that take none never open a GL context.
    if (rendererState_ == RendererState::Idle) {
        rendererState_ = renderer_->Attach(engine) ? RendererState::Attached : RendererState::Failed;
    }
    if (rendererState_ == RendererState::Failed) {
        Log::Error("screenshot " + file.string() + ": the offscreen renderer could not start");
        return false;
    }
    return renderer_->WriteScreenshot(engine, file);
}

}  // namespace engine
