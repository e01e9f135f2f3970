/*
 * Checks that logging out clears the login and the stored progress and runs the startup again,
 * while the long-lived objects stay single. The startup hooks are replaced by recorders: one
 * counts service starts, one holds back the check's callback, one notes the level a game is
 * created with. A test thus decides when each startup continues, by calling the stored callback.
 * The setup brings the first startup to that point and answers it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/Storage.h"
#include "frame/GameData.h"
#include "frame/Init.h"
#include "frame/StartupHooks.h"
#include "frame/UIRoot.h"
#include "frame/User.h"
#include "engine/json/Record.h"
#include "wallet/LoggedInTest.h"
#include "wallet/NFT_Setting.h"
#include "wallet/NFT_User.h"

namespace {

class LogOutTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        StartupHooks& hooks = *StartupHooks::Current();
        hooks.services = {[this] { ++touches; }};
        // The callback is stored and not called, so the startup waits here until a test answers
        // it.
        hooks.check = [this](std::function<void(bool)> done) { checks.push_back(std::move(done)); };
        hooks.createGame = [this](int level) { levels.push_back(level); };
        ASSERT_TRUE(client_->engine().scene().LoadScene("Init"));
        client_->Frames(40);
        ASSERT_EQ(checks.size(), 1u);
        checks[0](true);
    }

    // Walks every root of the scene, and inactive objects count too.
    template <class T>
    size_t CountInScene() {
        size_t count = 0;
        engine::Scene& scene = client_->engine().scene();
        for (size_t i = 0; i < scene.rootCount(); ++i) count += CountUnder<T>(*scene.root(i));
        return count;
    }
    template <class T>
    static size_t CountUnder(engine::Object& object) {
        // An object marked for destruction is treated as gone together with everything below it,
        // even while it is still in the tree.
        if (object.pendingDestroy()) return 0;
        size_t count = object.GetComponents<T>().size();
        for (size_t i = 0; i < object.childCount(); ++i) count += CountUnder<T>(*object.child(i));
        return count;
    }
    static engine::KeyValueStore& Store() { return engine::Current<engine::Storage>()->store(); }

    int touches = 0;
    std::vector<std::function<void(bool)>> checks;
    std::vector<int> levels;
};

TEST_F(LogOutTest, ForgetsTheLoginAndTheStoredProgressAndRestartsTheStartScene) {
    User::Instance()->Data().level = 4;
    User::Instance()->Data().money = 50;
    User::Instance()->save();
    // Kept across the reload to prove that the Init which remains is the one from before.
    engine::Handle<Init> init = Init::Existing()->handleAs<Init>();
    UIRoot::Existing()->OpenUI<NFT_Setting>();
    NFT_User* account = UIRoot::Existing()->OpenUI<NFT_User>();
    ASSERT_NE(account, nullptr);
    // Taken before the log-out as the reference: a reload that added a second server or user
    // object would raise these counts.
    const size_t servers = CountInScene<NFTServer>(), users = CountInScene<User>();

    account->LogoutBtn->Click();

    EXPECT_FALSE(NFTServer::Instance()->LoginData());
    EXPECT_FALSE(NFTServer::Instance()->WalletData());
    // The "?" appears only if the key is missing, so the key itself must still be there.
    EXPECT_EQ(Store().Get(std::string(NFTServer::kWalletDataKey)).value_or("?"), "");
    // Only the stored record is reset. The data in memory keeps level 4 and money 50.
    EXPECT_EQ(Store().Get(User::SaveKey()), engine::json::WriteLenient(GameData{})) << "a fresh record, flushed";
    EXPECT_EQ(User::Instance()->Data().level, 4) << "the running game keeps its level";

    client_->Frame();
    EXPECT_EQ(CountInScene<UIRoot>(), 1u) << "the reloaded screen root replaced the old one";
    EXPECT_EQ(UIRoot::Existing()->gameObject().childCount(), 1u) << "only the splash: every panel went";
    EXPECT_EQ(CountInScene<NFT_User>() + CountInScene<NFT_Setting>(), 0u);
    EXPECT_EQ(CountInScene<Init>(), 1u) << "the reloaded scene's Init removed itself";
    EXPECT_EQ(Init::Existing(), init.get());
    EXPECT_EQ(CountInScene<NFTServer>(), servers);
    EXPECT_EQ(CountInScene<User>(), users);

    client_->Frames(40);
    ASSERT_EQ(checks.size(), 2u) << "the startup ran once more";
    EXPECT_EQ(touches, 2);
    EXPECT_FALSE(UIRoot::Existing()->Splash->gameObject().activeSelf());
    checks[1](false);
    // Level 1 comes from the first startup in SetUp, level 4 from this one. The game is created
    // whether the check answers true or false.
    EXPECT_EQ(levels, (std::vector<int>{1, 4})) << "the restarted game goes on from the current level";
    User::Instance()->save();
    EXPECT_NE(Store().Get(User::SaveKey()), engine::json::WriteLenient(GameData{})) << "the next save writes it back";
}

}  // namespace
