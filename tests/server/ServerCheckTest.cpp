/*
 * Runs the start-up server check frame by frame against a local recording server and checks where
 * each outcome leads. NFTServer::Check puts up the opening screen at once, asks for the server
 * status and, when that allows it and a wallet record is stored, logs in. The answer is then held
 * back until the opening screen has closed, which here happens only when a test calls Finish. From
 * there the path splits into a stop notice, an update notice, onboarding or the caller's callback.
 * The first test covers the verdict alone, without an engine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/app/HttpSystem.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/services/Storage.h"
#include "engine/ui/RegisterUiComponents.h"
#include "frame/CompletablePanel.h"
#include "frame/OnboardingPanel.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/UIRoot.h"
#include "server/NFTServer.h"
#include "server/RecordingServer.h"
#include "server/ServerCheck.h"
#include "server/ServerHooks.h"
#include "server/ServerSettings.h"
#include "support/TempFolder.h"

namespace {

using testing_support::RecordedRequest;
using Verdict = ServerCheck::Verdict;

// Stand-ins for the hub's and the wallet screens' panels, which the server layer reaches by type name.
// The opening screen closes only when the test says, so a test sees what waits for its close.
class NFT_OpenScreen : public CompletablePanel {
public:
    ENGINE_COMPONENT(NFT_OpenScreen)
    int closeCalls = 0;
    // Only counts the request and leaves the panel open, so a test can look at the state between
    // the request to close and the actual close.
    void Close() override { ++closeCalls; }
    // OnComplete is moved into a local first, because DestroyImmediate ends this panel and its
    // members with it. Nothing after that line may touch the object. The callback runs last, so
    // whatever it opens finds the opening screen already gone.
    void Finish() {
        std::function<void()> complete = std::move(OnComplete);
        scene().DestroyImmediate(&gameObject());
        if (complete) complete();
    }
};
class NFT_ForceStop : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_ForceStop)
};
class NFT_ForceUpdate : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_ForceUpdate)
};
class NFT_WalletCreate : public OnboardingPanel {
public:
    ENGINE_COMPONENT(NFT_WalletCreate)
};

// Goes into NFT_Config.json as the client's version, and the replies are set relative to it: a
// minimum of 5 lets the client play, a minimum of 6 asks for an update.
constexpr int kVersion = 5;
constexpr const char* kWords = "apple banana cherry delta echo fox golf hotel india juliet kilo lima";

// Builds a successful status reply. The status text is inserted without escaping, so it must not
// contain quotes or backslashes. The version member stays at 9, above kVersion, while the cases
// with minimum 5 still expect Go: only the minimum decides.
std::string Status(const std::string& status, int minVersion) {
    return R"({"code":"200","data":{"status":")" + status + R"(","version":9,"forceUpdateMinVersion":)" +
           std::to_string(minVersion) + R"(},"msg":"success","success":true})";
}
// The token here is "old" while the login reply carries "new", so a test can tell a fresh login
// from data merely read back from the store.
std::string WalletRecordText() {
    return std::string(R"({"code":"200","data":{"walletAddress":"0xabc","token":"old","words":")") + kWords +
           R"("},"msg":"success","success":true})";
}

// Holds one engine with its server, store and content for each test. The helpers share opening and
// results: CheckUntilClose fills the first, and the check's callback appends to the second.
class ServerCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
        engine::RegisterUiComponents(registry);
        RegisterFrameComponents(registry);
        registry.Register<NFT_OpenScreen>();
        registry.Register<NFT_ForceStop>();
        registry.Register<NFT_ForceUpdate>();
        registry.Register<NFT_WalletCreate>();
        content.Write("NFT_Config.json", R"({"Version":)" + std::to_string(kVersion) + "}");
        // Each panel gets a prefab with a single component of its own name, such as
        // {"name":"NFT_ForceStop","components":[{"type":"NFT_ForceStop"}]}. The type string has to
        // match a class registered above.
        for (const char* panel : {"NFT_OpenScreen", "NFT_ForceStop", "NFT_ForceUpdate", "NFT_WalletCreate"}) {
            content.Write(std::string("UI/") + panel + ".prefab",
                          std::string(R"({"name":")") + panel + R"(","components":[{"type":")" + panel + R"("}]})");
        }
        engine::Resources::Install(engine, content.path());
        engine::HttpClientSettings http;
        // The recording server uses its own certificate, so the client is given it as an
        // additional authority; otherwise the TLS connection would be refused.
        http.extraCaFile = server.certificate().string();
        http.recordBase = server.base();
        http_ = &engine.AddSystem<engine::HttpSystem>(std::move(http));
        engine.AddSystem<engine::Storage>(engine::KeyValueStore::Open(data / "store.sqlite"),
                                          std::make_unique<engine::SecureKeyStore>(data / "secure.key"));
        engine::Settings settings;
        settings.test = true;
        settings.testBaseUrl = server.base();
        ServerSettings::Install(engine, settings);
        engine.scene().CreateObject("UIRoot")->AddComponent<UIRoot>();
        // These defaults describe the good path: a running server whose minimum equals the
        // client's version, and a login that succeeds. A test wanting something else replaces the
        // reply before it starts the check.
        server.SetReply("server:status", {200, Status("running", kVersion)});
        server.SetReply(
            "wallet:login",
            {200, R"({"code":"200","data":{"token":"new","walletAddress":"0xabc"},"msg":"success","success":true})"});
        // Done last, so that lines logged by an earlier test or by this set-up cannot satisfy a
        // Log::Contains expectation.
        engine::Log::ClearMemory();
    }

    engine::KeyValueStore& Store() { return engine.GetSystem<engine::Storage>()->store(); }
    // Flushes as well as sets, because the tests later compare with what GetFlushed returns. A
    // failed ASSERT here leaves only this helper, not the calling test.
    void StoreWallet(const std::string& text) {
        Store().Set(NFTServer::kWalletDataKey, text);
        ASSERT_TRUE(Store().Flush());
    }
    // Protects the text with the engine's own key store, so the check reads it back with the same
    // key. StoreWallet alone leaves the same text in clear.
    void StoreProtectedWallet() {
        StoreWallet(*engine.GetSystem<engine::Storage>()->keys()->Protect(WalletRecordText()));
    }

    // Starts the check and runs until the status (and a login) have been answered and the opening
    // screen has been asked to close.
    void CheckUntilClose() {
        NFTServer::Instance()->Check([this](bool loggedIn) { results.push_back(loggedIn); });
        // Looked up without running a frame in between: the opening screen has to exist as soon as
        // Check returns.
        opening = UIRoot::Instance()->FindUI<NFT_OpenScreen>();
        ASSERT_NE(opening, nullptr);
        EXPECT_TRUE(opening->gameObject().activeSelf()) << "shown";
        ASSERT_TRUE(RunUntil([this] { return opening->closeCalls > 0; }));
        // Three more frames give a second Close call, or a callback that comes too early, the
        // chance to show up.
        Frames(3);
        EXPECT_EQ(opening->closeCalls, 1);
        EXPECT_TRUE(results.empty()) << "nothing goes on before the opening screen has closed";
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60.0);
    }
    // Runs frames until the condition holds or ten seconds have passed, and returns false in the
    // latter case. The condition is tested first, so one that already holds costs no frame. While
    // a request is in flight it waits up to 20 ms for it before the next frame, which keeps the
    // loop from spinning through thousands of frames.
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (http_->client().InFlight() > 0) (void)http_->client().WaitAll(std::chrono::milliseconds(20));
            engine.RunFrame(1.0 / 60.0);
        }
        return true;
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const RecordedRequest& request : server.Requests()) paths.push_back(request.path);
        return paths;
    }
    template <class Panel>
    Panel* Open() const {
        return UIRoot::Instance()->FindUI<Panel>();
    }

    // The server and both folders are declared before the engine and therefore destroyed after it,
    // so the store's files and the server outlast the systems that use them.
    RecordingServer server;
    TempFolder content;
    TempFolder data;
    engine::Engine engine;
    engine::HttpSystem* http_ = nullptr;
    // Points to a destroyed panel once Finish has run; use it only before that.
    NFT_OpenScreen* opening = nullptr;
    // A list and not a flag, so that comparing it with one element also proves the callback came
    // exactly once.
    std::vector<bool> results;
};

TEST(ServerCheckVerdict, StopIsExactAndTheVersionRuleLetsTheMinimumItselfPlay) {
    struct Case {
        const char* name;
        std::optional<std::string> reply;
        Verdict verdict;
    };
    // The status must equal "stop" exactly, and it is judged before the version. A refused, empty
    // or absent reply gives Go, even when the refused one says "stop", so a failing status service
    // does not lock players out.
    const Case cases[] = {
        {"running, minimum equals the version", Status("running", kVersion), Verdict::Go},
        {"running, minimum one above the version", Status("running", kVersion + 1), Verdict::Update},
        {"stop", Status("stop", 0), Verdict::Stop},
        {"stop wins over an old version", Status("stop", kVersion + 1), Verdict::Stop},
        {"Stop in another letter case", Status("Stop", 0), Verdict::Go},
        {"STOP", Status("STOP", 0), Verdict::Go},
        {"refused", R"({"code":"SD500","data":{"status":"stop"},"msg":"x","success":false})", Verdict::Go},
        {"no data", R"({"code":"200","data":null,"msg":"","success":true})", Verdict::Go},
        {"no reply", std::nullopt, Verdict::Go},
    };
    for (const Case& c : cases) {
        std::optional<ServerStatusResult> reply;
        if (c.reply) reply = engine::json::ReadStrict<ServerStatusResult>(*c.reply);
        EXPECT_EQ(ServerCheck::Judge(reply, kVersion), c.verdict) << c.name;
    }
}

TEST_F(ServerCheckTest, AStoppedServerShowsTheStopNoticeAfterTheOpeningScreenWithoutALogin) {
    // A usable record is stored on purpose: the missing login request then follows from the stop
    // and not from a lack of anything to log in with.
    StoreProtectedWallet();
    server.SetReply("server:status", {200, Status("stop", 0)});
    CheckUntilClose();
    EXPECT_EQ(Open<NFT_ForceStop>(), nullptr);
    opening->Finish();
    ASSERT_NE(Open<NFT_ForceStop>(), nullptr);
    EXPECT_TRUE(Open<NFT_ForceStop>()->gameObject().activeSelf());
    EXPECT_EQ(results, std::vector<bool>{false});
    // A login sent late, after the callback, would appear within these frames.
    Frames(5);
    EXPECT_EQ(Paths(), std::vector<std::string>{"server:status"}) << "no login request";
}

TEST_F(ServerCheckTest, AVersionBelowTheMinimumShowsTheUpdateNotice) {
    StoreProtectedWallet();
    // The minimum is 6 against version 5, so the server runs but the client is too old. As with a
    // stop, the stored wallet is not used.
    server.SetReply("server:status", {200, Status("running", kVersion + 1)});
    CheckUntilClose();
    opening->Finish();
    ASSERT_NE(Open<NFT_ForceUpdate>(), nullptr);
    EXPECT_EQ(Open<NFT_ForceStop>(), nullptr);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Paths(), std::vector<std::string>{"server:status"});
}

TEST_F(ServerCheckTest, AReturningPlayerLogsInWithTheStoredPhraseThenTheSignInIsOffered) {
    StoreProtectedWallet();
    std::vector<std::string> order;
    // The hook and the callback write to the same list, which shows their order: first the result,
    // then the sign-in. The hook never calls the function it receives, so the result cannot depend
    // on how the sign-in ends.
    ServerHooks::Current()->trySignIn = [&order](std::function<void(bool)>) { order.emplace_back("sign-in"); };
    NFTServer::Instance()->Check([&order](bool loggedIn) { order.emplace_back(loggedIn ? "true" : "false"); });
    opening = Open<NFT_OpenScreen>();
    ASSERT_TRUE(RunUntil([this] { return opening->closeCalls > 0; }));
    EXPECT_TRUE(order.empty());
    opening->Finish();
    EXPECT_EQ(order, (std::vector<std::string>{"true", "sign-in"}));
    ASSERT_EQ(Paths(), (std::vector<std::string>{"server:status", "wallet:login"}));
    // Indexing is allowed because the ASSERT above has established that there are exactly two
    // requests, the login being the second.
    EXPECT_EQ(server.Requests()[1].params.find("mnemonic")->second, kWords);
    ASSERT_TRUE(NFTServer::Instance()->LoginData());
    EXPECT_EQ(NFTServer::Instance()->LoginData()->token, "new");
    EXPECT_TRUE(engine::Log::Contains("钱包登录成功"));
}

TEST_F(ServerCheckTest, AClearTextRecordOfAnEarlierBuildLogsInAndIsStoredProtected) {
    StoreWallet(WalletRecordText());
    CheckUntilClose();
    opening->Finish();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(server.Requests().back().params.find("mnemonic")->second, kWords);
    // Reads the flushed value, so the rewrite must have reached the store's file and not just its
    // memory. The search for the phrase below checks the content itself, beyond the mark that
    // IsProtected looks for.
    const std::optional<std::string> stored = Store().GetFlushed(NFTServer::kWalletDataKey);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(engine::SecureKeyStore::IsProtected(*stored));
    EXPECT_EQ(stored->find(kWords), std::string::npos);
}

TEST_F(ServerCheckTest, WithoutANetworkBothRequestsFailTheCallbackGetsFalseAndTheRecordStays) {
    StoreProtectedWallet();
    const std::string before = *Store().GetFlushed(NFTServer::kWalletDataKey);
    // With no status reply the verdict is Go, so the login is still attempted and fails too; the
    // log line below shows that it was. The stored value must come through unchanged.
    http_->client().SetOnline(false);
    CheckUntilClose();
    opening->Finish();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(engine::Log::Contains("钱包登录失败"));
    EXPECT_EQ(Store().GetFlushed(NFTServer::kWalletDataKey), before);
    EXPECT_TRUE(NFTServer::Instance()->WalletData()) << "tried again at the next start";
}

TEST_F(ServerCheckTest, ANewPlayerIsHandedToAFreshOnboardingScreenThatCompletesTheCheck) {
    UIRoot::Instance()->LoadUI<NFT_WalletCreate>("UI/NFT_WalletCreate")->Hide();  // an old one, not reused
    CheckUntilClose();
    EXPECT_TRUE(engine::Log::Contains("新用户开始注册钱包"));
    opening->Finish();
    EXPECT_TRUE(results.empty()) << "onboarding decides";
    std::vector<NFT_WalletCreate*> panels;
    // The second argument includes inactive objects, which is needed to find the hidden older
    // panel. The new one was added later and so comes second.
    UIRoot::Instance()->gameObject().GetComponentsInChildren(panels, true);
    ASSERT_EQ(panels.size(), 2u);
    NFT_WalletCreate* fresh = panels[1];
    EXPECT_TRUE(fresh->gameObject().activeSelf());
    ASSERT_TRUE(fresh->Complete);
    // Completing the onboarding panel is what finally answers the check, and its value is passed
    // on to the callback.
    fresh->Complete(true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Paths(), std::vector<std::string>{"server:status"});
}

TEST_F(ServerCheckTest, AfterClearTheNextCheckLeadsToOnboarding) {
    StoreProtectedWallet();
    // Clear drops the stored wallet, so the check treats the player as new: one onboarding panel
    // opens and no login goes out.
    NFTServer::Instance()->Clear();
    CheckUntilClose();
    opening->Finish();
    std::vector<NFT_WalletCreate*> panels;
    UIRoot::Instance()->gameObject().GetComponentsInChildren(panels, true);
    EXPECT_EQ(panels.size(), 1u);
    EXPECT_EQ(Paths(), std::vector<std::string>{"server:status"});
}

TEST_F(ServerCheckTest, WithoutItsPanelsTheCheckStillAnswersSoTheLevelIsCreated) {
    for (const char* panel : {"NFT_OpenScreen", "NFT_ForceStop"}) {
        std::filesystem::remove(content / (std::string("UI/") + panel + ".prefab"));
    }
    // Drops prefabs that may already be loaded, so the removed files cannot be served from memory.
    engine.GetSystem<engine::Resources>()->ClearCache();
    server.SetReply("server:status", {200, Status("stop", 0)});
    // CheckUntilClose cannot be used here, as it insists on an opening screen. With none to wait
    // for, the check has to carry on by itself, and a missing stop notice must not swallow the
    // callback.
    NFTServer::Instance()->Check([this](bool loggedIn) { results.push_back(loggedIn); });
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(engine::Log::Contains("Check: no NFT_ForceStop notice"));
}

}  // namespace
