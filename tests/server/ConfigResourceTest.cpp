/*
 * Writes small JSON files into temporary content folders, installs them as an engine's resources
 * and checks what the configuration accessors return. The accessors take no engine argument, so
 * the tests rely on them following the engine just installed. One test covers values that stay
 * fixed after the first read, the other a file that is absent at first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "server/GuideFlowConfig.h"
#include "server/NFTConfig.h"
#include "server/NFTTips.h"
#include "support/TempFolder.h"

namespace {

// A content folder with its own configuration resources, told apart by `mark`.
void WriteContent(const TempFolder& content, const std::string& mark, int version) {
    // The pieces join around the arguments: "first" and 7 give {"discord":"first","Version":7}.
    // The mark is not escaped, so it must hold no quote or backslash.
    content.Write("NFT_Config.json", R"({"discord":")" + mark + R"(","Version":)" + std::to_string(version) + "}");
    content.Write("GUIDEFLOWConfig/GuideFlowConfig.json", R"({"GameList":[{"url":")" + mark + R"("}]})");
    content.Write("NFT_Tips.json", R"({"TipsList":[{"id":1002,"context":")" + mark + R"("}]})");
}

TEST(ConfigResourceTest, EachEngineReadsItsOwnContentOnceAndKeepsIt) {
    const struct {
        std::string mark;
        int version;
    } runs[] = {{"first", 7}, {"second", 8}};
    for (const auto& run : runs) {
        TempFolder content;
        WriteContent(content, run.mark, run.version);
        // The second pass expects "second" and 8, which fails if values of the first engine
        // outlive it.
        engine::Engine engine;
        engine::Resources::Install(engine, content.path());
        EXPECT_EQ(NFTConfig::Instance().discord, run.mark);
        EXPECT_EQ(NFTConfig::Instance().Version, run.version);
        ASSERT_TRUE(GuideFlowConfig::Instance());
        EXPECT_EQ(GuideFlowConfig::Instance()->GameList.at(0).url, run.mark);
        ASSERT_TRUE(NFTTips::Instance() && NFTTips::Instance()->Find(1002));
        EXPECT_EQ(NFTTips::Instance()->Find(1002)->context, run.mark);

        WriteContent(content, "changed", 99);
        EXPECT_EQ(NFTConfig::Instance().Version, run.version) << "read once, never reloaded";
        EXPECT_EQ(NFTTips::Instance()->Find(1002)->context, run.mark);
    }
}

TEST(ConfigResourceTest, MissingTipsAreLookedForAgainUntilTheyExist) {
    TempFolder content;
    engine::Engine engine;
    engine::Resources::Install(engine, content.path());
    // This null must not be remembered, or the lookup after the write would fail.
    EXPECT_EQ(NFTTips::Instance(), nullptr);
    content.Write("NFT_Tips.json", R"({"TipsList":[{"id":1004,"context":"none bound"}]})");
    ASSERT_TRUE(NFTTips::Instance() && NFTTips::Instance()->Find(1004));
    EXPECT_EQ(NFTTips::Instance()->Find(1004)->context, "none bound");
}

}  // namespace
