/*
 * Measures the client side of the server interface: parsing a large reply, and the cost of a
 * client frame with and without requests waiting. The two frame benchmarks are meant to be read
 * together, the idle one being the baseline to subtract.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "server/ApiOperation.h"
#include "server/ClientEngine.h"
#include "server/RecordingServer.h"
#include "server/api/NFTS.h"
#include "server/api/NFTSData.h"

namespace {

// Builds the reply by hand with count records that differ only in id, name and nftId. The
// properties value is itself JSON held in a string, hence its escaped quotes.
std::string MyHipposReply(int count) {
    std::string hippos;
    for (int i = 0; i < count; ++i) {
        if (i > 0) hippos += ",";
        hippos +=
            R"({"id":)" + std::to_string(1000 + i) + R"(,"name":"Hippo )" + std::to_string(i) +
            R"(","level":7,"quality":3,"category":1,"type":0,"image":"hippo_3.png","description":"A calm hippo",)"
            R"("balance":0,"nftId":)" +
            std::to_string(i) +
            R"(,"tokenAddress":"0x5f2c8a9d3b7e41f0a6c2d8e9b1f3a5c7d9e0b2a4","mintTime":1672531200000,)"
            R"("personalized":null,"properties":"{\"efficiency\":[3,9],\"health\":30,\"stamina\":5,\"healthStart\":1672531200000}",)"
            R"("createTime":1672531200000,"avatar":"0a1b2c3d4e5f60718293a4b5c6"})";
    }
    return R"({"code":"0","data":[)" + hippos + R"(],"msg":"success","success":true})";
}

// The strict mapper on an nfts:myHippos reply of 50 hippos.
void BM_ReadMyHippos50(benchmark::State& state) {
    // Built outside the loop, so only the reading is timed.
    const std::string reply = MyHipposReply(50);
    for (auto _ : state) {
        auto record = NFT::API::ReadReply<NFTSMyHipposResult>(reply);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}
BENCHMARK(BM_ReadMyHippos50);

// What 50 operations in flight add to one frame: the frame with HTTP polling and 50 suspended
// routines, the server holding every reply.
void BM_FrameWith50InFlight(benchmark::State& state) {
    RecordingServer server;
    // Set before any request goes out, otherwise early replies could finish some operations before
    // the timing starts.
    server.Hold("nfts:myHippos");
    TempFolder data;
    engine::Settings settings;
    settings.test = true;
    settings.testBaseUrl = server.base();
    settings.caFile = server.certificate().string();
    ClientEngine client(settings, data.path());
    for (int i = 0; i < 50; ++i) NFT::API::NFTS::Instance().NFTS_MyHippos([](auto) {});
    // Let the connections and handshakes settle first.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < settle) client.Frame();
    for (auto _ : state) client.Frame();
    // Read before the release, so a value of 50 shows that every request was still waiting
    // throughout the timed frames.
    state.counters["in_flight"] = static_cast<double>(client.http().InFlight());
    server.Release();
}
BENCHMARK(BM_FrameWith50InFlight)->Unit(benchmark::kMicrosecond);

// Uses default settings and issues no request, leaving just the frame's fixed cost.
void BM_FrameIdle(benchmark::State& state) {
    TempFolder data;
    engine::Settings settings;
    ClientEngine client(settings, data.path());
    for (auto _ : state) client.Frame();
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
