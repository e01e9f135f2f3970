// Slow and silent connections: they neither hold the server's threads from fresh requests nor keep
// their own connection past the head deadline.
#include "ServerTest.h"

#include <openssl/ssl.h>

#include <chrono>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver::test {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

int portOf(const std::string& baseUrl) {
    const auto colon = baseUrl.rfind(':');
    return std::stoi(baseUrl.substr(colon + 1, baseUrl.find('/', colon) - colon - 1));
}

// A plain TCP connection to the server's port; closed with the object.
class Socket {
public:
    explicit Socket(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Socket() { ::close(fd_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int fd() const { return fd_; }
    bool connected() const { return connected_; }
    bool send(const std::string& bytes) const {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

private:
    int fd_;
    bool connected_ = false;
};

// A TLS session over a Socket (no certificate check: only timing matters here).
class TlsConnection {
public:
    explicit TlsConnection(int port) : socket_(port), ctx_(SSL_CTX_new(TLS_client_method())) {
        ssl_ = SSL_new(ctx_);
        SSL_set_fd(ssl_, socket_.fd());
        handshaken_ = socket_.connected() && SSL_connect(ssl_) == 1;
    }
    ~TlsConnection() {
        SSL_free(ssl_);
        SSL_CTX_free(ctx_);
    }
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;

    bool handshaken() const { return handshaken_; }
    bool send(const std::string& bytes) { return SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())) > 0; }
    // True once the server has closed: readable, and the read finds no data.
    bool closedWithin(std::chrono::milliseconds wait) {
        pollfd p{socket_.fd(), POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
        char byte = 0;
        return SSL_read(ssl_, &byte, 1) <= 0;
    }
    int fd() const { return socket_.fd(); }

private:
    Socket socket_;
    SSL_CTX* ctx_;
    SSL* ssl_ = nullptr;
    bool handshaken_ = false;
};

// True once the peer closed a plain socket.
bool closedWithin(int fd, std::chrono::milliseconds wait) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
    char byte = 0;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

class SlowClientTest : public ServerTest {};

TEST_F(SlowClientTest, AFreshRequestIsAnsweredWhile200ConnectionsHang) {
    const int port = portOf(server.baseUrl());
    std::vector<std::unique_ptr<Socket>> hanging;
    for (int i = 0; i < 200; ++i) {
        hanging.push_back(std::make_unique<Socket>(port));
        ASSERT_TRUE(hanging.back()->connected());
        // Half never start TLS, half start a ClientHello and stop after its record header.
        if (i % 2 == 1) {
            ASSERT_TRUE(hanging.back()->send(std::string("\x16\x03\x01", 3)));
        }
    }
    std::this_thread::sleep_for(200ms);  // the server has taken them all in

    HttpsClient fresh = server.client();
    const auto started = Clock::now();
    const HttpReply reply = fresh.get("server:status");
    const auto took = Clock::now() - started;
    EXPECT_TRUE(isEnvelope(reply));
    EXPECT_LT(took, 2s) << "the fresh request waited behind the hanging ones";
}

TEST_F(SlowClientTest, SlowConnectionsAreCutAtTheirDeadline) {
    server.stop();
    server.start({"--head-timeout-ms", "1000"});
    const int port = portOf(server.baseUrl());

    Socket silent(port);
    ASSERT_TRUE(silent.connected());
    TlsConnection oneByte(port);
    ASSERT_TRUE(oneByte.handshaken());
    ASSERT_TRUE(oneByte.send("G"));
    TlsConnection trickle(port);
    ASSERT_TRUE(trickle.handshaken());

    // Each byte comes well inside cpp-httplib's read timeout, so only a deadline for the whole head ends it.
    std::string head = "GET /api/v1/server:status HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    head.append(200, 'x').append("\r\n\r\n");
    const auto started = Clock::now();
    bool cut = false;
    for (std::size_t i = 0; i < head.size() && Clock::now() - started < 5s; ++i) {
        if (!trickle.send(head.substr(i, 1)) || trickle.closedWithin(200ms)) {
            cut = true;
            break;
        }
    }
    EXPECT_TRUE(cut) << "a head sent a byte at a time was never cut";
    EXPECT_LT(Clock::now() - started, 5s);
    EXPECT_TRUE(oneByte.closedWithin(3s));
    EXPECT_TRUE(closedWithin(silent.fd(), 3s)) << "a connection that never starts TLS";

    // The deadline stops while a handler runs: a reply that takes longer than the head time still comes.
    ctl({"fault", "--path", "server:status", "--kind", "delay", "--ms", "1500", "--count", "1"});
    HttpsClient client = server.client();
    const HttpReply slow = client.get("server:status");
    EXPECT_TRUE(isEnvelope(slow)) << slow.curl << " " << slow.status;
}

}  // namespace

}  // namespace devserver::test
