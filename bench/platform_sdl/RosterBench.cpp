/*
 * Measures how smoothly the hippo roster scrolls while its pictures are still arriving. The
 * benchmark at the end starts a child process with a fresh data folder. That child, RosterChild,
 * runs a loopback HTTPS server with made-up hippos, starts the game against it, opens the roster
 * and waits until the rows are built. It then drags the list with a scripted finger, timing each
 * frame, and prints seven numbers on stdout. The benchmark reads them back by position, so the
 * print and the scan must keep the same order and count.
 */
#include "RosterBench.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <thread>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameChildOptions.h"
#include "GameWiring.h"
#include "StartScreenBench.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/json/Record.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "frame/UIRoot.h"
#include "hub/NFT_HipposImage.h"
#include "hub/NFT_HipposList.h"
#include "platform/sdl/SdlBackend.h"
#include "engine_net/TestServer.h"
#include "server/api/NFTSData.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kWindow{540, 960};
constexpr double kFrame = 1.0 / 60.0;
// BuiltRoster waits for exactly this many entries, so the server must send the same number.
constexpr int kHippos = 50;
// Image names cycle through hippo_1.png to hippo_8.png, so the pictures folder has to hold all of
// these.
constexpr int kServerPictures = 8;

// Takes a copy because it sorts. The index is rounded down: for 300 samples, q = 0.99 gives 0.99 *
// 299 = 296.01, so element 296, the fourth slowest. The empty case is real here: no frame may have
// started with a decode pending.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

// Binary mode keeps PNG bytes unchanged; a file that can't be opened yields an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The data is pasted in unquoted, so it must already be JSON: a string reply brings its own
// quotes, and no data is the word null.
std::string Envelope(const std::string& data) {
    return R"({"code":"0","data":)" + data + R"(,"msg":"","success":true})";
}

// The k-th of 50 hippos as devserver's mixed grant varies them: every third a layered avatar (of a
// random code here), the others its server picture, every fifth its personalised one.
NFTSData MixedHippo(int k, std::mt19937& random) {
    NFTSData h;
    h.id = 1000 + k;
    h.name = "Hippo";
    h.type = std::array<int64_t, 6>{0, 1, 0, 2, 0, 1}[static_cast<size_t>(k % 6)];
    h.quality = k % 7;
    h.level = 1 + k % 10;
    h.image = fmt::format("hippo_{}.png", 1 + k % kServerPictures);
    // Two hex digits per layer, each layer 01 to 06. Drawing only for these hippos is fine because
    // the generator has a fixed seed and the calls come in order of k, so a rerun gets the same
    // codes.
    if (k % 3 == 1) {
        std::uniform_int_distribution<int> value(1, 6);
        std::string code;
        for (size_t layer = 0; layer < NFT_HipposImage::kLayers; ++layer) code += fmt::format("{:02x}", value(random));
        h.avatar = code;
    }
    // Independent of the avatar test above: k = 4 satisfies both and gets a layer code as well as
    // this record, with tokenId 1004 equal to its id.
    if (k % 5 == 4) h.personalized = fmt::format(R"({{"avatar":"avatar_{}.png","tokenId":{}}})", 1 + k % 8, 1000 + k);
    h.nftId = k % 2 == 0 ? 100 + k : 0;
    const int low = 3 + k % 5;
    // For k = 9, low is 7, so this gives efficiency [7,14], health 20 and stamina 9.
    h.properties = fmt::format(R"({{"efficiency":[{},{}],"health":{},"stamina":{}}})", low, low + 5 + k % 7,
                               10 + (k % 4) * 10, k % 11);
    return h;
}

