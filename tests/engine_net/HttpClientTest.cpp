/*
 * Drives HttpClient against a real HTTPS server on the loopback address and compares what the
 * client reports with what the server saw. A test starts requests, registers callbacks, then
 * advances the client with Poll() or WaitAll(), and afterwards reads the request handle,
 * RequestLines() and the server's recorded requests. Sockets that accept but never speak, closed
 * ports and an untrusted certificate supply the network failures. The remaining tests fix the
 * rules for cancelling, going offline, parallel requests, connection reuse and handles that
 * outlive their client.
 */
#include "engine/net/HttpClient.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine_net/TestServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing_support::RecordedRequest;
using testing_support::TestServer;

// A loopback socket that accepts connections into its backlog and never answers.
class SilentSocket {
public:
    SilentSocket() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroing leaves the port at 0, which asks the kernel for a free one; getsockname() below
        // reads back the number it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // The kernel completes TCP connections into this queue without accept(), so a client gets
        // connected and then waits for a TLS answer that does not come.
        listen(fd_, 16);
        socklen_t size = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentSocket() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Gives a port number where nobody listens: the number is read first, then the destructor closes
// the socket on return, so a later connection is refused.
int ClosedPort() {
    SilentSocket socket;
    return socket.port();
}

class HttpClientTest : public ::testing::Test {
protected:
    // Reads server_, which therefore has to be running before client_ is built from these
    // settings.
    HttpClientSettings Settings() {
        HttpClientSettings settings;
        // The server signs its own certificate, so the client can verify it just by loading that
        // same file as an extra authority.
        settings.extraCaFile = server_.certificate();
        // This prefix is cut from the recorded lines, which is why the tests can expect "GET echo"
        // whatever port was chosen.
        settings.recordBase = server_.base();
        return settings;
    }

    RecordedRequest OnlyRequest() {
        const auto requests = server_.Requests();
        // EXPECT instead of ASSERT, because ASSERT needs a function returning void. The blank
        // record below then keeps front() from running on an empty list.
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? RecordedRequest{} : requests.front();
    }

    // Must stay above client_: members are built in this order, and client_'s initializer uses the
    // server through Settings(). Destruction runs the other way, so the client closes first.
    TestServer server_;
    HttpClient client_{Settings()};
};

// A raw '+' in a query is commonly decoded as a space and a raw '&' ends the value, so both must
// travel as %2B and %26. The test checks the encoded target and the decoded parameters, and that
// the header value is sent without such encoding.
TEST_F(HttpClientTest, GetSendsQueryWhosePlusAndAmpersandSurvive) {
    const std::string url =
        UrlEncoding::WithQuery(server_.base() + "echo", {{"email", "a+b@mail.com"}, {"ids", "1&2,3"}, {"taskId", "7"}});
    auto request = client_.Get(url, {{"authorization", "tok+/=="}});
    ASSERT_TRUE(client_.WaitAll(10s));

    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), "ok");
    const RecordedRequest seen = OnlyRequest();
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.target, "/api/v1/echo?email=a%2Bb%40mail.com&ids=1%262%2C3&taskId=7");
    EXPECT_EQ(seen.params.find("email")->second, "a+b@mail.com");
    EXPECT_EQ(seen.params.find("ids")->second, "1&2,3");
    EXPECT_EQ(seen.headers.find("authorization")->second, "tok+/==");
    EXPECT_EQ(client_.RequestLines().back(), "GET echo?email=a%2Bb%40mail.com&ids=1%262%2C3&taskId=7");
}

