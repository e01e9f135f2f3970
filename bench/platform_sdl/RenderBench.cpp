// Frame time of a busy scene and of a scrolled 500-row list, start-up time (of that scene, and of the
// game from its start scene to the opening screen) and peak memory of the desktop renderer. Run as:
// taskset -c 0,1 env LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen ./platform_sdl_bench
// (--screenshot FILE writes the scene as a PNG instead, --list-screenshot FILE the list; --child=level
// Level_1 draws 30 frames of a runner level, for raster_work.sh; --child=start-screen DIR the start
// screen with the hub, --start-screen-shot DIR FILE a PNG of it; --child=roster DIR the roster of 50
// hippos scrolled, --roster-shot DIR FILE a PNG of it).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include "GameChildOptions.h"
#include "GameWiring.h"
#include "engine/app/Application.h"
#include "ChildProcess.h"
#include "LevelRenderBench.h"
#include "RosterBench.h"
#include "StartScreenBench.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/RowList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/CompletablePanel.h"
#include "frame/UIRoot.h"
#include "platform/sdl/GlContext.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/SdlBackend.h"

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

engine::RectTransform* Place(engine::Object* o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                             glm::vec2 position, glm::vec2 size) {
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::Text* Label(engine::Object* parent, const char* name, int size, glm::vec2 position, glm::vec2 rectSize,
                    glm::vec2 pivot) {
    engine::Object* o = parent->scene().CreateObject(name, parent);
    Place(o, {0, 0.5f}, {1, 0.5f}, pivot, position, rectSize);
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    return text;
}

engine::Image* Sliced(engine::Object* o, engine::Resources& resources, const char* picture, glm::vec4 border,
                      float borderScale, engine::Color colour) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = resources.LoadPicture(picture);
    image->imageType = engine::ImageType::Sliced;
    image->border = border;
    image->borderScale = borderScale;
    image->color = colour;
    return image;
}

// A full-screen panel with a 500-row scroll list: each row a sliced background, an icon, two labels
// and a sliced button with its label, copied from a template as panels make their rows. None when
// the rows could not be made.
engine::ScrollRect* BuildListScene(engine::Engine& engine) {
    engine::RegisterUiComponents(engine::ComponentRegistry::Instance());
    engine::Resources& resources = *engine.GetSystem<engine::Resources>();
    engine::Scene& scene = engine.scene();
    engine::Object* canvas = scene.CreateObject("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::Object* panel = scene.CreateObject("Panel", canvas);
    Place(panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -200});
    Sliced(panel, resources, "UI/Art/Panel", {80, 80, 80, 80}, 1.0f, engine::Color::White());
    engine::Object* list = scene.CreateObject("List", panel);
    Place(list, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -140});
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    engine::Object* viewport = scene.CreateObject("viewport", list);
    Place(viewport, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    viewport->AddComponent<engine::RectMask>();
    viewport->AddComponent<engine::Image>()->color = engine::Color::Clear();
    engine::Object* content = scene.CreateObject("content", viewport);
    auto* contentRect = Place(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 16;
    column->childControlWidth = true;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
    scroll->content = contentRect->handleAs<engine::RectTransform>();
    scroll->viewport = viewport->GetComponent<engine::RectTransform>()->handleAs<engine::RectTransform>();

    engine::Object* row = scene.CreateObject("Row", panel);
    Place(row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, 150});
    Sliced(row, resources, "UI/Art/Row", {32, 32, 32, 32}, 1.0f, {0.96f, 0.97f, 1, 1});
    engine::Object* icon = scene.CreateObject("Icon", row);
    Place(icon, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {110, 110});
    icon->AddComponent<engine::Image>()->sprite = resources.LoadPicture("UI/Art/IconHippo");
    engine::Text* name = Label(row, "Name", 44, {160, 0}, {-440, 56}, {0, 0});
    name->fontStyle = engine::FontStyle::Bold;
    name->color = {0.2f, 0.2f, 0.28f, 1};
    Label(row, "Detail", 34, {160, -4}, {-440, 46}, {0, 1})->color = {0.45f, 0.47f, 0.55f, 1};
    engine::Object* button = scene.CreateObject("ClaimBtn", row);
    Place(button, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {220, 96});
    Sliced(button, resources, "UI/Art/ButtonFlat", {72, 64, 72, 64}, 96.0f / 144.0f, {0.36f, 0.8f, 0.3f, 1});
    button->AddComponent<engine::Button>();
    engine::Object* caption = scene.CreateObject("Label", button);
    Place(caption, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {0, 0});
    auto* claim = caption->AddComponent<engine::Text>();
    claim->text = "Claim";
    claim->fontSize = 40;
    claim->fontStyle = engine::FontStyle::Bold;
    claim->color = engine::Color::White();
    claim->alignment = engine::TextAnchor::MiddleCenter;
    row->SetActive(false);

    engine::RowList rows(row->handle(), content->handle());
    const bool built = rows.Build(500, [](engine::Object& r, size_t i) {
        r.Find("Name")->GetComponent<engine::Text>()->text = fmt::format("Hippo #{}", i + 1);
        r.Find("Detail")->GetComponent<engine::Text>()->text =
            fmt::format("Level {} - {}.{:02} BNB", i % 30 + 1, i % 7, i * 13 % 100);
    });
    return built ? scroll : nullptr;
}