// The server as the roster sees it, on loopback: the hippos, the hippo in use, the picture base and
// the server pictures (devserver's own files, sent as pictures so that nothing compresses them);
// every other call a success without data.
class RosterServer {
public:
    // The order matters: the certificate must exist before the SSL server loads it, the port must
    // be bound before base() can go into a reply, and the replies must be complete before the
    // listening thread starts.
    RosterServer() {
        char pattern[] = "/tmp/hr-bench-roster-server-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        testing_support::MakeSelfSignedCertificate(dir_);
        server_ = std::make_unique<httplib::SSLServer>((dir_ / "cert.pem").c_str(), (dir_ / "key.pem").c_str());
        server_->set_tcp_nodelay(true);
        // The name pattern admits no slash, so a request picks a file directly inside the pictures
        // folder.
        server_->Get(R"(/api/v1/pictures/(\w+\.png))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(ReadFile(std::filesystem::path(HR_DEVSERVER_PICTURES_DIR) / req.matches[1].str()),
                            "image/png");
        });
        // Captures this, so the server object has to stay at one address while it listens. An
        // unlisted call gets a success with null data.
        auto api = [this](const httplib::Request& req, httplib::Response& res) {
            const auto it = replies_.find(req.matches[1]);
            res.set_content(Envelope(it == replies_.end() ? "null" : it->second), "application/json");
        };
        server_->Get(R"(/api/v1/([\w:]+))", api);
        server_->Post(R"(/api/v1/([\w:]+))", api);
        // The system picks a free port, so concurrent runs don't compete for one.
        port_ = server_->bind_to_any_port("127.0.0.1");
        std::mt19937 random(50);
        std::vector<NFTSData> hippos;
        for (int k = 0; k < kHippos; ++k) hippos.push_back(MixedHippo(k, random));
        // The hippo in use is "1000", the id of k = 0. As base() ends in a slash, the picture base
        // becomes .../api/v1/pictures, which the first route serves.
        replies_ = {{"nfts:myHippos", engine::json::WriteLenient(hippos)},
                    {"game:getUsingHippo", R"("1000")"},
                    {"sys:resourcesUrls", R"({"images":{"hippo":")" + base() + R"(pictures"}})"}};
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return; without it join() would wait forever, and destroying
    // an unjoined thread would end the process.
    ~RosterServer() {
        server_->stop();
        thread_.join();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    RosterServer(const RosterServer&) = delete;
    RosterServer& operator=(const RosterServer&) = delete;

    std::string base() const { return "https://127.0.0.1:" + std::to_string(port_) + "/api/v1/"; }
    std::filesystem::path certificate() const { return dir_ / "cert.pem"; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = -1;
    // JSON data by call name. Filled before the thread starts and not changed afterwards, so the
    // handlers read it without a lock.
    std::map<std::string, std::string> replies_;
};

// The roster once all its rows are built; none before.
NFT_HipposList* BuiltRoster() {
    UIRoot* root = UIRoot::Existing();
    NFT_HipposList* roster = root ? root->FindUI<NFT_HipposList>() : nullptr;
    if (!roster || !roster->datas() || roster->datas()->size() != static_cast<size_t>(kHippos)) return nullptr;
    return roster;
}

// Null when the object or its ScrollRect is absent, which RosterChild reports as a failure.
engine::ScrollRect* ListOf(NFT_HipposList& roster) {
    engine::Object* list = roster.gameObject().Find("Panel/List");
    return list ? list->GetComponent<engine::ScrollRect>() : nullptr;
}

// A finger on the list: three steady strokes down the list (12 px a frame for 50 frames each), then
// three flicks (110 px a frame for 5 frames) that it lets coast for 40 frames each: about 300 frames
// that reach the end of the 50 rows.
class RosterDragger {
public:
    explicit RosterDragger(engine::Input& input) : input_(input) {
        // A stroke takes moves + 2 + coast frames, counting press and release: 3 * 52 + 3 * 47 =
        // 297 in all. Later calls do nothing.
        for (int i = 0; i < 3; ++i) strokes_.push_back({50, 12.0f, 0});
        for (int i = 0; i < 3; ++i) strokes_.push_back({5, 110.0f, 40});
    }
    void NextFrame() {
        if (stroke_ >= strokes_.size()) return;
        const Stroke& stroke = strokes_[stroke_];
        if (frame_ == 0) {
            // Each stroke starts again from the same point, so the finger stays in the window: 50
            // * 12 = 600 px takes it from y 800 to 200, a flick to 250.
            position_ = kStart;
            input_.Push({engine::PointerEvent::Type::Press, position_, 0});
        } else if (frame_ <= stroke.moves) {
            position_.y -= stroke.step;
            input_.Push({engine::PointerEvent::Type::Move, position_, 0});
        } else if (frame_ == stroke.moves + 1) {
            input_.Push({engine::PointerEvent::Type::Release, position_, 0});
        }
        // For a flick, frame 0 presses, 1 to 5 move, 6 releases and 7 to 46 only let the list
        // coast.
        if (++frame_ > stroke.moves + 1 + stroke.coast) {
            frame_ = 0;
            ++stroke_;
        }
    }

private:
    struct Stroke {
        int moves;
        float step;
        int coast;
    };
    static constexpr glm::vec2 kStart{static_cast<float>(kWindow.x) / 2.0f, 800.0f};
    engine::Input& input_;
    std::vector<Stroke> strokes_;
    size_t stroke_ = 0;
    int frame_ = 0;
    glm::vec2 position_ = kStart;
};

// Rows whose hippo shows no picture yet: a faster run may end before the stand-in sent them all.
int RowsWithoutPicture(NFT_HipposList& roster) {
    engine::Object* content = roster.gameObject().Find("Panel/List/viewport/content");
    int missing = 0;
    for (size_t i = 0; content && i < content->childCount(); ++i) {
        engine::Object* icon = content->child(i)->Find("Hippo/Icon");
        const NFT_HipposImage* image = icon ? icon->GetComponent<NFT_HipposImage>() : nullptr;
        // Rows without the image component or a first image are left out of the count, so the
        // result covers only rows able to show one.
        if (!image || image->Images.empty() || !image->Images[0]) continue;
        missing += !image->Images[0]->gameObject().activeSelf() || !image->Images[0]->sprite;
    }
    return missing;
}

// What the last frame's UI asks the rasteriser to fill, on stderr: where its fragment work goes.
void PrintDrawList(engine::Engine& engine) {
    engine::UiSystem* ui = engine.GetSystem<engine::UiSystem>();
    if (!ui) return;
    engine::UiDrawList list;
    ui->BuildDrawList(engine, list);
    const engine::UiRect screen{0, 0, static_cast<float>(kWindow.x), static_cast<float>(kWindow.y)};
    size_t quads = 0;
    double pixels = 0;
    for (const engine::UiDrawItem& item : list.items) {
        quads += item.kind == engine::UiDrawItem::Kind::Quad;
        // Only the part inside both clip and window counts. Overlapping items each add their area,
        // so the sum includes overdraw; one full-window item adds 540 * 960, about 0.52 M pixels.
        const engine::UiRect area = item.clip ? engine::UiRect::Intersection(item.rect, *item.clip) : item.rect;
        const engine::UiRect shown = engine::UiRect::Intersection(area, screen);
        if (!shown.empty()) pixels += static_cast<double>(shown.width) * shown.height;
    }
    double opaque = 0;
    for (const engine::UiDrawList::OpaqueArea& cover : list.opaqueAreas) {
        opaque += static_cast<double>(cover.area.width) * cover.area.height;
    }
    // Goes to stderr because the benchmark parses stdout from its first character.
    std::fprintf(stderr, "roster draw list: %zu items (%zu quads), %.2f M pixels, %zu opaque areas of %.2f M pixels\n",
                 list.items.size(), quads, pixels / 1e6, list.opaqueAreas.size(), opaque / 1e6);
}

}  // namespace

