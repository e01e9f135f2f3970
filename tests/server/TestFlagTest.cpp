/*
 * Checks all four combinations of the machine's test setting and the start scene's flag. Each must
 * give the same answer through the root URL, the settings and the configured id.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "frame/Init.h"
#include "server/NFTConfig.h"
#include "server/ServerSettings.h"

namespace {

// A test build is the start scene's Init flag or the machine settings' flag: either one sends the
// online layer to the test server.
TEST(TestFlag, TheSceneFlagOrTheMachineSettingChoosesTheTestServer) {
    struct Case {
        bool machine;
        bool scene;
        const char* root;
    };
    const Case cases[] = {
        {false, false, "https://production.example/api/v1/"},
        {true, false, "https://test.example/api/v1/"},
        {false, true, "https://test.example/api/v1/"},
        {true, true, "https://test.example/api/v1/"},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps the settings and the Init object of one case out of the
        // next.
        engine::Engine engine;
        engine::Settings settings;
        settings.test = c.machine;
        settings.testBaseUrl = "https://test.example/api/v1/";
        settings.productionBaseUrl = "https://production.example/api/v1/";
        ServerSettings& server = ServerSettings::Install(engine, settings);
        Init* init = engine.scene().CreateObject("Init")->AddComponent<Init>();
        // Set after the settings were installed and the component added, and it still counts: the
        // flag is consulted when the URL is asked for.
        init->test = c.scene;
        EXPECT_EQ(NFTConfig::RootUrl(), c.root) << "machine " << c.machine << ", scene " << c.scene;
        EXPECT_EQ(server.test(), c.machine || c.scene);
        EXPECT_EQ(NFTConfig::Instance().Id() == NFTConfig::kTestId, c.machine || c.scene);
    }
}

}  // namespace
