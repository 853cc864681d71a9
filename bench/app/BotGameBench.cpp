// A whole game played by the built-in player, headless, as the app wires it: from the
// first frame of a fresh data folder (start-up, agreement, title, boost choice) through
// the continues and the game over back to the title. Reports the frames a game takes,
// the frames per second of wall time and the heap allocations a frame makes.
#include "app/AppScriptHost.h"
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/TempDataDir.h"
#include "app/bot/BotPlayer.h"
#include "data/storage/CSaveQueue.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/scene/CSceneLayout.h"
#include "framework/scene/CSceneManager.h"
#include "platform/headless/HeadlessBackend.h"

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr long long kMaxFrames = 60LL * 60 * 60; // a game that takes an hour is stuck

// Plays one game; returns the frames it took, or -1 when the player did not finish.
long long PlayOneGame(kestrova::EBotStrategy strategy, std::uint32_t seed) {
    // Each game starts as a fresh process would: the run-wide start-up flags cleared.
    CSceneManager::IsInit = CSceneManager::IsSetup = CSceneManager::IsAwake = CSceneManager::IsAppQuit =
        false;
    kestrova::CTempDataDir dir("kestrova-bot");
    eng::Application::SetAssetPath(KESTROVA_ASSET_DIR);
    eng::Application::SetPersistentDataPath(dir.path());
    eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    eng::Random::Seed(seed);
    eng::HeadlessBackend backend;
    eng::Engine engine;
    kestrova::Options options;
    options.headless = true;
    kestrova::SetupPlatform(engine, options, &backend);
    eng::Renderer::SetCurrent(backend.renderer());
    eng::EventSystem events;
    eng::RenderSystem rendering;
    CSceneLayoutSystem layout;
    engine.AddSystem(&events);
    engine.AddSystem(&layout);
    engine.AddSystem(&rendering);
    long long frames = -1;
    if (engine.LoadSceneNow("00.InitScene")) {
        kestrova::AppScriptHost host(engine);
        kestrova::CBotPlayer bot({1, strategy, seed}, nullptr);
        for (frames = 0; frames < kMaxFrames && !bot.finished(); ++frames) {
            backend.PollEvents(engine);
            engine.Step(kFrame);
            bot.Step(host);
        }
        if (bot.results().size() != 1) frames = -1;
    }
    engine.Quit();
    CSaveQueue::Instance().Flush(); // before the folder goes
    kestrova::TearDownPlatform(engine);
    engine.RemoveSystem(&rendering);
    engine.RemoveSystem(&layout);
    engine.RemoveSystem(&events);
    eng::Renderer::SetCurrent(nullptr);
    return frames;
}

void BotGame(benchmark::State& state, kestrova::EBotStrategy strategy) {
    kestrova::RegisterComponents();
    long long frames = 0;
    std::uint32_t seed = 1;
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        const long long game = PlayOneGame(strategy, seed++);
        if (game < 0) {
            state.SkipWithError("the player did not finish its game");
            return;
        }
        frames += game;
    }
    state.counters["frames/game"] = double(frames) / double(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = double(bench::AllocationCount() - before) / double(frames);
}

void BM_BotGameGreedy(benchmark::State& state) {
    BotGame(state, kestrova::EBotStrategy::GREEDY);
}
BENCHMARK(BM_BotGameGreedy)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_BotGameRandom(benchmark::State& state) {
    BotGame(state, kestrova::EBotStrategy::RANDOM);
}
BENCHMARK(BM_BotGameRandom)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace
