// Reading an nfts:myHippos reply of 50 hippos with the strict mapper.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/json/Record.h"

namespace {

using engine::json::Field;

// HippoText writes the same 16 keys that Fields() lists. A member added here should be added in
// both places, or the benchmark will not exercise it. The optional members can hold a null, which
// the test data uses for "personalized".
struct Hippo {
    std::int64_t id = 0;
    std::optional<std::string> name;
    std::int64_t level = 0;
    std::int64_t quality = -1;
    std::int64_t category = 0;
    std::int64_t type = -1;
    std::optional<std::string> image;
    std::optional<std::string> description;
    std::int64_t balance = 0;
    // The only 32-bit number in the record; the generated values run from 500 to 549.
    std::int32_t nftId = 0;
    std::optional<std::string> tokenAddress;
    std::int64_t mintTime = 0;
    std::optional<std::string> personalized;
    std::optional<std::string> properties;
    // The generated times have 16 digits here and 13 in mintTime, far beyond what 32 bits can
    // hold.
    std::int64_t createTime = -1;
    std::optional<std::string> avatar;

    static constexpr auto Fields() {
        return engine::json::Fields(Field("id", &Hippo::id), Field("name", &Hippo::name), Field("level", &Hippo::level),
                                    Field("quality", &Hippo::quality), Field("category", &Hippo::category),
                                    Field("type", &Hippo::type), Field("image", &Hippo::image),
                                    Field("description", &Hippo::description), Field("balance", &Hippo::balance),
                                    Field("nftId", &Hippo::nftId), Field("tokenAddress", &Hippo::tokenAddress),
                                    Field("mintTime", &Hippo::mintTime), Field("personalized", &Hippo::personalized),
                                    Field("properties", &Hippo::properties), Field("createTime", &Hippo::createTime),
                                    Field("avatar", &Hippo::avatar));
    }
};

struct MyHipposReply {
    std::optional<std::string> code;
    std::vector<Hippo> data;
    std::optional<std::string> msg;
    bool success = false;

    static constexpr auto Fields() {
        return engine::json::Fields(Field("code", &MyHipposReply::code), Field("data", &MyHipposReply::data),
                                    Field("msg", &MyHipposReply::msg), Field("success", &MyHipposReply::success));
    }
};

// Builds one record as JSON text whose values vary with the index, so the 50 records are not
// identical. "personalized" brings its own quotes: for i = 3 it is a string that holds escaped
// JSON with tokenId 1003, while for i = 4 it is a bare null. Indexes divisible by 3 get the
// string, which makes 17 of the 50.
std::string HippoText(int i) {
    const std::string personalized =
        i % 3 == 0 ? fmt::format(R"("{{\"avatar\":\"personal_{}.png\",\"tokenId\":{}}}")", i, 1000 + i) : "null";
    // Doubled braces come out as single ones, and the raw strings keep each backslash so that the
    // inner quotes stay escaped in the JSON. Arguments are matched by position, so a new
    // placeholder needs its value at the same place in the list. The address is padded to 40 hex
    // digits, and the index in the image name to four, as in hippo_0007.png.
    return fmt::format(
        R"({{"id":{},"name":"Hippo Runner #{}","level":{},"quality":{},"category":2,"type":{},)"
        R"("image":"hippo_{:04}.png","description":"A cheerful hippo that loves to run through the savanna.",)"
        R"("balance":0,"nftId":{},"tokenAddress":"0x{:040x}","mintTime":1700000{:06},)"
        R"("personalized":{},"properties":"{{\"efficiency\":[{},{}],\"health\":30,\"stamina\":100,\"healthStart\":-1}}",)"
        R"("createTime":1700000{:06}123,"avatar":"0a1b2c3d4e5f60718293a4b5c6"}})",
        9000 + i, i, 1 + i % 30, i % 7, i % 5 == 0 ? 1 : 0, i, 500 + i, 0xabcdef12345ull * (i + 1), i, personalized,
        10 + i, 20 + i, i);
}

std::string ReplyText() {
    std::string text = R"({"code":"0","data":[)";
    for (int i = 0; i < 50; ++i) {
        if (i > 0) text += ',';
        text += HippoText(i);
    }
    text += R"(],"msg":"success","success":true})";
    return text;
}

void BM_StrictReadMyHippos(benchmark::State& state) {
    const std::string text = ReplyText();
    // One read before timing makes sure that the loop measures successful parses and not an early
    // failure.
    if (!engine::json::ReadStrict<MyHipposReply>(std::string_view(text))) {
        state.SkipWithError("reply did not read");
        return;
    }
    for (auto _ : state) {
        auto reply = engine::json::ReadStrict<MyHipposReply>(std::string_view(text));
        benchmark::DoNotOptimize(reply);
    }
    // Bytes per iteration times iterations lets the library report throughput next to the time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_StrictReadMyHippos);

}  // namespace

BENCHMARK_MAIN();