// A finger pressed on a row's button that then drags the list a little every frame: up for 100
// frames, down for the next 100, and so on.
class ListDragger {
public:
    explicit ListDragger(engine::Input& input) : input_(input) {}
    void NextFrame() {
        if (frame_ == 0) {
            input_.Push({engine::PointerEvent::Type::Press, position_, 0});
        } else {
            position_.y += (frame_ / 100) % 2 == 0 ? -12.0f : 12.0f;
            input_.Push({engine::PointerEvent::Type::Move, position_, 0});
        }
        ++frame_;
    }

private:
    engine::Input& input_;
    glm::vec2 position_{static_cast<float>(kWindow.x) - 80.0f, 420.0f};
    long frame_ = 0;
};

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

// The list scene, dragged every frame, drawn in the window.
void BM_FrameScrollList(benchmark::State& state) {
    engine::Engine engine;
    engine.AddSystem<engine::Input>().SetScreenSize(kWindow);
    engine::Resources::Install(engine, HR_CONTENT_DIR);
    engine.AddSystem<engine::UiSystem>();
    engine::ScrollRect* scroll = BuildListScene(engine);
    if (!scroll) {
        state.SkipWithError("the list rows could not be made");
        return;
    }
    platform::sdl::SdlBackendOptions options = BenchOptions();
    options.fpsCap = 0;
    platform::sdl::SdlBackend backend(options);
    if (!backend.Attach(engine)) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    ListDragger dragger(*engine.GetSystem<engine::Input>());
    engine.RunFrame(1.0 / 60.0);
    backend.Present(engine);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        dragger.NextFrame();
        engine.RunFrame(1.0 / 60.0);
        backend.Present(engine);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["scrolled"] = 1.0 - scroll->verticalNormalizedPosition();
}
BENCHMARK(BM_FrameScrollList)->Iterations(300)->Unit(benchmark::kMillisecond);

