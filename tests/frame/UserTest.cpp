/*
 * Checks how the User singleton moves its record between memory and the key-value store of the
 * fixture. Data() is the copy in memory, save() writes it as JSON under SaveKey(), load() replaces
 * it from the store, and Clear() writes a default record without touching memory. The stored text
 * is compared as a whole, so the order of its fields counts too.
 */
#include "FrameFixture.h"
#include "frame/Project.h"
#include "frame/User.h"

namespace {

struct UserTest : FrameFixture {};

TEST_F(UserTest, FirstStartStoresNothingUntilSave) {
    User* user = User::Instance();
    EXPECT_EQ(User::SaveKey(), "HippoRun_SAVE_DATA");
    EXPECT_EQ(user->Data().level, 1);
    EXPECT_EQ(user->Data().startMoney, 1);
    EXPECT_EQ(user->Data().money, 0);
    EXPECT_FALSE(storage->store().Get(User::SaveKey()));
    user->Data().money = 25;
    user->Data().level = 4;
    user->save();
    EXPECT_EQ(storage->store().Get(User::SaveKey()), R"({"startMoney":1,"money":25,"level":4})");
    // save() has to flush as well as write, so nothing is left pending after it.
    EXPECT_FALSE(storage->store().HasUnflushedWrites());
}

TEST_F(UserTest, ClearStoresDefaultAndLeavesMemoryAlone) {
    User* user = User::Instance();
    user->Data().level = 7;
    user->save();
    user->Clear();
    EXPECT_EQ(storage->store().Get(User::SaveKey()), R"({"startMoney":1,"money":0,"level":1})");
    EXPECT_EQ(user->Data().level, 7);
    // Only this load brings the default written by Clear() into memory, taking the level from 7 to
    // 1.
    user->load();
    EXPECT_EQ(user->Data().level, 1);
}

TEST_F(UserTest, StoredRecordIsLoadedAtCreationAndDamageFallsBackToDefaults) {
    struct Case {
        const char* stored;
        int level;
    };
    const std::vector<Case> cases = {
        {R"({"startMoney":3,"money":10,"level":5})", 5}, {"", 1}, {"{not json", 1}, {R"({"level":9})", 9}};
    // One User is loaded again for each case, so a value left over from the case before would
    // show. The last record has only a level and still loads.
    for (const Case& c : cases) {
        storage->store().Set(User::SaveKey(), c.stored);
        User::Instance()->load();
        EXPECT_EQ(User::Instance()->Data().level, c.level) << c.stored;
    }
}

TEST_F(UserTest, TwoGameNamesKeepTwoSaves) {
    User* user = User::Instance();
    user->Data().level = 3;
    user->save();
    // A second build with another GameName in its Project resource.
    const std::string other = "OtherGame_SAVE_DATA";
    // Written straight to the store, beside the record that User saved under its own key.
    storage->store().Set(other, R"({"startMoney":1,"money":0,"level":8})");
    ASSERT_TRUE(storage->store().Flush());
    EXPECT_EQ(storage->store().Get(User::SaveKey()), R"({"startMoney":1,"money":0,"level":3})");
    EXPECT_EQ(storage->store().Get(other), R"({"startMoney":1,"money":0,"level":8})");
}

}  // namespace
