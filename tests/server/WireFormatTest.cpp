/*
 * Checks what the online layer really puts on the wire, using a recording server that keeps each
 * request as it arrived. Some tests run the Get and Post routines directly, through Collect and
 * Send; the others call the API operations and run frames until their callbacks have answered.
 * Besides encoding, headers and tokens, they fix what may appear in the log and when a callback is
 * allowed to run: not inside the call, and not after its owner is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "server/NFTServer.h"
#include "server/api/Other.h"
#include "server/api/Reward.h"
#include "server/api/SNS.h"
#include "server/api/Shop.h"
#include "server/api/Tasks.h"
#include "server/api/User.h"
#include "server/api/Wallet.h"
#include "server/api/Withdraw.h"
#include "server/ClientEngine.h"
#include "server/NFTConfig.h"
#include "server/RecordingServer.h"

namespace {

using testing_support::RecordedRequest;

// A screen that owns requests.
struct Panel : engine::Component {
    ENGINE_COMPONENT(Panel)
};

// Counts instead of just searching, so a test can demand that an error is logged exactly once.
// Lines of other levels with the same text are ignored.
size_t ErrorLinesWith(std::string_view fragment) {
    size_t count = 0;
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

class WireFormatTest : public ::testing::Test {
protected:
    WireFormatTest() : client_(Settings(), data_.path()) { engine::Log::ClearMemory(); }

    engine::Settings Settings() {
        engine::Settings settings;
        settings.test = true;
        settings.testBaseUrl = server_.base();
        // No test sends a request here; the address is only compared as text after the test flag
        // has been switched off.
        settings.productionBaseUrl = "https://127.0.0.1:9/api/v1/";
        settings.caFile = server_.certificate().string();
        return settings;
    }

    NFTServer& Server() { return *NFTServer::Instance(); }

    // Runs a routine on NFTServer and waits for its text.
    std::optional<std::string> Send(engine::Routine routine, bool& done) {
        // The done flag must be the same variable that was given to Collect for this routine,
        // since that callback is what ends the wait.
        Server().StartRoutine(std::move(routine));
        EXPECT_TRUE(client_.RunUntil([&] { return done; }));
        return reply_;
    }

    // The callback holds this and done by reference, so both must live until the answer comes.
    // Send ensures that by waiting before it returns.
    NFTServer::TextCallback Collect(bool& done) {
        return [this, &done](std::optional<std::string> text) {
            reply_ = std::move(text);
            done = true;
        };
    }

    // Sets the login data directly, without a request, so a test's list of requests holds only its
    // own.
    void LogIn(const std::string& token) {
        EmailLoginData login;
        login.token = token;
        Server().SetLoginData(login);
    }

    RecordedRequest Only() {
        const auto requests = server_.Requests();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // With no request at all, an empty record is returned so that back() is not called on an
        // empty list.
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? RecordedRequest{} : requests.back();
    }

    // The order matters: Settings() reads the server's address and certificate while client_ is
    // being constructed, so the server and the folder have to exist first.
    RecordingServer server_;
    TempFolder data_;
    ClientEngine client_;
    std::optional<std::string> reply_;
};

TEST_F(WireFormatTest, GetPutsParametersInTheQueryInOrderWithTheTokenAsItIs) {
    bool done = false;
    const engine::HttpFields datas{{"taskId", "7"}, {"pageStart", "0"}, {"pageSize", "500"}};
    // The token contains a space and an equals sign and has no scheme in front, which shows that
    // it goes into the header without encoding or any addition.
    Send(NFTServer::Get(server_.base() + "tasks:records", datas, Collect(done), "Bearer-less tok=en"), done);
    const RecordedRequest request = Only();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/api/v1/tasks:records?taskId=7&pageStart=0&pageSize=500");
    EXPECT_EQ(request.headers.find("authorization")->second, "Bearer-less tok=en");
}

TEST_F(WireFormatTest, PlusAndAmpersandArriveUnchanged) {
    bool done = false;
    const engine::HttpFields datas{{"email", "a+b&c@x.y"}, {"ids", "a,b,c"}};
    Send(NFTServer::Get(server_.base() + "echo", datas, Collect(done), std::nullopt), done);
    const RecordedRequest request = Only();
    // Here %26c is the encoded ampersand followed by the letter c. An unencoded plus could be read
    // as a space by the receiver, and an unencoded ampersand would split the value into two
    // parameters.
    EXPECT_EQ(request.target, "/api/v1/echo?email=a%2Bb%26c%40x.y&ids=a%2Cb%2Cc");
    EXPECT_EQ(request.params.find("email")->second, "a+b&c@x.y");
    EXPECT_EQ(request.headers.count("authorization"), 0u);
}

// No field list and an empty field list have to give the same address.
TEST_F(WireFormatTest, GetWithoutParametersHasNoQuestionMark) {
    for (const std::optional<engine::HttpFields>& datas :
         {std::optional<engine::HttpFields>{}, std::optional<engine::HttpFields>{engine::HttpFields{}}}) {
        bool done = false;
        Send(NFTServer::Get(server_.base() + "echo", datas, Collect(done), std::nullopt), done);
    }
    for (const RecordedRequest& request : server_.Requests()) EXPECT_EQ(request.target, "/api/v1/echo");
}

TEST_F(WireFormatTest, PostSendsAFormBodyAndNeverAQuery) {
    bool done = false;
    const engine::HttpFields datas{{"email", "a+b@x.y"}, {"code", "12 34"}};
    Send(NFTServer::Post(server_.base() + "user:bindEmail", datas, Collect(done), "tok"), done);
    const RecordedRequest request = Only();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/v1/user:bindEmail");
    // The space becomes %20 and not a plus, although the body is declared as a form.
    EXPECT_EQ(request.body, "email=a%2Bb%40x.y&code=12%2034");
    EXPECT_EQ(request.headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
}

TEST_F(WireFormatTest, EmptyPostHasAnEmptyBodyAndTheHeader) {
    bool done = false;
    Send(NFTServer::Post(server_.base() + "wallet:create", std::nullopt, Collect(done), "tok"), done);
    const RecordedRequest request = Only();
    EXPECT_EQ(request.body, "");
    // The zero length is stated explicitly and no chunked encoding is used, even though there are
    // no fields to send.
    EXPECT_EQ(request.headers.find("Content-Length")->second, "0");
    EXPECT_EQ(request.headers.count("Transfer-Encoding"), 0u);
    EXPECT_EQ(request.headers.find("authorization")->second, "tok");
}

// The HTTP status outweighs the body: the envelope is well formed, yet the caller receives no
// record.
TEST_F(WireFormatTest, StatusFiveHundredWithAnEnvelopeGivesNoneAndAnErrorLine) {
    server_.SetReply("server:status", {500, R"({"code":"E","data":null,"msg":"boom","success":false})"});
    bool done = false;
    // Starts out filled, so the empty value at the end must have come from the callback.
    std::optional<ServerStatusResult> record{ServerStatusResult{}};
    NFT::API::Other::Instance().Server_Status([&](std::optional<ServerStatusResult> r) {
        record = std::move(r);
        done = true;
    });
    ASSERT_TRUE(client_.RunUntil([&] { return done; }));
    EXPECT_FALSE(record.has_value());
    EXPECT_TRUE(engine::Log::Contains(server_.base() + "server:status\nHTTP/1.1 500"));
    EXPECT_TRUE(engine::Log::Contains("开始检查服务器状态"));
    EXPECT_TRUE(engine::Log::Contains("服务器状态："));
}

// The product reply appearing in the log proves that replies are being logged in this run. Only
// then does the absence of the token and of the phrase mean anything.
TEST_F(WireFormatTest, RepliesAreLoggedInDevelopmentRunsExceptSecretCarryingOnes) {
    server_.SetReply("wallet:login", {200, R"({"code":"0","data":{"token":"SECRET-TOKEN"},"msg":"","success":true})"});
    server_.SetReply("product:list",
                     {200, R"({"code":"0","data":[{"productName":"Potion Of Health"}],"success":true})"});
    int answers = 0;
    NFT::API::Wallet::Instance().Wallet_Login("w1 w2", [&](auto) { ++answers; });
    NFT::API::Shop::Instance().Shop_productList([&](auto) { ++answers; });
    ASSERT_TRUE(client_.RunUntil([&] { return answers == 2; }));
    EXPECT_TRUE(engine::Log::Contains("Potion Of Health"));
    EXPECT_FALSE(engine::Log::Contains("SECRET-TOKEN"));
    EXPECT_FALSE(engine::Log::Contains("w1 w2"));
}

TEST_F(WireFormatTest, ALongReplyIsLoggedAsItsFirstTwoKilobytesAndItsLength) {
    // Nine bytes before two-byte characters: byte 2048 falls inside one.
    std::string body = R"({"data":")";
    // The text starts with nine bytes and each é takes two, so characters begin at odd offsets.
    // The one at offset 2047 covers bytes 2047 and 2048; a cut after 2048 bytes would split it,
    // which is why the excerpt ends after 2047.
    for (int i = 0; i < 3000; ++i) body += "é";
    body += R"(","success":true})";
    server_.SetReply("product:list", {200, body});
    bool answered = false;
    NFT::API::Shop::Instance().Shop_productList([&](auto) { answered = true; });
    ASSERT_TRUE(client_.RunUntil([&] { return answered; }));
    const std::string excerpt = body.substr(0, 2047) + " ... (" + std::to_string(body.size()) + " bytes in all)";
    size_t found = 0;
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        EXPECT_LE(line.text.size(), 2200u) << "no log line carries the whole reply";
        // The excerpt must match in full, including the total length at its end, and must be
        // logged once.
        found += line.text == excerpt ? 1 : 0;
    }
    EXPECT_EQ(found, 1u);
}

TEST_F(WireFormatTest, TokenGoesWithEveryOperationButTheFourOpenOnes) {
    LogIn("T0K");
    int answers = 0;
    // Takes auto because each operation hands over a different record type.
    auto count = [&](auto) { ++answers; };
    NFT::API::Other::Instance().Server_Status(count);
    NFT::API::Wallet::Instance().Wallet_Login("phrase", count);
    NFT::API::User::Instance().User_EmailLogin("a@b.c", "1", count);
    NFT::API::Wallet::Instance().Wallet_Balance(count);
    NFT::API::Shop::Instance().Shop_ProductBuy("p1", count);
    ASSERT_TRUE(client_.RunUntil([&] { return answers == 5; }));
    // Keyed by path because the requests may reach the server in any order. A dash marks a request
    // without the header, as opposed to one with an empty token.
    std::map<std::string, std::string> tokens;
    for (const RecordedRequest& request : server_.Requests()) {
        const auto header = request.headers.find("authorization");
        tokens[request.path] = header == request.headers.end() ? "-" : header->second;
    }
    EXPECT_EQ(tokens, (std::map<std::string, std::string>{{"server:status", "-"},
                                                          {"wallet:login", "-"},
                                                          {"user:emailLogin", "-"},
                                                          {"wallet:balance", "T0K"},
                                                          {"product:buy", "T0K"}}))
        << "the token is read when the operation is called";
}

// A refusal sent with status 200 still arrives as a record, with success false and the server's
// message. Callers therefore have to check success as well as the presence of a record. Missing
// login data does not stop the request from being sent.
TEST_F(WireFormatTest, WithoutLoginDataAnAuthorisedOperationGoesOutWithoutTheHeader) {
    server_.SetReply("assets:balance",
                     {200, R"({"code":"AUTH","data":null,"msg":"Please log in again","success":false})"});
    std::optional<WithdrawAssetsBalanceResult> record;
    bool done = false;
    NFT::API::Withdraw::Instance().Withdraw_AssetsBalance([&](auto r) {
        record = std::move(r);
        done = true;
    });
    ASSERT_TRUE(client_.RunUntil([&] { return done; }));
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->success);
    EXPECT_EQ(record->msg, std::optional<std::string>("Please log in again"));
    EXPECT_EQ(Only().headers.count("authorization"), 0u);
}

TEST_F(WireFormatTest, RequestLinesNameMethodPathAndQueryButNoBody) {
    LogIn("T");
    int answers = 0;
    auto count = [&](auto) { ++answers; };
    NFT::API::Tasks::Instance().Tasks_Records("7", "0", "500", count);
    NFT::API::Shop::Instance().Shop_ProductBuy("p 1", count);
    NFT::API::Withdraw::Instance().Withdraw_UserRecords({"a", "b", "c"}, count);
    NFT::API::Withdraw::Instance().Withdraw_QueryFee("USDC", "12.5", count);
    NFT::API::Wallet::Instance().Wallet_Login("secret words", count);
    ASSERT_TRUE(client_.RunUntil([&] { return answers == 5; }));
    const auto& lines = client_.http().RequestLines();
    // The lines stand in the order of the calls. Values appear encoded, as "p 1" becomes p%201,
    // and the login shows only its path because its phrase travels in the body.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()),
              (std::vector<std::string>{"GET tasks:records?taskId=7&pageStart=0&pageSize=500",
                                        "GET product:buy?productId=p%201", "GET withdraw:userRecords?ids=a%2Cb%2Cc",
                                        "GET withdraw:queryFee?asset=USDC&amount=12.5", "POST wallet:login"}));
}

// The URLs are built anew on each call, so switching the flag takes effect at once and can be
// undone. The configured id follows the same flag.
TEST_F(WireFormatTest, SwitchingTheTestFlagSendsTheNextRequestToTheOtherBase) {
    EXPECT_EQ(NFT::API::Other::Server_Status_Url(), server_.base() + "server:status");
    engine::Current<ServerSettings>()->SetTest(false);
    EXPECT_EQ(NFT::API::Other::Server_Status_Url(), "https://127.0.0.1:9/api/v1/server:status");
    EXPECT_EQ(NFT::API::Reward::Reward_RewardRecords_URL(), "https://127.0.0.1:9/api/v1/game:rewardRecords");
    EXPECT_EQ(NFTConfig::Instance().Id(), NFTConfig::Instance().Android_id);
    engine::Current<ServerSettings>()->SetTest(true);
    EXPECT_EQ(NFTConfig::Instance().Id(), 1011);
    EXPECT_EQ(NFT::API::Reward::Reward_RewardRecords_URL(), server_.base() + "game:rewardRecords");
}

TEST_F(WireFormatTest, OwnerDestroyedBeforeTheReplyNeverHearsBack) {
    // Holding the reply fixes the order of events: the request has reached the server, then the
    // owner is destroyed, and only then may the answer leave.
    server_.Hold("assets:balance");
    engine::Object* panel = client_.engine().scene().CreateObject("Panel");
    Panel* owner = panel->AddComponent<Panel>();
    bool called = false;
    NFT::API::Withdraw::Instance().Withdraw_AssetsBalance([&](auto) { called = true; }, owner);
    ASSERT_TRUE(client_.RunUntil([&] { return !server_.Requests().empty(); }));
    client_.engine().scene().DestroyImmediate(panel);
    server_.Release();
    // Thirty frames with short waits in between give a stray reply time to arrive and be
    // delivered.
    for (int frame = 0; frame < 30; ++frame) {
        (void)client_.http().WaitAll(std::chrono::milliseconds(10));  // pacing only
        client_.Frame();
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(client_.http().InFlight(), 0u) << "the request was released";
}

// Closing a panel destroys it at the end of the frame; a reply already waiting for that frame
// must not reach the closing panel.
TEST_F(WireFormatTest, ReplyInTheFrameItsOwnerClosesIsDropped) {
    server_.Hold("assets:balance");
    engine::Object* panel = client_.engine().scene().CreateObject("Panel");
    Panel* owner = panel->AddComponent<Panel>();
    bool called = false;
    NFT::API::Withdraw::Instance().Withdraw_AssetsBalance([&](auto) { called = true; }, owner);
    ASSERT_TRUE(client_.RunUntil([&] { return !server_.Requests().empty(); }));
    server_.Release();
    // Waits for the reply without running a frame, so it is ready but undelivered when the next
    // frame starts.
    ASSERT_TRUE(client_.http().WaitAll(std::chrono::seconds(5)));
    // Unlike DestroyImmediate, this leaves the panel in place until the end of the frame, so reply
    // and closing meet in the same frame.
    client_.engine().scene().Destroy(panel);
    client_.Frame();
    EXPECT_FALSE(called);
    // A second frame rules out that the reply was merely postponed.
    client_.Frame();
    EXPECT_FALSE(called);
}

TEST_F(WireFormatTest, InactiveOwnerRefusesToSendAndHearsNoneInALaterFrame) {
    struct Case {
        const char* name;
        void (*hide)(Panel&);
    };
    // An owner counts as inactive through its own object, through a parent or through the disabled
    // component. Each way must lead to the same refusal.
    const Case cases[] = {
        {"object inactive", [](Panel& p) { p.gameObject().SetActive(false); }},
        {"parent inactive", [](Panel& p) { p.gameObject().parent()->SetActive(false); }},
        {"component disabled", [](Panel& p) { p.SetEnabled(false); }},
    };
    LogIn("T");
    for (const Case& c : cases) {
        // Cleared for each case, since the count of one error line below would otherwise include
        // those of earlier cases.
        engine::Log::ClearMemory();
        engine::Object* root = client_.engine().scene().CreateObject("UIRoot");
        Panel* owner = client_.engine().scene().CreateObject("NFT_Main", root)->AddComponent<Panel>();
        c.hide(*owner);
        int calls = 0;
        std::optional<UserProfileResult> record{UserProfileResult{}};
        NFT::API::User::Instance().User_Profile(
            [&](auto r) {
                record = std::move(r);
                ++calls;
            },
            owner);
        EXPECT_EQ(calls, 0) << c.name << ": never inside the call";
        EXPECT_EQ(ErrorLinesWith("user:profile: request refused: owner UIRoot/NFT_Main is not active"), 1u) << c.name;
        // The refusal is reported through the callback like any other failure, but only from a
        // later frame. Callers can therefore finish their own work before it runs. Five frames
        // also show that it does not run twice.
        for (int frame = 0; frame < 5; ++frame) client_.Frame();
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_FALSE(record.has_value()) << c.name;
        client_.engine().scene().DestroyImmediate(root);
    }
    // The refusal happens before the HTTP client is involved, so neither its request lines nor the
    // server show anything.
    EXPECT_TRUE(client_.http().RequestLines().empty());
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(WireFormatTest, InactiveOwnerDestroyedBeforeTheRefusalArrivesHearsNothing) {
    engine::Object* panel = client_.engine().scene().CreateObject("Panel");
    Panel* owner = panel->AddComponent<Panel>();
    panel->SetActive(false);
    bool called = false;
    NFT::API::Tasks::Instance().Tasks_Records(
        "7", "0", "500", [&](auto) { called = true; }, owner);
    EXPECT_EQ(ErrorLinesWith("tasks:records: request refused: owner Panel is not active"), 1u);
    // The refusal has been logged but its answer is still pending. Destroying the owner now must
    // drop that answer, just as it drops a reply from the network.
    client_.engine().scene().DestroyImmediate(panel);
    for (int frame = 0; frame < 5; ++frame) client_.Frame();
    EXPECT_FALSE(called);
    EXPECT_TRUE(client_.http().RequestLines().empty());
}

TEST_F(WireFormatTest, NetworkOffFailsAsANetworkErrorInALaterFrame) {
    // Being offline takes the same route as any other failure: the address is logged, the callback
    // receives no record, and it does so in a later frame.
    client_.http().SetOnline(false);
    bool called = false;
    std::optional<WithdrawAssetsBalanceResult> record{WithdrawAssetsBalanceResult{}};
    NFT::API::Withdraw::Instance().Withdraw_AssetsBalance([&](auto r) {
        record = std::move(r);
        called = true;
    });
    EXPECT_FALSE(called) << "never inside the call";
    ASSERT_TRUE(client_.RunUntil([&] { return called; }));
    EXPECT_TRUE(engine::Log::Contains(server_.base() + "assets:balance\n"));
    EXPECT_FALSE(record.has_value());
    EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
