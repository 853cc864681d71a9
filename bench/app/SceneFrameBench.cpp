// A steady frame of a whole scene, headless, as the app wires it (event system, render
// system, the headless back end's null renderer, for which no draw list is built): the
// demo scene after its opening animations, still and while a drag is held, and the heap
// allocations a frame makes. The draw list's own cost is bench_engine's DrawListBench.
// The game scene's frame is measured the same way once that scene exists.
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "platform/headless/HeadlessBackend.h"

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr float kFrame = 1.0f / 60;

enum class Pointer { None, Drag };

void SceneFrames(benchmark::State& state, const std::string& scene, Pointer pointer) {
    eng::Application::SetAssetPath(KESTROVA_ASSET_DIR);
    if (!eng::Resources::Resolve("Scenes/" + scene, {".json"})) {
        state.SkipWithError(("no scene " + scene).c_str());
        return;
    }
    eng::HeadlessBackend backend;
    kestrova::RegisterComponents();
    eng::Engine engine;
    kestrova::Options options;
    options.headless = true;
    kestrova::SetupPlatform(engine, options);
    eng::Renderer::SetCurrent(backend.renderer());
    eng::EventSystem events;
    eng::RenderSystem rendering;
    engine.AddSystem(&events);
    engine.AddSystem(&rendering);
    if (!engine.LoadSceneNow(scene)) {
        state.SkipWithError("the scene does not load");
        return;
    }
    // A drag over an empty part of the screen, held for the whole run: every frame
    // moves the pointer, so every frame ray-casts it.
    const eng::Vec2 start{eng::Screen::width() * 0.5f, eng::Screen::height() * 0.95f};
    if (pointer == Pointer::Drag) eng::Input::PushPointerDown(start);
    float phase = 0;
    auto step = [&] {
        if (pointer == Pointer::Drag) {
            phase = phase > 200 ? 0 : phase + 7;
            eng::Input::PushPointerMove(start + eng::Vec2{phase - 100, 0});
        }
        backend.PollEvents(engine);
        engine.Step(kFrame);
    };
    for (int i = 0; i < 240; ++i) // its opening animations
        step();
    const long long before = bench::AllocationCount();
    for (auto _ : state)
        step();
    state.counters["allocs/frame"] = double(bench::AllocationCount() - before) / double(state.iterations());
    if (pointer == Pointer::Drag) eng::Input::PushPointerUp(start);
    engine.Quit();
    kestrova::TearDownPlatform(engine);
    engine.RemoveSystem(&rendering);
    engine.RemoveSystem(&events);
    eng::Renderer::SetCurrent(nullptr);
}

void BM_DemoFrame(benchmark::State& state) {
    SceneFrames(state, "Demo", Pointer::None);
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMicrosecond);

void BM_DemoFrameDragging(benchmark::State& state) {
    SceneFrames(state, "Demo", Pointer::Drag);
}
BENCHMARK(BM_DemoFrameDragging)->Unit(benchmark::kMicrosecond);

// Skipped until the game scene exists.
void BM_GameSceneFrame(benchmark::State& state) {
    SceneFrames(state, "02.GameScene", Pointer::None);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