TEST_F(HttpClientTest, PostSendsFormBodyWithoutQueryAndRecordsNoBody) {
    auto request = client_.PostForm(server_.base() + "echo", {{"mnemonic", "w1 w2+w3&"}, {"gid", "1011"}},
                                    {{"authorization", "token-123"}});
    ASSERT_TRUE(client_.WaitAll(10s));

    EXPECT_EQ(request->Status(), 200);
    const RecordedRequest seen = OnlyRequest();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/api/v1/echo");
    // A space becomes %20 rather than '+', and the '&' inside the value is encoded, so just the
    // one between the two fields separates them.
    EXPECT_EQ(seen.body, "mnemonic=w1%20w2%2Bw3%26&gid=1011");
    EXPECT_EQ(seen.headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
    // With an Expect header the client would hold back the body until the server agreed to take
    // it, which costs a round trip.
    EXPECT_EQ(seen.headers.count("Expect"), 0u);
    EXPECT_EQ(seen.headers.find("authorization")->second, "token-123");
    ASSERT_EQ(client_.RequestLines().size(), 1u);
    // The record keeps method and path alone; the form values do not show up in it.
    EXPECT_EQ(client_.RequestLines().front(), "POST echo");
}

// A POST without fields must still state its length. Content-Length 0 tells the server that the
// body is complete, where chunked encoding would need a closing chunk.
TEST_F(HttpClientTest, EmptyPostSendsAZeroLengthBodyNotChunked) {
    auto request = client_.PostForm(server_.base() + "echo", {}, {{"authorization", "t"}});
    ASSERT_TRUE(client_.WaitAll(10s));

    EXPECT_EQ(request->Status(), 200);
    const RecordedRequest seen = OnlyRequest();
    EXPECT_EQ(seen.body, "");
    EXPECT_EQ(seen.headers.find("Content-Length")->second, "0");
    EXPECT_EQ(seen.headers.count("Transfer-Encoding"), 0u);
    EXPECT_EQ(seen.headers.find("authorization")->second, "t");
}

TEST_F(HttpClientTest, RefusedRequestsFailAtOnceWithoutReachingTheServer) {
    const std::vector<std::pair<std::string, std::shared_ptr<HttpRequest>>> refused = {
        {"post with query", client_.PostForm(server_.base() + "echo?x=1", {{"a", "b"}})},
        {"line break in header", client_.Get(server_.base() + "echo", {{"authorization", "t\r\nX-Evil: 1"}})},
        {"colon in header name", client_.Get(server_.base() + "echo", {{"a:b", "c"}})},
        {"no such scheme", client_.Get("file:///etc/passwd")},
    };
    for (const auto& [name, request] : refused) {
        // The first three are turned down inside the call itself. The unsupported scheme may fail
        // later, while the client is being advanced, so this loop lets it pass and the next one
        // checks it after WaitAll().
        EXPECT_TRUE(request->IsDone() || name == "no such scheme") << name;
    }
    ASSERT_TRUE(client_.WaitAll(5s));
    for (const auto& [name, request] : refused) {
        EXPECT_TRUE(request->IsNetworkError()) << name;
        EXPECT_EQ(request->Status(), 0) << name;
    }
    EXPECT_TRUE(server_.Requests().empty());
}

// Any HTTP reply counts as a completed exchange, even a 500: the body is kept, ErrorText() stays
// empty, and callers must look at Status() to notice the failure.
TEST_F(HttpClientTest, ServerErrorIsReportedWithItsStatusAndBody) {
    auto request = client_.Get(server_.base() + "fail");
    ASSERT_TRUE(client_.WaitAll(10s));
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->Status(), 500);
    EXPECT_EQ(request->Body(), R"({"code":"E500","data":null,"msg":"boom","success":false})");
    EXPECT_EQ(request->ErrorText(), "");
}

struct NetworkFailure {
    const char* name;
    // A function instead of a string, because the ports are known only once the server and the
    // silent socket exist.
    std::function<std::string(const TestServer&, int silentPort)> url;
    bool trustServer;
};

