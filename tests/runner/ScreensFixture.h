#pragma once
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "ads/AdMediation.h"
#include "engine/json/Record.h"
#include "frame/CompletablePanel.h"
#include "frame/Project.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/FullScreenAd.h"
#include "sdk/EventJournal.h"

// Stands in for the hub panel inside the start screen: records its Show and Hide calls.
class StandInHub : public UIInterface {
public:
    ENGINE_COMPONENT(StandInHub)
    static constexpr auto Fields() { return UIInterface::Fields(); }

    std::vector<std::string> calls;
    void Show() override {
        calls.push_back("Show");
        UIInterface::Show();
    }
    void Hide() override {
        calls.push_back("Hide");
        UIInterface::Hide();
    }
};

// Stands in for the level result screen: found by its type name, it runs OnComplete once it has closed.
class StandInResult : public CompletablePanel {
public:
    ENGINE_COMPONENT(NFT_Result)

    void Close() override {
        std::function<void()> done = std::move(OnComplete);
        scene().DestroyImmediate(&gameObject());
        if (done) done();
    }
};

// The runner's test content with the ads started as the startup starts them.
struct ScreensFixture : RunnerFixture {
    void SetUp() override {
        RunnerFixture::SetUp();
        static bool registered = false;
        if (!registered) {
            engine::ComponentRegistry::Instance().Register<StandInHub>();
            registered = true;
        }
        EventJournal::Shared().Clear();
    }

    // The SDK started and a rewarded ad ready.
    void StartAds() {
        AdMediation::Instance();
        Seconds(AdMediationSdk::kInitSeconds + AdMediationSdk::kLoadSeconds + 0.1);
    }
    void Save(int startMoney, int money, int level) {
        User::Instance()->Data() = GameData{startMoney, money, level};
        User::Instance()->save();
    }
    // The progress as flushed to storage.
    static GameData Flushed() {
        GameData data;
        const auto text = engine::Current<engine::Storage>()->store().GetFlushed(User::SaveKey());
        if (text) {
            EXPECT_TRUE(engine::json::ReadLenient(*text, data));
        }
        return data;
    }
    static size_t Count(const std::string& line) {
        size_t n = 0;
        for (const auto& event : EventJournal::Shared().Events()) n += event.line == line ? 1 : 0;
        return n;
    }
    bool Loading() { return Find("UIRoot/LoadingUI") != nullptr; }
    // A result screen that stays until the test closes it.
    StandInResult* OpenResultStandIn() {
        engine::Object* panel = engine.scene().CreateObject("NFT_Result", &root().gameObject());
        panel->SetActive(false);
        return panel->AddComponent<StandInResult>();
    }
};

inline bool operator==(const GameData& a, const GameData& b) {
    return a.startMoney == b.startMoney && a.money == b.money && a.level == b.level;
}
inline std::ostream& operator<<(std::ostream& out, const GameData& d) {
    return out << "{startMoney " << d.startMoney << ", money " << d.money << ", level " << d.level << "}";
}
