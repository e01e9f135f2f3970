#pragma once
// The wallet screens on the shipped content, with a devserver of their own where a test asks for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/RegisterTweenComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "frame/OnboardingPanel.h"
#include "frame/TipsPanel.h"
#include "frame/RegisterFrameComponents.h"
#include "sdk/EventJournal.h"
#include "server/ClientEngine.h"
#include "server/DevServer.h"
#include "server/NFTServer.h"
#include "support/TempFolder.h"
#include "wallet/RegisterWalletComponents.h"
#include "wallet/WalletClient.h"

// Stands in for the hub's welcome gift, which the wallet screens open by its type name only.
class NFT_Gift : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Gift)
    static constexpr auto Fields() { return UIInterface::Fields(); }
};

// Stands in for the hub's tip box, which the account screens reach by its type name only.
class NFT_QuestionMarkTips : public TipsPanel {
public:
    ENGINE_COMPONENT(NFT_QuestionMarkTips)
    static constexpr auto Fields() { return UIInterface::Fields(); }
    void Fill(const std::string& t, const std::string& c, bool b) override {
        titel = t;
        context = c;
        isBtn = b;
        said.push_back(c);
    }
    void FillTip(int32_t id, bool b) override { Fill("", "tip " + std::to_string(id), b); }
    std::string titel, context;
    bool isBtn = false;
    // Every text the box was given, in order.
    std::vector<std::string> said;
};

// How often the onboarding chain ended, and with what.
struct Completions {
    std::vector<bool> calls;
    std::function<void(bool)> callback() {
        return [this](bool loggedIn) { calls.push_back(loggedIn); };
    }
};

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
            engine::RegisterUiComponents(registry);
            engine::RegisterTweenComponents(registry);
            RegisterFrameComponents(registry);
            RegisterWalletComponents(registry);
            registry.Register<NFT_Gift>();
            registry.Register<NFT_QuestionMarkTips>();
            registered = true;
        }
        LinkShippedContent();
        EventJournal::Shared().Clear();
        engine::Log::ClearMemory();
    }

    // A client with no server (the panels that need none).
    void StartOffline() {
        client_ = std::make_unique<WalletClient>(engine::Settings{}, content_.path(), dataDir_.path());
    }

    // A devserver of this test's own and a client that plays against it.
    void StartWithServer() {
        server_ = std::make_unique<DevServer>(serverDir_.path());
        ASSERT_TRUE(server_->Start()) << "devserver did not start";
        Restart();
    }
    // A new run of the client over `dataDir` (the same player unless another folder is given).
    void Restart(const std::filesystem::path& dataDir = {}) {
        client_.reset();
        client_ = std::make_unique<WalletClient>(server_->settings(), content_.path(),
                                                 dataDir.empty() ? dataDir_.path() : dataDir);
    }

    // A fresh copy of panel P under the screen root, shown with `complete` as its completion when it
    // is an onboarding panel.
    template <class P>
    P* Open(Completions* completions = nullptr) {
        std::string path = "UI/";
        path += P::StaticTypeName();
        P* panel = client_->root().LoadUI<P>(path);
        if (!panel) return nullptr;
        if constexpr (std::is_base_of_v<OnboardingPanel, P>) {
            if (completions) panel->Complete = completions->callback();
        }
        panel->Show();
        return panel;
    }
    template <class P>
    P* Find() {
        return client_->root().FindUI<P>();
    }

    size_t Requests(std::string_view line) {
        const auto& lines = client_->http().RequestLines();
        return static_cast<size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; }));
    }
    size_t Events(std::string_view line) {
        const auto& events = EventJournal::Shared().Events();
        return static_cast<size_t>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.line == line; }));
    }
    static std::vector<std::string> ErrorLines() {
        std::vector<std::string> out;
        for (const auto& line : engine::Log::Lines()) {
            if (line.level >= engine::LogLevel::Warning) out.push_back(line.text);
        }
        return out;
    }
    // The registered wallet's record as the client holds it.
    static const WalletRegisterResultData* Wallet() {
        const auto& record = NFTServer::Instance()->WalletData();
        return record && record->data ? &*record->data : nullptr;
    }

    TempFolder content_;
    TempFolder dataDir_;
    TempFolder serverDir_;
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<WalletClient> client_;

private:
    // The shipped content, linked entry by entry, with the gift and tip box stand-ins among the panels.
    void LinkShippedContent() {
        namespace fs = std::filesystem;
        const fs::path shipped = SourceDir() / "content";
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "UI") fs::create_symlink(entry.path(), content_ / entry.path().filename());
        }
        fs::create_directories(content_ / "UI");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "UI")) {
            const fs::path name = entry.path().filename();
            if (name == "NFT_Gift.prefab" || name == "NFT_QuestionMarkTips.prefab") continue;
            fs::create_symlink(entry.path(), content_ / "UI" / entry.path().filename());
        }
        content_.Write("UI/NFT_Gift.prefab",
                       R"({"name": "NFT_Gift", "active": false, "components": [{"type": "NFT_Gift"}]})");
        content_.Write("UI/NFT_QuestionMarkTips.prefab",
                       R"({"name": "NFT_QuestionMarkTips", "components": [{"type": "NFT_QuestionMarkTips"}]})");
    }
};
