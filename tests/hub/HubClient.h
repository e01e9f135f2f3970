#pragma once
// One run of the game client for the hub's panels: ClientEngine (content, HTTP, storage, settings)
// with the headless platform (a device clock a test can set, a browser that records links), the
// screen root, and the UI, motion, frame and hub components.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ComponentRegistry.h"
#include "engine/tween/RegisterTweenComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/UIRoot.h"
#include "hub/RegisterHubComponents.h"
#include "platform/headless/HeadlessPlatform.h"
#include "server/ClientEngine.h"

// The machine's clock until a test sets one.
class SettableClockDevice : public engine::HeadlessDevice {
public:
    int64_t WallClockMillis() override { return fixed ? *fixed : HeadlessDevice::WallClockMillis(); }
    std::optional<int64_t> fixed;
};

class SettableClockPlatform : public engine::HeadlessPlatform {
public:
    SettableClockDevice& device() override { return device_; }

private:
    SettableClockDevice device_;
};

class HubClient {
public:
    HubClient(const engine::Settings& settings, const std::filesystem::path& dataDir) : client_(settings, dataDir) {
        static const bool registered = [] {
            engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
            engine::RegisterUiComponents(registry);
            engine::RegisterTweenComponents(registry);
            RegisterFrameComponents(registry);
            RegisterHubComponents(registry);
            return true;
        }();
        (void)registered;
        platform_ = &client_.engine().AddSystemAs<engine::Platform>(std::make_unique<SettableClockPlatform>());
        client_.engine().scene().CreateObject("UIRoot")->AddComponent<UIRoot>();
    }

    engine::Engine& engine() { return client_.engine(); }
    UIRoot& root() { return *UIRoot::Instance(); }
    SettableClockDevice& device() { return platform_->device(); }
    const std::vector<std::string>& openedUrls() { return platform_->browser().openedUrls(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) client_.Frame();
    }
    bool RunUntil(const std::function<bool()>& done) { return client_.RunUntil(done); }
    // Frames until no request has been in flight for a few frames: chains of requests have ended and
    // their callbacks have run.
    bool Settle() {
        int quiet = 0;
        return client_.RunUntil([&] {
            quiet = client_.Busy() ? 0 : quiet + 1;
            return quiet >= 3;
        });
    }

    // How many requests so far have a line containing `fragment` ("POST tasks:do").
    size_t Requests(std::string_view fragment) {
        size_t count = 0;
        for (const std::string& line : client_.http().RequestLines()) count += line.find(fragment) != std::string::npos;
        return count;
    }

    // The first open panel of type T.
    template <class T>
    T* Panel() {
        return root().FindUI<T>();
    }

private:
    ClientEngine client_;
    SettableClockPlatform* platform_ = nullptr;
};
