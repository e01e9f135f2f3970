// Frame time of a busy scene, start-up time and peak memory of the desktop renderer.
// Run as: taskset -c 0,1 env LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen ./platform_sdl_bench
// (--screenshot FILE writes the scene as a PNG instead; --child=level Level_1 draws 30 frames of a
// runner level, for raster_work.sh).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "LevelRenderBench.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/GlContext.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/SdlBackend.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kWindow{540, 960};

engine::PictureRef Checker() {
    auto p = std::make_shared<engine::Picture>();
    p->width = p->height = 64;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint8_t v = ((x / 8 + y / 8) % 2) != 0 ? 255 : 120;
            p->rgba.insert(p->rgba.end(), {v, v, 255, 255});
        }
    }
    return p;
}

// 500 lit boxes on a 25 x 20 grid ahead of the camera, under fog, and 50 UI images with a label each.
void BuildScene(engine::Engine& engine) {
    engine::InstallScene3d(engine);
    engine::Object* cam = engine.scene().CreateObject("Main Camera");
    cam->transform().SetPosition({0, 6, -8});
    cam->transform().SetEulerAngles({20, 0, 0});
    cam->AddComponent<engine::Camera>()->isMain = true;
    auto* settings = engine.scene().CreateObject("Environment")->AddComponent<engine::RenderSettings>();
    settings->fog = true;
    settings->fogColor = {0.85f, 0.9f, 1.0f, 1.0f};
    settings->fogStartDistance = 10;
    settings->fogEndDistance = 60;
    for (int i = 0; i < 500; ++i) {
        engine::Object* box = engine.scene().CreateObject("Box");
        box->transform().SetPosition({(i % 25 - 12) * 1.6f, 0.5f, (i / 25) * 2.5f});
        auto* r = box->AddComponent<engine::MeshRenderer>();
        r->material().color = {0.3f + 0.7f * (i % 7) / 6.0f, 0.5f, 0.3f + 0.7f * (i % 5) / 4.0f, 1.0f};
    }
    engine::Object* canvas = engine.scene().CreateObject("UI");
    canvas->AddComponent<engine::Canvas>();
    const engine::PictureRef picture = Checker();
    for (int i = 0; i < 50; ++i) {
        engine::Object* image = engine.scene().CreateObject("Icon", canvas);
        auto* rect = image->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        rect->anchoredPosition = {20.0f + (i % 5) * 210.0f, -20.0f - (i / 5) * 190.0f};
        rect->sizeDelta = {120, 110};
        image->AddComponent<engine::Image>()->sprite = picture;
        engine::Object* label = engine.scene().CreateObject("Label", image);
        auto* labelRect = label->AddComponent<engine::RectTransform>();
        labelRect->anchorMin = {0, 0};
        labelRect->anchorMax = {1, 0.4f};
        labelRect->sizeDelta = {0, 0};
        auto* text = label->AddComponent<engine::Text>();
        text->text = fmt::format("Item {}", i);
        text->fontSize = 36;
        text->alignment = engine::TextAnchor::MiddleCenter;
    }
}

double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

// The engine systems (with the game's content, for its fonts) and the benchmark scene every game-side
// run uses.
void SetUpScene(engine::Engine& engine) {
    engine.AddSystem<engine::Input>().SetScreenSize(kWindow);
    engine::Resources::Install(engine, HR_CONTENT_DIR);
    engine.AddSystem<engine::UiSystem>();
    BuildScene(engine);
}

// The game backend's window, offscreen.
platform::sdl::SdlBackendOptions BenchOptions() {
    platform::sdl::SdlBackendOptions options;
    options.windowSize = kWindow;
    options.offscreen = true;
    return options;
}

void BM_FrameBoxesAndUi(benchmark::State& state) {
    engine::Engine engine;
    SetUpScene(engine);
    platform::sdl::SdlBackendOptions options = BenchOptions();
    options.fpsCap = 0;
    platform::sdl::SdlBackend backend(options);
    if (!backend.Attach(engine)) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    // One frame first: it compiles the driver's shader variants, which the start-up figure counts.
    engine.RunFrame(1.0 / 60.0);
    backend.Present(engine);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        engine.RunFrame(1.0 / 60.0);
        backend.Present(engine);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
}
BENCHMARK(BM_FrameBoxesAndUi)->Iterations(300)->Unit(benchmark::kMillisecond);

long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Child modes, run in a fresh process so each measures only itself.
// The window and context attributes the game's backend asks for (size, depth, vsync), so the
// baselines differ from the game only in what it draws.
platform::sdl::GlContextOptions GameContextOptions() {
    return platform::sdl::SdlBackend::ContextOptions(BenchOptions());
}