// Each of these ends as a network error with a reason and no status, never as a reply.
TEST(HttpClientFailures, EndAsNetworkErrors) {
    TestServer server;
    SilentSocket silent;
    const std::vector<NetworkFailure> cases = {
        {"connection refused",
         [](const TestServer&, int) { return "https://127.0.0.1:" + std::to_string(ClosedPort()) + "/api/v1/echo"; },
         true},
        {"server never answers",
         [](const TestServer&, int port) { return "https://127.0.0.1:" + std::to_string(port) + "/api/v1/echo"; },
         true},
        {"untrusted certificate", [](const TestServer& s, int) { return s.base() + "echo"; }, false},
    };
    for (const NetworkFailure& c : cases) {
        HttpClientSettings settings;
        // Without this file the client cannot verify the self-signed certificate, which is the
        // whole of the third case.
        if (c.trustServer) settings.extraCaFile = server.certificate();
        // Ends the case where the server stays silent. The 3 s bound below leaves room for a slow
        // machine and still shows that this limit was the one applied.
        settings.totalTimeout = 300ms;
        HttpClient client(settings);
        bool called = false;
        auto request = client.Get(c.url(server, silent.port()));
        request->OnComplete([&](const HttpRequest& done) { called = done.IsNetworkError(); });
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(client.WaitAll(5s)) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << c.name;
        EXPECT_TRUE(called) << c.name;
        EXPECT_TRUE(request->IsNetworkError()) << c.name;
        EXPECT_EQ(request->Status(), 0) << c.name;
        EXPECT_FALSE(request->ErrorText().empty()) << c.name;
    }
    // In the certificate case the TLS handshake fails before an HTTP request is sent, so the
    // running server has nothing to record.
    EXPECT_TRUE(server.Requests().empty());
}

