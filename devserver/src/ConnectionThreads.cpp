#include "ConnectionThreads.h"

namespace devserver {

ConnectionThreads::~ConnectionThreads() { shutdown(); }

void ConnectionThreads::enqueue(std::function<void()> connection) {
    std::lock_guard lock(mutex_);
    if (stopping_) {
        return;  // cpp-httplib stops accepting before it shuts the queue down; nothing may start after that
    }
    waiting_.push_back(std::move(connection));
    // More waiting connections than idle threads: one more thread, while under the cap.
    if (waiting_.size() > idle_ && threads_.size() < maxThreads_) {
        threads_.emplace_back([this] { work(); });
    } else {
        wake_.notify_one();
    }
}

void ConnectionThreads::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (auto& thread : threads) {
        thread.join();
    }
}

void ConnectionThreads::work() {
    for (;;) {
        std::function<void()> connection;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            --idle_;
            if (waiting_.empty()) {
                return;
            }
            connection = std::move(waiting_.front());
            waiting_.pop_front();
        }
        connection();
    }
}

}  // namespace devserver
