// The desktop render path under a real window (run under xvfb-run -a): per-frame CPU of
// submitting a frame of 40 sprites and 20 texts, with and without showing it, the frames
// per second of the demo scene, and the heap allocations a steady frame makes (none is
// the goal: textures and text textures are cached, scratch buffers reused); a text that
// changes every frame (a score counter, in Latin and CJK digits) and one that a tween
// scales; the share of a core the whole process takes for a still screen at 60 frames a
// second.
#include "app/AppSetup.h"
#include "app/demo/CDemoMotion.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/time/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/TextCache.h"

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
using namespace eng;

const char* const kTexts[] = {
    "Merge the blocks!",      "블록을 합치세요!",
    "ブロックを合わせよう！", "合并方块，获得高分！",
    "合併方塊，獲得高分！",   "รวมบล็อกเข้าด้วยกัน",
    "ادمج الكتل واربح!",      "ब्लॉक मिलाएँ और जीतें!",
    "Объединяйте блоки!",     "¡Combina los bloques!",
    "Fusionnez les blocs !",  "Blöcke verbinden!",
    "Unisci i blocchi!",      "Junte os blocos!",
    "Ghép các khối!",         "Gabungkan balok!",
    "Blokları birleştir!",    "Gabungkan blok dan menang!",
    "Score 123456",           "Best 2048",
};

std::unique_ptr<SdlBackend> OpenWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run -a");
        return nullptr;
    }
    Application::SetAssetPath(KESTROVA_ASSET_DIR);
    SdlOptions o;
    o.windowWidth = 720;
    o.windowHeight = 1280;
    o.vsync = false;
    o.pace = false;
    o.audio = false;
    auto backend = SdlBackend::Create(o);
    if (!backend) state.SkipWithError("cannot open a window");
    return backend;
}

// A clear, 40 sprites from the game's first atlas (tinted, some sliced, some rotated, one
// radial fill) and 20 texts in the game's languages.
void BuildFrame(DrawList& list, const Texture* atlas) {
    list.Clear();
    DrawCommand clear;
    clear.kind = DrawKind::Clear;
    clear.color = {0.1f, 0.12f, 0.2f, 1};
    list.commands.push_back(clear);
    for (int i = 0; i < 40; ++i) {
        DrawCommand d;
        d.kind = DrawKind::Image;
        d.texture = atlas;
        d.texels = {float((i % 6) * 114), float((i / 6) * 114), 112, 112};
        const float x = 20.0f + (i % 5) * 140, y = 200.0f + (i / 5) * 130, s = 112;
        const float k = (i % 7 == 0) ? 0.2f : 0; // a slight turn on some
        d.corners = {Vec2{x - k * s, y + s}, Vec2{x, y}, Vec2{x + s, y + k * s},
                     Vec2{x + s - k * s, y + s + k * s}};
        d.color = {1, 1 - 0.02f * i, 1, 1};
        if (i % 4 == 1) {
            d.imageType = ImageType::Sliced;
            d.border = d.borderPixels = {20, 20, 20, 20};
        }
        if (i == 39) {
            d.imageType = ImageType::Filled;
            d.fillAmount = 0.6f;
        }
        list.commands.push_back(d);
    }
    for (int i = 0; i < 20; ++i) {
        DrawCommand d;
        d.kind = DrawKind::Text;
        const float y = 10.0f + i * 60;
        d.corners = {Vec2{20, y + 50}, Vec2{20, y}, Vec2{700, y}, Vec2{700, y + 50}};
        d.color = {1, 1, 1, 1};
        d.textBegin = std::uint32_t(list.text.size());
        list.text += kTexts[i];
        d.textLength = std::uint32_t(list.text.size() - d.textBegin);
        d.fontSize = 32;
        d.alignment = TextAnchor::MiddleCenter;
        list.commands.push_back(d);
    }
}

