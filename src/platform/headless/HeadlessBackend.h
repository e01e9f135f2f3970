#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "engine/app/Backend.h"
#include "engine/app/OffscreenRenderer.h"
#include "platform/headless/HeadlessPlatform.h"

namespace engine {

// Runs frames of a fixed length with no window: input comes from tests and scripts, the services
// are in memory. Screenshots need an offscreen renderer (SetRenderer), attached at the first one.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(int framesPerSecond = 60, glm::ivec2 screenSize = {1080, 1920});

    void SetRenderer(std::unique_ptr<OffscreenRenderer> renderer) { renderer_ = std::move(renderer); }

    [[nodiscard]] bool Attach(Engine& engine) override;
    [[nodiscard]] bool PumpEvents(Engine& engine) override;
    double NextFrameSeconds() override { return 1.0 / framesPerSecond_; }
    void Present(Engine&) override {}
    HeadlessPlatform& platform() override;
    [[nodiscard]] bool WriteScreenshot(Engine& engine, const std::filesystem::path& file) override;
    DeviceControls* deviceControls() override { return &platform().device(); }

    int framesPerSecond() const { return framesPerSecond_; }
    glm::ivec2 screenSize() const { return screenSize_; }

private:
    int framesPerSecond_;
    glm::ivec2 screenSize_;
    // Owned by the engine once attached; made here so services are usable before that.
    std::unique_ptr<HeadlessPlatform> ownedPlatform_ = std::make_unique<HeadlessPlatform>();
    HeadlessPlatform* platform_ = ownedPlatform_.get();
    std::unique_ptr<OffscreenRenderer> renderer_;
    enum class RendererState { Idle, Attached, Failed };
    RendererState rendererState_ = RendererState::Idle;
};

}  // namespace engine
