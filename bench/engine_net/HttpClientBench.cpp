// The frame cost of HttpClient::Poll() with 50 requests waiting for their replies.
#include <benchmark/benchmark.h>

#include "engine/net/HttpClient.h"
#include "engine_net/TestServer.h"

namespace {

using namespace std::chrono_literals;

void PollWithFiftyInFlight(benchmark::State& state) {
    testing_support::TestServer server;
    engine::HttpClientSettings settings;
    settings.extraCaFile = server.certificate();
    engine::HttpClient client(settings);
    std::vector<std::shared_ptr<engine::HttpRequest>> requests;
    for (int i = 0; i < 50; ++i) requests.push_back(client.Get(server.base() + "hold?i=" + std::to_string(i)));
    // Connected, handshaken and sent: from here on each Poll is a frame that waits for replies.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (server.Requests().size() < 50 && std::chrono::steady_clock::now() < deadline) client.Poll();
    if (server.Requests().size() < 50) state.SkipWithError("requests did not reach the server");
    for (auto _ : state) client.Poll();
    state.counters["in_flight"] = static_cast<double>(client.InFlight());
    server.Release();
    if (!client.WaitAll(10s)) state.SkipWithError("requests did not finish");
}
BENCHMARK(PollWithFiftyInFlight)->Unit(benchmark::kMicrosecond);

// A request from start to callback against a kept-alive connection.
void GetRoundTrip(benchmark::State& state) {
    testing_support::TestServer server;
    engine::HttpClientSettings settings;
    settings.extraCaFile = server.certificate();
    engine::HttpClient client(settings);
    for (auto _ : state) {
        auto request = client.Get(server.base() + "echo");
        if (!client.WaitAll(10s) || request->Status() != 200) state.SkipWithError("request failed");
    }
}
BENCHMARK(GetRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