void RenderFrames(benchmark::State& state, bool present) {
    auto backend = OpenWindow(state);
    if (!backend) return;
    auto atlas = Texture::Load("SpriteAtlases/Global/G_SpriteAtlas_01.png");
    if (!atlas) {
        state.SkipWithError("no sprite atlas");
        return;
    }
    DrawList list;
    BuildFrame(list, atlas.get());
    Renderer* renderer = backend->renderer();
    renderer->Submit(list); // uploads the atlas and renders the texts once
    SDL_RenderPresent(backend->sdlRenderer());
    const long long allocsBefore = bench::AllocationCount();
    const auto textsBefore = backend->texts().rendered();
    for (auto _ : state) {
        renderer->Submit(list);
        if (present)
            SDL_RenderPresent(backend->sdlRenderer());
        else
            SDL_RenderFlush(backend->sdlRenderer());
        backend->texts().EndFrame();
    }
    state.counters["allocs/frame"] =
        double(bench::AllocationCount() - allocsBefore) / double(state.iterations());
    state.counters["texts rendered"] = double(backend->texts().rendered() - textsBefore);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Submitting the list: tessellation, cache lookups and SDL's own command queue.
void BM_Submit40Sprites20Texts(benchmark::State& state) {
    RenderFrames(state, false);
}
BENCHMARK(BM_Submit40Sprites20Texts)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The whole frame including the driver's drawing and the swap (software GL under Xvfb).
void BM_Frame40Sprites20Texts(benchmark::State& state) {
    RenderFrames(state, true);
}
BENCHMARK(BM_Frame40Sprites20Texts)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The demo scene's frames through the engine (as the app wires it) and the window, as
// fast as they go, after its first two seconds (its opening animations).
void BM_DemoSceneFrame(benchmark::State& state) {
    auto backend = OpenWindow(state);
    if (!backend) return;
    kestrova::RegisterComponents();
    Engine engine;
    kestrova::SetupPlatform(engine, kestrova::Options());
    EventSystem events;
    RenderSystem rendering;
    engine.AddSystem(&events);
    engine.AddSystem(&rendering);
    Renderer::SetCurrent(backend->renderer());
    if (!engine.LoadSceneNow("Demo")) {
        state.SkipWithError("no demo scene");
        return;
    }
    for (int i = 0; i < 300; ++i) { // settle: first frames load textures and texts
        backend->PollEvents(engine);
        engine.Step(1.0f / 60);
        // $KESTROVA_DEMO_SCREENSHOT: the last settling frame (the same at every run) as PNG.
        if (const char* shot = std::getenv("KESTROVA_DEMO_SCREENSHOT"); shot && i == 299)
            backend->SaveScreenshot(shot);
        SDL_RenderPresent(backend->sdlRenderer());
    }
    const long long allocsBefore = bench::AllocationCount();
    for (auto _ : state) {
        backend->PollEvents(engine);
        engine.Step(1.0f / 60);
        SDL_RenderPresent(backend->sdlRenderer());
        backend->texts().EndFrame();
    }
    state.counters["allocs/frame"] =
        double(bench::AllocationCount() - allocsBefore) / double(state.iterations());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    engine.Quit();
    kestrova::TearDownPlatform(engine);
    engine.RemoveSystem(&rendering);
    engine.RemoveSystem(&events);
    Renderer::SetCurrent(nullptr);
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One text command whose string changes every frame, as a score counter does; "texts
// rendered" counts the strings laid out and rasterised anew.
void ChangingText(benchmark::State& state, const char* prefix) {
    auto backend = OpenWindow(state);
    if (!backend) return;
    DrawList list;
    Renderer* renderer = backend->renderer();
    std::string text;
    auto frame = [&](int i) {
        list.Clear();
        DrawCommand d;
        d.kind = DrawKind::Text;
        text = prefix;
        text += std::to_string(100000 + i % 5000);
        d.corners = {Vec2{60, 660}, Vec2{60, 560}, Vec2{660, 560}, Vec2{660, 660}};
        d.color = {1, 1, 1, 1};
        d.textBegin = std::uint32_t(list.text.size());
        list.text += text;
        d.textLength = std::uint32_t(list.text.size() - d.textBegin);
        d.fontSize = 48;
        d.alignment = TextAnchor::MiddleCenter;
        list.commands.push_back(d);
        renderer->Submit(list);
        SDL_RenderFlush(backend->sdlRenderer());
        backend->texts().EndFrame();
    };
    int i = 0;
    for (; i < 6000; ++i) // warm-up: every glyph seen, the caches at their steady size
        frame(i);
    const long long allocsBefore = bench::AllocationCount();
    const auto textsBefore = backend->texts().rendered();
    for (auto _ : state)
        frame(i++);
    state.counters["allocs/frame"] =
        double(bench::AllocationCount() - allocsBefore) / double(state.iterations());
    state.counters["texts rendered/frame"] =
        double(backend->texts().rendered() - textsBefore) / double(state.iterations());
}

void BM_ChangedScoreText(benchmark::State& state) {
    ChangingText(state, "Score ");
}
BENCHMARK(BM_ChangedScoreText)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ChangedCjkScoreText(benchmark::State& state) {
    ChangingText(state, "점수 ");
}
BENCHMARK(BM_ChangedCjkScoreText)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A floating "+N" text that pops in (its object's scale tweened from 0.2 to 1 over 20
// frames), then rests 10 frames, with a new N at every pop-in: through the engine, as a
// scene draws it.
void BM_TweenScaledText(benchmark::State& state) {
    auto backend = OpenWindow(state);
    if (!backend) return;
    Engine engine;
    RenderSystem rendering;
    engine.AddSystem(&rendering);
    Renderer::SetCurrent(backend->renderer());
    auto* canvasObject = GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    auto* holder = GameObject::Create("Float", canvasObject, true);
    auto* label = GameObject::Create("Label", holder, true);
    label->rectTransform()->SetSizeDelta({400, 120});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(64);
    text->SetAlignment(TextAnchor::MiddleCenter);
    int i = 0;
    auto frame = [&] {
        const int phase = i % 30;
        if (phase == 0) text->SetText("+" + std::to_string(10 + (i / 30) % 5000));
        const float s = phase < 20 ? 0.2f + 0.8f * float(phase) / 19 : 1.0f;
        holder->transform()->SetLocalScale({s, s, 1});
        engine.Step(1.0f / 60);
        SDL_RenderFlush(backend->sdlRenderer());
        backend->texts().EndFrame();
        ++i;
    };
    for (int k = 0; k < 600; ++k)
        frame();
    const auto textsBefore = backend->texts().rendered();
    for (auto _ : state)
        frame();
    state.counters["texts rendered/frame"] =
        double(backend->texts().rendered() - textsBefore) / double(state.iterations());
    engine.RemoveSystem(&rendering);
    Renderer::SetCurrent(nullptr);
}
BENCHMARK(BM_TweenScaledText)->Unit(benchmark::kMicrosecond)->UseRealTime();

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// The demo scene with its motions stopped, run by the back end's own paced loop (vsync and
// pacing as a player gets them) for five seconds: "core share" is the process's CPU time
// (all threads, the software rasteriser's included) over the wall time.
void BM_StillScreenCoreShare(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run -a");
        return;
    }
    Application::SetAssetPath(KESTROVA_ASSET_DIR);
    SdlOptions o;
    o.windowWidth = 720;
    o.windowHeight = 1280;
    o.audio = false;
    auto backend = SdlBackend::Create(o);
    if (!backend) {
        state.SkipWithError("cannot open a window");
        return;
    }
    kestrova::RegisterComponents();
    Engine engine;
    kestrova::SetupPlatform(engine, kestrova::Options());
    EventSystem events;
    RenderSystem rendering;
    engine.AddSystem(&events);
    engine.AddSystem(&rendering);
    Renderer::SetCurrent(backend->renderer());
    if (!engine.LoadSceneNow("Demo")) {
        state.SkipWithError("no demo scene");
        return;
    }
    for (int i = 0; i < 120; ++i) { // shown, so that their drawing is done before the count
        backend->PollEvents(engine);
        engine.Step(1.0f / 60);
        SDL_RenderPresent(backend->sdlRenderer());
    }
    std::vector<CDemoMotion*> motions;
    engine.ForEachObject([&](GameObject* o) {
        if (auto* m = o->GetComponent<CDemoMotion>()) motions.push_back(m);
    });
    for (CDemoMotion* m : motions)
        Destroy(m);
    engine.tweens().KillAll();
    double share = 0, fps = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = CpuSeconds();
        int frames = 0;
        backend->Run(
            [&](float dt) {
                backend->PollEvents(engine);
                engine.Step(dt);
                ++frames;
                return std::chrono::steady_clock::now() - start < std::chrono::seconds(5);
            },
            {});
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        share = (CpuSeconds() - cpu) / wall;
        fps = frames / wall;
    }
    state.counters["core share %"] = share * 100;
    state.counters["frames/s"] = fps;
    engine.Quit();
    kestrova::TearDownPlatform(engine);
    engine.RemoveSystem(&rendering);
    engine.RemoveSystem(&events);
    Renderer::SetCurrent(nullptr);
}
BENCHMARK(BM_StillScreenCoreShare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