int BareWindowChild() {
    auto context = platform::sdl::GlContext::Create(GameContextOptions());
    if (!context) return 1;
    for (int i = 0; i < 30; ++i) {
        context->gl().ClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        context->gl().Clear(GL_COLOR_BUFFER_BIT);
        context->Swap();
    }
    context->gl().Finish();
    fmt::print("{}\n", PeakRssKb());
    return 0;
}

// A bare window that draws one triangle with the simplest shader: what any drawing costs on the
// software rasteriser (its shader compiler and code), beyond a window that only clears.
int OneTriangleChild() {
    auto context = platform::sdl::GlContext::Create(GameContextOptions());
    if (!context) return 1;
    const platform::sdl::GlApi& gl = context->gl();
    auto program = platform::sdl::ShaderProgram::Create(
        gl, "triangle",
        "#version 300 es\nvoid main() { gl_Position = vec4(float(gl_VertexID & 1), float(gl_VertexID >> 1), 0, 1); }",
        "#version 300 es\nprecision mediump float; out vec4 c; void main() { c = vec4(1, 0, 0, 1); }", {});
    if (!program) return 1;
    GLuint vertexArray = 0;
    gl.GenVertexArrays(1, &vertexArray);
    gl.BindVertexArray(vertexArray);
    program->Use();
    for (int i = 0; i < 30; ++i) {
        gl.ClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.DrawArrays(GL_TRIANGLES, 0, 3);
        context->Swap();
    }
    gl.Finish();
    fmt::print("{}\n", PeakRssKb());
    return 0;
}

// Renders the benchmark scene once into a PNG, to look at.
int Screenshot(const char* file) {
    engine::Engine engine;
    SetUpScene(engine);
    const platform::sdl::SdlBackendOptions options = BenchOptions();
    platform::sdl::SdlBackend backend(options);
    if (!backend.Attach(engine)) return 1;
    engine.RunFrame(1.0 / 60.0);
    return backend.WriteScreenshot(engine, file) ? 0 : 1;
}

int GameChild(bool firstFrameOnly) {
    engine::Engine engine;
    SetUpScene(engine);
    const platform::sdl::SdlBackendOptions options = BenchOptions();
    platform::sdl::SdlBackend backend(options);
    if (!backend.Attach(engine)) return 1;
    const int frames = firstFrameOnly ? 1 : 30;
    for (int i = 0; i < frames; ++i) {
        engine.RunFrame(1.0 / 60.0);
        backend.Present(engine);
    }
    fmt::print("{}\n", firstFrameOnly ? 0 : PeakRssKb());
    std::fflush(stdout);
    return 0;
}

// Runs this binary in a child mode; its one output line, and the wall time until it exits.
std::string RunChild(const char* mode, double* elapsedMs) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char self[] = "/proc/self/exe";
    std::string arg = mode;
    char* argv[] = {self, arg.data(), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    close(fds[0]);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    if (elapsedMs != nullptr) *elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

void BM_PeakMemory(benchmark::State& state) {
    long bare = 0, triangle = 0, game = 0;
    for (auto _ : state) {
        bare = std::atol(RunChild("--child=bare", nullptr).c_str());
        triangle = std::atol(RunChild("--child=one-triangle", nullptr).c_str());
        game = std::atol(RunChild("--child=game", nullptr).c_str());
    }
    if (bare <= 0 || triangle <= 0 || game <= 0) {
        state.SkipWithError("a child run failed");
        return;
    }
    state.counters["bare_window_MB"] = bare / 1024.0;
    state.counters["one_triangle_MB"] = triangle / 1024.0;
    state.counters["game_MB"] = game / 1024.0;
    // The goal's baseline is a bare window with its rasteriser loaded, which takes drawing something:
    // a window that only clears never loads the shader compiler. Both ratios are shown.
    state.counters["ratio"] = static_cast<double>(game) / static_cast<double>(triangle);
    state.counters["ratio_to_clearing_window"] = static_cast<double>(game) / static_cast<double>(bare);
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// From spawning the process to the end of its first presented frame (it exits right after).
void BM_StartToFirstFrame(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        double elapsed = 0.0;
        if (RunChild("--child=first-frame", &elapsed).empty()) {
            state.SkipWithError("the child run failed");
            return;
        }
        ms.push_back(elapsed);
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--child=bare") == 0) return BareWindowChild();
    if (argc == 2 && std::strcmp(argv[1], "--child=one-triangle") == 0) return OneTriangleChild();
    if (argc == 2 && std::strcmp(argv[1], "--child=game") == 0) return GameChild(false);
    if (argc == 2 && std::strcmp(argv[1], "--child=first-frame") == 0) return GameChild(true);
    if (argc == 3 && std::strcmp(argv[1], "--screenshot") == 0) return Screenshot(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--child=level") == 0) return LevelChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
