/*
 * Plays the game through the server's HTTP paths and uses ctl to put the player, the hippos and
 * the clock into the state a test needs. Most tests follow one pattern: ctl changes the state, a
 * request is made, then the envelope's code and the balance, stamina or hippo list are read back.
 * Hippos travel with their properties as JSON text inside the JSON reply, so the tests parse that
 * member a second time. The fixture gives each test its own server, so edits and clock advances do
 * not carry over.
 */
#include "ServerTest.h"

#include <set>

namespace devserver::test {

namespace {

class GameTest : public ServerTest {
protected:
    // Takes the first hippo in the list, which is the starter as long as the test has not removed
    // it.
    long long hippoId() { return get("nfts:myHippos")["data"][0]["id"].get<long long>(); }
    std::string zep() { return get("assets:balance")["data"][0]["balance"]; }
    // Fetches the list afresh on each call, so the cool-down in the result is current. An unknown
    // name gives a null value, which callers can tell by is_object().
    Json product(const std::string& name) {
        const Json list = get("product:list")["data"];
        for (const auto& p : list) {
            if (p["productName"] == name) {
                return p;
            }
        }
        return Json();
    }
};

TEST_F(GameTest, HippoRecordCarriesEveryFieldWithItsType) {
    const Json hippo = get("nfts:myHippos")["data"][0];
    for (const char* member :
         {"id", "level", "quality", "category", "type", "balance", "nftId", "mintTime", "createTime"}) {
        EXPECT_TRUE(hippo[member].is_number_integer()) << member;
    }
    for (const char* member : {"name", "image", "description", "properties", "avatar"}) {
        EXPECT_TRUE(hippo[member].is_string()) << member;
    }
    const Json properties = Json::parse(hippo["properties"].get<std::string>());
    EXPECT_EQ(properties["efficiency"], Json::array({5, 15}));
    EXPECT_EQ(properties["health"], 30);
    EXPECT_EQ(properties["stamina"], 10);
    EXPECT_EQ(properties["healthStart"], -1);
    // The picture's address is the folder from sys:resourcesUrls plus the file name in the record.
    // A PNG starts with byte 0x89 and then the letters PNG, hence the substring from position 1.
    const auto picture = client.fetch(get("sys:resourcesUrls")["data"]["images"]["hippo"].get<std::string>() + "/" +
                                      hippo["image"].get<std::string>());
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
}

TEST_F(GameTest, ClearedLevelEarnsWithinEfficiencyAndCostsOneStamina) {
    // The range 7 to 9 lies inside the starter's 5 to 15, so earnings that ignored the edit would
    // probably fall outside it.
    ctl({"hippo", "edit", "--id", std::to_string(hippoId()), "--efficiency-low", "7", "--efficiency-high", "9"});
    // From a balance of zero, the final balance must equal the sum of the three replies exactly.
    ctl({"balance", "--asset", "ZEP", "--set", "0"});
    long long total = 0;
    for (int i = 0; i < 3; ++i) {
        const Json earned = post("game:earnedCalculation");
        ASSERT_EQ(earned["success"], true);
        ASSERT_TRUE(earned["data"].is_number_integer());
        EXPECT_GE(earned["data"].get<long long>(), 7);
        EXPECT_LE(earned["data"].get<long long>(), 9);
        total += earned["data"].get<long long>();
    }
    EXPECT_EQ(zep(), std::to_string(total));
    // Three cleared levels take the starter's stamina from 10 to 7.
    EXPECT_EQ(get("game:stamina")["data"], 7);
}

TEST_F(GameTest, OutOfStaminaIsSD072AndThePotionRestoresIt) {
    ctl({"hippo", "edit", "--id", std::to_string(hippoId()), "--stamina", "0"});
    const Json refused = post("game:earnedCalculation");
    EXPECT_EQ(refused["code"], "SD072");
    EXPECT_EQ(refused["data"], 0) << "an integer record gets no null";
    const Json potion = product("Potion Of Stamina");
    ASSERT_TRUE(potion.is_object());
    EXPECT_EQ(potion["coolDownTime"]["unit"], "") << "no cool-down before the first purchase";
    const Json bought = get("product:buy", {{"productId", potion["productId"]}});
    ASSERT_EQ(bought["success"], true) << bought.dump();
    EXPECT_EQ(get("game:stamina")["data"], 10);
    // No balance is set in this test, so the exact remainder pins down what the purchase took from
    // the new wallet.
    EXPECT_EQ(zep(), "100");
    const Json cooling = product("Potion Of Stamina");
    EXPECT_EQ(cooling["coolDownTime"]["unit"], "second");
    // The cool-down is one hour, 3600 seconds; 3599 allows for a second passing between the
    // purchase and this request.
    EXPECT_GE(cooling["coolDownTime"]["duration"].get<long long>(), 3599);
    EXPECT_EQ(get("product:buy", {{"productId", potion["productId"]}})["code"], "SD082");
    // Moving the server's clock just past the hour ends the cool-down without waiting.
    ctl({"clock", "--advance", "61m"});
    EXPECT_EQ(product("Potion Of Stamina")["coolDownTime"]["duration"], 0);
    EXPECT_EQ(get("product:buy", {{"productId", potion["productId"]}})["success"], true);
}

TEST_F(GameTest, HealthRunsOutByTheServerClockAndThePotionRenewsIt) {
    // Advances add up: at 29 days the starter's 30 days of health still allow play, and one more
    // day reaches 30 and is refused. The boundary itself therefore counts as run out.
    ctl({"clock", "--advance", "29d"});
    EXPECT_EQ(post("game:earnedCalculation")["success"], true);
    ctl({"clock", "--advance", "1d"});
    const Json refused = post("game:earnedCalculation");
    EXPECT_EQ(refused["code"], "SD071");
    EXPECT_FALSE(refused["msg"].get<std::string>().empty());
    const Json health = product("Potion Of Health");
    // The price is 300: one hundredth less is refused with SD081, and exactly 300 is enough.
    ctl({"balance", "--asset", "ZEP", "--set", "299.99"});
    const Json poor = get("product:buy", {{"productId", health["productId"]}});
    EXPECT_EQ(poor["code"], "SD081");
    EXPECT_FALSE(poor["msg"].get<std::string>().empty());
    ctl({"balance", "--asset", "ZEP", "--set", "300"});
    EXPECT_EQ(get("product:buy", {{"productId", health["productId"]}})["success"], true);
    const Json properties = Json::parse(get("nfts:myHippos")["data"][0]["properties"].get<std::string>());
    // The purchase replaces the starter's healthStart of -1 with a real start time, from which the
    // health is counted again.
    EXPECT_GT(properties["healthStart"].get<long long>(), 0);
    EXPECT_EQ(post("game:earnedCalculation")["success"], true);
    EXPECT_EQ(zep().substr(0, 1) != "-", true);
}

TEST_F(GameTest, HippoInUseIsChosenByIdentity) {
    // Calls server.ctl directly because the fixture's ctl() drops the output, and the granted
    // hippo's id and generated address are read from it.
    const auto granted = server.ctl({"hippo", "grant", "--type", "1", "--token-address", "auto", "--quality", "6",
                                     "--personalized", R"({"avatar":"hippo_4.png","tokenId":12})"});
    ASSERT_EQ(granted.exitCode, 0);
    const Json special = Json::parse(granted.out);
    const std::string address = special["tokenAddress"];
    const Json list = get("nfts:myHippos")["data"];
    ASSERT_EQ(list.size(), 2u);
    // The member is left out altogether for a hippo without an address, rather than sent empty.
    EXPECT_FALSE(list[0].contains("tokenAddress"));
    EXPECT_EQ(list[1]["tokenAddress"], address);
    EXPECT_EQ(list[1]["type"], 1);
    EXPECT_EQ(Json::parse(list[1]["personalized"].get<std::string>())["tokenId"], 12);

    EXPECT_EQ(post("game:setUsingHippo", {{"hippo", std::to_string(list[1]["id"].get<long long>())}})["code"], "SD074")
        << "a hippo with a token address is known by that address";
    EXPECT_EQ(post("game:setUsingHippo", {{"hippo", address}})["success"], true);
    EXPECT_EQ(get("game:getUsingHippo")["data"], address);
    // An unknown identity gives SD074, while leaving the parameter out gives SD001.
    EXPECT_EQ(post("game:setUsingHippo", {{"hippo", "999999"}})["code"], "SD074");
    EXPECT_EQ(post("game:setUsingHippo")["code"], "SD001");

    // Removing the hippo in use does not fall back to the starter, which is still owned: all three
    // requests report SD070 until another is chosen.
    ctl({"hippo", "remove", "--id", std::to_string(special["id"].get<long long>())});
    EXPECT_EQ(get("game:getUsingHippo")["code"], "SD070");
    EXPECT_EQ(post("game:earnedCalculation")["code"], "SD070");
    EXPECT_EQ(get("game:stamina")["code"], "SD070");
}

TEST_F(GameTest, ProductListNamesBothPotionsWithPrices) {
    const Json list = get("product:list")["data"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["productName"], "Potion Of Stamina");
    EXPECT_EQ(list[1]["productName"], "Potion Of Health");
    for (const auto& p : list) {
        EXPECT_TRUE(p["coolDownTime"]["duration"].is_number_integer());
        EXPECT_TRUE(p["properties"]["efficiency"].is_array());
        EXPECT_TRUE(p["fee"]["credit"].is_boolean());
        EXPECT_TRUE(p["price"].is_string());
    }
    // An unknown product and a missing parameter are told apart by SD080 and SD001.
    EXPECT_EQ(get("product:buy", {{"productId", "nope"}})["code"], "SD080");
    EXPECT_EQ(get("product:buy")["code"], "SD001");
}

TEST_F(GameTest, AMixedGrantShowsEveryKindOfHippo) {
    // A count of zero is refused and must grant nothing, or the total of 51 below would be off.
    ASSERT_EQ(server.ctl({"hippo", "grant", "--count", "0"}).exitCode, 1);
    ctl({"hippo", "grant", "--count", "50", "--mixed"});
    const Json hippos = get("nfts:myHippos")["data"];
    ASSERT_EQ(hippos.size(), 51u) << "the starter and 50 more";
    std::set<long long> types, qualities;
    int layered = 0, withAddress = 0, personalized = 0, outOfHealth = 0;
    // The starter was created moments ago during set-up, so its creation time stands in for the
    // server's current time.
    const long long now = hippos[0]["createTime"].get<long long>();
    for (std::size_t i = 1; i < hippos.size(); ++i) {
        const Json& h = hippos[i];
        types.insert(h["type"].get<long long>());
        qualities.insert(h["quality"].get<long long>());
        const std::string avatar = h["avatar"];
        if (!avatar.empty()) {
            ++layered;
            // The avatar is 13 pairs of hex digits, 26 characters, and each pair must be a value
            // from 1 to 6; "03" reads as 3.
            ASSERT_EQ(avatar.size(), 26u);
            for (std::size_t pair = 0; pair < 26; pair += 2) {
                const int value = std::stoi(avatar.substr(pair, 2), nullptr, 16);
                EXPECT_TRUE(value >= 1 && value <= 6) << avatar;
            }
        }
        withAddress += h.contains("tokenAddress");
        personalized += h.contains("personalized");
        const Json p = Json::parse(h["properties"].get<std::string>());
        // Health is in days and times are in milliseconds, so 30 days is 2,592,000,000 ms. A
        // healthStart of -1 would also count as run out here, because the difference would be
        // nearly the whole of now.
        outOfHealth += now - p["healthStart"].get<long long>() >= p["health"].get<long long>() * 86400000LL;
    }
    EXPECT_EQ(types, (std::set<long long>{0, 1, 2}));
    EXPECT_EQ(qualities.size(), 7u);
    // The exact numbers depend on how the grant mixes its hippos, so only lower bounds are
    // checked.
    EXPECT_GT(layered, 10);
    EXPECT_GT(withAddress, 5);
    EXPECT_GT(personalized, 5);
    EXPECT_EQ(outOfHealth, 1) << "hippo 4 of the grant";
}

TEST_F(GameTest, MalformedRecordsAreSentAsTheyWereGiven) {
    // The given text replaces only what is sent for properties. The stored fields stay as they
    // were, which is why earning still works and why --no-properties-text brings back health 30.
    ctl({"hippo", "edit", "--id", std::to_string(hippoId()), "--properties-text", "{\"health\":", "--avatar", "0g",
         "--image-file", "missing.png"});
    Json hippo = get("nfts:myHippos")["data"][0];
    EXPECT_EQ(hippo["properties"], "{\"health\":");
    EXPECT_EQ(hippo["avatar"], "0g");
    const std::string base = get("sys:resourcesUrls")["data"]["images"]["hippo"];
    // Two different picture failures: a file that is not found, and one that is served but does
    // not hold a PNG.
    EXPECT_EQ(client.fetch(base + "/missing.png").status, 404);
    EXPECT_NE(client.fetch(base + "/not_a_picture.png").body.substr(1, 3), "PNG");
    EXPECT_EQ(post("game:earnedCalculation")["success"], true) << "the rules still use the fields";
    ctl({"hippo", "edit", "--id", std::to_string(hippoId()), "--no-properties-text"});
    hippo = get("nfts:myHippos")["data"][0];
    EXPECT_EQ(Json::parse(hippo["properties"].get<std::string>())["health"], 30);
}

TEST_F(GameTest, PotionCoolDownsAreSetAndEndedByCtl) {
    ctl({"potion", "cool-down", "--product", "1001", "--left", "30m"});
    const Json cooling = product("Potion Of Stamina");
    EXPECT_EQ(cooling["coolDownTime"]["unit"], "second");
    // 30 minutes is 1800 seconds; the margin of 2 covers the time between the ctl call and the
    // request.
    EXPECT_NEAR(cooling["coolDownTime"]["duration"].get<long long>(), 1800, 2);
    EXPECT_EQ(get("product:buy", {{"productId", "1001"}})["code"], "SD082");
    ctl({"potion", "ready"});
    EXPECT_EQ(product("Potion Of Stamina")["coolDownTime"]["duration"], 0);
    EXPECT_EQ(get("product:buy", {{"productId", "1001"}})["success"], true);
    // Each list needs at least four arguments, since the failure message prints the third and
    // fourth.
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"potion", "cool-down", "--product", "1002", "--left", "5m"},
          {"potion", "cool-down", "--product", "1001", "--left", "2h"},
          {"potion", "cool-down", "--product", "9", "--left", "5m"},
          {"potion", "ready", "--product", "9"}}) {
        EXPECT_EQ(server.ctl(refused).exitCode, 1) << refused[2] << " " << refused[3];
    }
}

}  // namespace

}  // namespace devserver::test