int RosterChild(const char* dataDir, int frames, const char* screenshot) {
    // Declared before the application so that it is destroyed after it, and the game has its
    // server until the end.
    const RosterServer server;
    RegisterGameComponents();
    engine::AppOptions options = GameChildStart(dataDir);
    options.settings.test = true;
    options.settings.testBaseUrl = server.base();
    // The server's certificate is self-signed, so the game must be given it as its authority for
    // the HTTPS connection to verify.
    options.settings.caFile = server.certificate().string();
    platform::sdl::SdlBackend backend(GameChildWindow());
    engine::Application app(options, backend);
    app.SetGameSetup(SetUpGame);
    if (!app.Start([](const char*) { return std::optional<std::string>(); })) return 1;
    if (!ShowLoggedInStartScreen(app)) return 1;
    engine::Engine& engine = app.engine();
    UIRoot* root = UIRoot::Existing();
    if (!root) return 1;
    engine.RunFrame(kFrame);
    backend.Present(engine);
    if (!root->OpenUI<NFT_HipposList>()) return 1;
    NFT_HipposList* roster = nullptr;
    // Up to 600 untimed frames, 10 s of game time, for the reply to arrive and the rows to be
    // built; on running out, roster is null.
    for (int i = 0; i < 600 && !(roster = BuiltRoster()); ++i) {
        engine.RunFrame(kFrame);
        backend.Present(engine);
    }
    engine::ScrollRect* list = roster ? ListOf(*roster) : nullptr;
    if (!list) {
        std::fprintf(stderr, "roster: its 50 rows were not built\n");
        return 1;
    }
    const engine::Resources& resources = *engine.GetSystem<engine::Resources>();
    RosterDragger dragger(*engine.GetSystem<engine::Input>());
    std::vector<double> ms, decodeMs;
    for (int i = 0; i < frames; ++i) {
        // Read before the frame runs, since the frame itself may use up the pending decodes.
        const bool decoding = resources.pictureDecodes().Pending() > 0;
        const auto start = Clock::now();
        dragger.NextFrame();
        engine.RunFrame(kFrame);
        backend.Present(engine);
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ms.push_back(elapsed);
        if (decoding) decodeMs.push_back(elapsed);
    }
    if (screenshot && !backend.WriteScreenshot(engine, screenshot)) return 1;
    PrintDrawList(engine);
    // Scrolled is 1 minus the normalised position, so a position of 0 prints as 1.
    fmt::print("{} {} {} {} {} {} {}\n", Percentile(ms, 0.5), Percentile(ms, 0.99), Percentile(decodeMs, 0.5),
               Percentile(decodeMs, 0.99), decodeMs.size(), 1.0f - list->verticalNormalizedPosition(),
               RowsWithoutPicture(*roster));
    std::fflush(stdout);
    return 0;
}

