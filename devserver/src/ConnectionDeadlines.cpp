#include "ConnectionDeadlines.h"

#include "Log.h"

#include <sys/socket.h>

namespace devserver {

namespace {

// How often the watcher looks at least; deadlines are seconds, so this is precise enough.
constexpr std::chrono::milliseconds kTick{100};

}  // namespace

ConnectionDeadlines::ConnectionDeadlines(std::chrono::milliseconds headTime, std::chrono::milliseconds idleTime)
    : headTime_(headTime), idleTime_(idleTime) {
    // The free callback of this index is how a connection's end reaches us: OpenSSL calls it from SSL_free,
    // before cpp-httplib closes the socket, so a socket we shut down is never one reused by another.
    freeIndex_ = SSL_get_ex_new_index(0, this, nullptr, nullptr, &ConnectionDeadlines::onFree);
    watcher_ = std::thread([this] { watchLoop(); });
}

ConnectionDeadlines::~ConnectionDeadlines() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
    if (freeIndex_ >= 0) {
        CRYPTO_free_ex_index(CRYPTO_EX_INDEX_SSL, freeIndex_);
    }
}

bool ConnectionDeadlines::watch(SSL_CTX* ctx) {
    if (freeIndex_ < 0 || SSL_CTX_get_app_data(ctx) != nullptr) {
        logError("the TLS context cannot carry connection deadlines");
        return false;
    }
    SSL_CTX_set_app_data(ctx, this);
    SSL_CTX_set_info_callback(ctx, &ConnectionDeadlines::onInfo);
    return true;
}

void ConnectionDeadlines::onInfo(const SSL* ssl, int where, int) {
    // Called as SSL_accept begins, before the first byte is read, so silent clients are covered too.
    if ((where & SSL_CB_HANDSHAKE_START) == 0) {
        return;
    }
    auto* self = static_cast<ConnectionDeadlines*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
    if (self) {
        self->started(ssl);
    }
}

void ConnectionDeadlines::onFree(void* parent, void*, CRYPTO_EX_DATA*, int, long, void* argp) {
    static_cast<ConnectionDeadlines*>(argp)->ended(static_cast<const SSL*>(parent));
}

void ConnectionDeadlines::started(const SSL* ssl) {
    std::lock_guard lock(mutex_);
    // A renegotiation starts a handshake again: the connection keeps the deadline it has.
    if (connections_.try_emplace(ssl, Connection{SSL_get_fd(ssl), Clock::now() + headTime_}).second) {
        SSL_set_ex_data(const_cast<SSL*>(ssl), freeIndex_, this);
    }
}

void ConnectionDeadlines::ended(const SSL* ssl) {
    std::lock_guard lock(mutex_);
    connections_.erase(ssl);
}

void ConnectionDeadlines::setDeadline(const SSL* ssl, Clock::time_point deadline) {
    std::lock_guard lock(mutex_);
    const auto found = connections_.find(ssl);
    if (found != connections_.end()) {
        found->second.deadline = deadline;
    }
}

void ConnectionDeadlines::requestStarted(const SSL* ssl) { setDeadline(ssl, Clock::time_point::max()); }

void ConnectionDeadlines::requestDone(const SSL* ssl) { setDeadline(ssl, Clock::now() + idleTime_ + headTime_); }

void ConnectionDeadlines::watchLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, kTick);
        const auto now = Clock::now();
        for (auto& [ssl, connection] : connections_) {
            if (connection.deadline <= now) {
                // Ends the thread's blocked read; the connection then closes and frees itself.
                ::shutdown(connection.socket, SHUT_RDWR);
                connection.deadline = Clock::time_point::max();
            }
        }
    }
}

}  // namespace devserver
