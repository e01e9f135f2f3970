#pragma once
// Deadlines for each TLS connection: from the start of its handshake it has `headTime` to deliver its
// first request, and after each reply `idleTime + headTime` for the next. A connection past its
// deadline is shut down, which ends the blocked read of its thread. No deadline while a handler runs.
#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace devserver {

class ConnectionDeadlines {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionDeadlines(std::chrono::milliseconds headTime, std::chrono::milliseconds idleTime);
    ~ConnectionDeadlines();
    ConnectionDeadlines(const ConnectionDeadlines&) = delete;
    ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

    // Watches every connection made with ctx, from its handshake's start until it is freed; false when
    // the context cannot carry the watch (its app data is taken).
    bool watch(SSL_CTX* ctx);

    void requestStarted(const SSL* ssl);
    void requestDone(const SSL* ssl);

private:
    struct Connection {
        int socket = -1;
        Clock::time_point deadline;
    };

    static void onInfo(const SSL* ssl, int where, int ret);
    static void onFree(void* parent, void* ptr, CRYPTO_EX_DATA* data, int index, long argl, void* argp);
    void started(const SSL* ssl);
    void ended(const SSL* ssl);
    void setDeadline(const SSL* ssl, Clock::time_point deadline);
    void watchLoop();

    const std::chrono::milliseconds headTime_;
    const std::chrono::milliseconds idleTime_;
    int freeIndex_ = -1;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::unordered_map<const SSL*, Connection> connections_;
    std::thread watcher_;
};

}  // namespace devserver