// The TLS handshake counts as connecting: a silent server is cut off by the connect time-out alone.
TEST(HttpClientFailures, ConnectTimeOutIsSettable) {
    SilentSocket silent;
    HttpClient client;
    // The total limit is 30 s, so finishing in under 5 s can be explained only by the 200 ms
    // connect limit.
    client.SetTimeouts(200ms, 30s);
    auto request = client.Get("https://127.0.0.1:" + std::to_string(silent.port()) + "/api/v1/echo");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client.WaitAll(10s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NE(request->ErrorText().find("timeout"), std::string::npos) << request->ErrorText();
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    int calls = 0;
    auto request = client_.Get(server_.base() + "hold");
    request->OnComplete([&](const HttpRequest&) { ++calls; });
    // Waits up to 50 times 5 ms until the server has the request, so that Cancel() hits one that
    // is really under way. The server records a request before its handler blocks, which makes it
    // visible here while it is held.
    for (int i = 0; i < 50 && server_.Requests().empty(); ++i) {
        client_.Poll();
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(server_.Requests().size(), 1u);

    request->Cancel();

    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsCancelled());
    // The request leaves the client within Cancel(); no Poll() is needed in between.
    EXPECT_EQ(client_.InFlight(), 0u);
    // Lets the held reply go out, and the next 100 ms of polling give it the chance to trigger a
    // callback by mistake.
    server_.Release();
    for (int i = 0; i < 20; ++i) {
        client_.Poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(request->Body(), "");
}

TEST_F(HttpClientTest, OfflineFailsInFlightAndNewRequestsAtOnce) {
    int calls = 0;
    auto held = client_.Get(server_.base() + "hold");
    // Adds 1 for a network error and 100 for anything else, so a final count of 1 proves both a
    // single call and the right outcome.
    held->OnComplete([&](const HttpRequest& done) { calls += done.IsNetworkError() ? 1 : 100; });
    client_.Poll();

    client_.SetOnline(false);

    // Already done before the next Poll(): switching off settles requests on the spot.
    EXPECT_TRUE(held->IsDone());
    EXPECT_TRUE(held->IsNetworkError());
    auto fresh = client_.PostForm(server_.base() + "echo", {{"a", "b"}});
    EXPECT_TRUE(fresh->IsDone());
    EXPECT_TRUE(fresh->IsNetworkError());
    EXPECT_EQ(fresh->ErrorText(), "network is off");
    // Polled twice, so that a callback delivered a second time would show in the count.
    client_.Poll();
    client_.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client_.InFlight(), 0u);
    // A request refused because the network is off still gets its line.
    EXPECT_EQ(client_.RequestLines(), (std::deque<std::string>{"GET hold", "POST echo"}));

    client_.SetOnline(true);
    server_.Release();
    auto again = client_.Get(server_.base() + "echo");
    ASSERT_TRUE(client_.WaitAll(10s));
    EXPECT_EQ(again->Status(), 200);
}

// The gather route answers once 20 requests are inside together. If the client queued some of
// them, the server would wait its full 10 s and MaxInside() would stay below 20, so that number is
// the real proof of parallel requests.
TEST_F(HttpClientTest, TwentyRequestsAreInFlightAtOnce) {
    std::vector<std::shared_ptr<HttpRequest>> requests;
    int calls = 0;
    for (int i = 0; i < 20; ++i) {
        requests.push_back(client_.Get(server_.base() + "gather?count=20&i=" + std::to_string(i)));
        requests.back()->OnComplete([&](const HttpRequest&) { ++calls; });
    }
    EXPECT_EQ(client_.InFlight(), 20u);
    ASSERT_TRUE(client_.WaitAll(15s));
    EXPECT_EQ(server_.MaxInside(), 20);
    EXPECT_EQ(calls, 20);
    for (const auto& request : requests) EXPECT_EQ(request->Body(), "gathered");
}

TEST_F(HttpClientTest, LaterRequestsReuseTheConnection) {
    for (int i = 0; i < 3; ++i) {
        // The returned handle is dropped at once, yet the request still runs to its end, as the
        // count of three below shows. Waiting in each round leaves the connection idle for the
        // next one.
        client_.Get(server_.base() + "echo");
        ASSERT_TRUE(client_.WaitAll(10s));
    }
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The remote port is the client's end of the connection, so equal ports mean the same
    // connection.
    EXPECT_EQ(requests[0].remotePort, requests[1].remotePort);
    EXPECT_EQ(requests[1].remotePort, requests[2].remotePort);
}

TEST_F(HttpClientTest, CallbackMayStartTheNextRequest) {
    std::shared_ptr<HttpRequest> second;
    auto first = client_.Get(server_.base() + "echo");
    first->OnComplete([&](const HttpRequest& done) {
        EXPECT_EQ(done.Status(), 200);
        // Starts a request while the client is still delivering a callback. WaitAll() must also
        // cover this new one, since its status is read right after that single call.
        second = client_.PostForm(server_.base() + "echo", {});
    });
    ASSERT_TRUE(client_.WaitAll(10s));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Status(), 200);
    EXPECT_EQ(server_.Requests().size(), 2u);
}

// With a base that does not match, nothing is cut off and the full URL is recorded.
TEST_F(HttpClientTest, UrlsOutsideTheBaseAreRecordedWhole) {
    client_.SetRecordBase("https://elsewhere/api/v1/");
    client_.Get(server_.base() + "echo");
    ASSERT_TRUE(client_.WaitAll(10s));
    EXPECT_EQ(client_.RequestLines().back(), "GET " + server_.base() + "echo");
}

// The inner block destroys the client while the handle lives on. The request must then count as
// done with a network error, and its callback must stay silent.
TEST(HttpClientLifetime, ClosingTheClientEndsItsRequestsWithoutCallbacks) {
    TestServer server;
    bool called = false;
    std::shared_ptr<HttpRequest> request;
    {
        HttpClientSettings settings;
        settings.extraCaFile = server.certificate();
        HttpClient client(settings);
        request = client.Get(server.base() + "hold");
        request->OnComplete([&](const HttpRequest&) { called = true; });
        client.Poll();
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
    // Cancelling after the client is gone has to be harmless, so a handle must not reach back to
    // it.
    request->Cancel();
    EXPECT_FALSE(called);
    server.Release();
}

}  // namespace
}  // namespace engine