namespace {

// The roster child in a fresh process with a fresh data folder.
void BM_FrameRoster50(benchmark::State& state) {
    double median = 0, p99 = 0, decodeMedian = 0, decodeP99 = 0, decodeFrames = 0, scrolled = 0, missing = 0;
    for (auto _ : state) {
        char folder[] = "/tmp/hr-bench-roster-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            state.SkipWithError("no temporary folder");
            return;
        }
        const std::string out = RunChild("--child=roster", nullptr, folder);
        std::error_code ec;
        // Removed before the output is checked, so a failed child leaves no folder behind either.
        std::filesystem::remove_all(folder, ec);
        // RosterChild prints its numbers only once everything has worked, so fewer than seven
        // values means it failed.
        if (std::sscanf(out.c_str(), "%lf %lf %lf %lf %lf %lf %lf", &median, &p99, &decodeMedian, &decodeP99,
                        &decodeFrames, &scrolled, &missing) != 7) {
            state.SkipWithError("the child run failed");
            return;
        }
    }
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["decoding_median_ms"] = decodeMedian;
    state.counters["decoding_p99_ms"] = decodeP99;
    state.counters["decoding_frames"] = decodeFrames;
    state.counters["scrolled"] = scrolled;
    state.counters["rows_without_picture"] = missing;
}
// One iteration is enough, as the child times its own frames; the benchmark's own time covers the
// whole process run.
BENCHMARK(BM_FrameRoster50)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