// The same frames without rendering: input routing, scrolling, layout and the draw list.
void BM_HeadlessScrollList(benchmark::State& state) {
    engine::Engine engine;
    engine.AddSystem<engine::Input>().SetScreenSize(kWindow);
    engine::Resources::Install(engine, HR_CONTENT_DIR);
    auto& ui = engine.AddSystem<engine::UiSystem>();
    if (!BuildListScene(engine)) {
        state.SkipWithError("the list rows could not be made");
        return;
    }
    ListDragger dragger(*engine.GetSystem<engine::Input>());
    engine::UiDrawList list;
    engine.RunFrame(1.0 / 60.0);
    ui.BuildDrawList(engine, list);
    size_t items = 0;
    for (auto _ : state) {
        dragger.NextFrame();
        engine.RunFrame(1.0 / 60.0);
        ui.BuildDrawList(engine, list);
        items = list.items.size();
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_HeadlessScrollList)->Iterations(600)->Unit(benchmark::kMicrosecond);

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

// Renders the list scene after 30 dragged frames into a PNG, to look at.
int ListScreenshot(const char* file) {
    engine::Engine engine;
    engine.AddSystem<engine::Input>().SetScreenSize(kWindow);
    engine::Resources::Install(engine, HR_CONTENT_DIR);
    engine.AddSystem<engine::UiSystem>();
    if (!BuildListScene(engine)) return 1;
    platform::sdl::SdlBackend backend(BenchOptions());
    if (!backend.Attach(engine)) return 1;
    ListDragger dragger(*engine.GetSystem<engine::Input>());
    for (int i = 0; i < 30; ++i) {
        dragger.NextFrame();
        engine.RunFrame(1.0 / 60.0);
    }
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

// The game as hipporun starts it, in the start scene "Init" with a fresh data folder and no server:
// the splash is the first frame; the next frame steps the startup routine's 0.5 s wait of game time
// at once, so the server check loads the opening screen, and presents it. Exits right after.
int InitChild(const char* dataDir) {
    RegisterGameComponents();
    engine::AppOptions options = GameChildStart(dataDir);
    options.offline = true;
    platform::sdl::SdlBackend backend(GameChildWindow());
    engine::Application app(options, backend);
    app.SetGameSetup(SetUpGame);
    if (!app.Start([](const char*) { return std::optional<std::string>(); })) return 1;
    if (!app.Step()) return 1;
    app.engine().RunFrame(0.5);
    UIRoot* root = UIRoot::Existing();
    if (root == nullptr || root->FindUI<CompletablePanel>("NFT_OpenScreen") == nullptr) return 1;
    backend.Present(app.engine());
    fmt::print("0\n");
    std::fflush(stdout);
    return 0;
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

// From spawning the game in its start scene to the end of the opening screen's first presented frame,
// a first start each time (a fresh data folder: store, key file, log), the startup wait stepped.
void BM_StartToOpeningScreen(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        char folder[] = "/tmp/hr-bench-start-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            state.SkipWithError("no temporary folder");
            return;
        }
        double elapsed = 0.0;
        const bool ran = !RunChild("--child=init", &elapsed, folder).empty();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (!ran) {
            state.SkipWithError("the child run failed");
            return;
        }
        ms.push_back(elapsed);
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
}
BENCHMARK(BM_StartToOpeningScreen)->Iterations(5)->Unit(benchmark::kMillisecond);

// The game's start screen with the hub, as a logged-in player sees it over level 1 (StartScreenChild),
// in a fresh process with a fresh data folder: its frame times, and its peak memory against the bare
// window that has drawn a triangle (measured in the same run).
void BM_StartScreenWithHub(benchmark::State& state) {
    double median = 0.0, p99 = 0.0;
    long game = 0, triangle = 0;
    for (auto _ : state) {
        char folder[] = "/tmp/hr-bench-hub-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            state.SkipWithError("no temporary folder");
            return;
        }
        const std::string out = RunChild("--child=start-screen", nullptr, folder);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (std::sscanf(out.c_str(), "%lf %lf %ld", &median, &p99, &game) != 3) {
            state.SkipWithError("the child run failed");
            return;
        }
        triangle = std::atol(RunChild("--child=one-triangle", nullptr).c_str());
    }
    if (triangle <= 0) {
        state.SkipWithError("the baseline run failed");
        return;
    }
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["game_MB"] = static_cast<double>(game) / 1024.0;
    state.counters["one_triangle_MB"] = static_cast<double>(triangle) / 1024.0;
    state.counters["ratio"] = static_cast<double>(game) / static_cast<double>(triangle);
}
BENCHMARK(BM_StartScreenWithHub)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--child=bare") == 0) return BareWindowChild();
    if (argc == 2 && std::strcmp(argv[1], "--child=one-triangle") == 0) return OneTriangleChild();
    if (argc == 2 && std::strcmp(argv[1], "--child=game") == 0) return GameChild(false);
    if (argc == 2 && std::strcmp(argv[1], "--child=first-frame") == 0) return GameChild(true);
    if (argc == 3 && std::strcmp(argv[1], "--child=init") == 0) return InitChild(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--child=start-screen") == 0) return StartScreenChild(argv[2], 300);
    if (argc == 4 && std::strcmp(argv[1], "--start-screen-shot") == 0) return StartScreenChild(argv[2], 30, argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--screenshot") == 0) return Screenshot(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--child=level") == 0) return LevelChild(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--list-screenshot") == 0) return ListScreenshot(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--child=roster") == 0) return RosterChild(argv[2], kRosterFrames);
    if (argc == 4 && std::strcmp(argv[1], "--roster-shot") == 0) return RosterChild(argv[2], kRosterFrames, argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
