#pragma once
#include <chrono>

#include "engine/core/FrameSystem.h"
#include "engine/net/HttpClient.h"

namespace engine {

// The game's HTTP client, polled at frame step 1 so replies reach the game at a fixed point of the
// frame. Game code finds it as engine::Current<HttpSystem>()->client().
class HttpSystem : public FrameSystem {
public:
    explicit HttpSystem(HttpClientSettings settings) : client_(std::move(settings)) {}

    HttpClient& client() { return client_; }
    void OnInput(Engine&) override { client_.Poll(); }

    // For scripted runs: before a frame, wait (in real time, bounded) until every request in flight has
    // been answered, so a run does not depend on how fast the server is. False when the time ran out.
    [[nodiscard]] bool Settle(std::chrono::milliseconds timeout) {
        return client_.InFlight() == 0 || client_.WaitAll(timeout);
    }

private:
    HttpClient client_;
};

}  // namespace engine
