#pragma once
// A logged-in player against a devserver of its own, with the hub's screens from the game's content.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/RegisterTweenComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/UIRoot.h"
#include "hub/RegisterHubComponents.h"
#include "platform/headless/HeadlessPlatform.h"
#include "server/DevServerTest.h"

class HubServerTest : public DevServerTest {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
            engine::RegisterUiComponents(registry);
            engine::RegisterTweenComponents(registry);
            RegisterFrameComponents(registry);
            RegisterHubComponents(registry);
            registered = true;
        }
        DevServerTest::SetUp();
        engine::Engine& e = client_->engine();
        e.AddSystem<engine::UiSystem>();
        platform_ = &e.AddSystemAs<engine::Platform>(std::make_unique<engine::HeadlessPlatform>());
        e.scene().CreateObject("UIRoot")->AddComponent<UIRoot>();
    }

    // Registers a new player and logs in with its phrase, as the startup does; false when it failed.
    bool LogIn() {
        const auto registered = Register();
        if (!registered || !registered->success || !registered->data || !registered->data->words) return false;
        const auto login = Login(*registered->data->words);
        return login && login->success;
    }

    // The newest player's hippos as devserver lists them.
    std::vector<nlohmann::json> ServerHippos() {
        std::vector<nlohmann::json> hippos;
        const std::optional<std::string> out = server_->Ctl("hippo", "list");
        if (!out) return hippos;
        size_t start = 0;
        while (start < out->size()) {
            const size_t end = out->find('\n', start);
            const std::string line = out->substr(start, end - start);
            if (!line.empty()) hippos.push_back(nlohmann::json::parse(line));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return hippos;
    }
    std::string StarterId() {
        const std::vector<nlohmann::json> hippos = ServerHippos();
        return hippos.empty() ? std::string() : std::to_string(hippos.front()["id"].get<int64_t>());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) client_->Frame();
    }
    // Frames until no request has been in flight for a few frames: replies that start the next request
    // (profile after resources, hippos after the hippo in use) are all answered.
    bool Settle() {
        int quiet = 0;
        return client_->RunUntil([&] {
            quiet = client_->Busy() ? 0 : quiet + 1;
            return quiet > 3;
        });
    }

    engine::Object* Find(const std::string& path) { return client_->engine().scene().Find(path); }
    std::string TextAt(const std::string& path) {
        engine::Object* object = Find(path);
        engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    bool ActiveAt(const std::string& path) {
        engine::Object* object = Find(path);
        return object && object->activeInHierarchy();
    }

    engine::HeadlessPlatform* platform_ = nullptr;
};
