// Cost of one tween pass with 1, 10 and 100 running tweens (alone and inside sequences),
// and with tweens that end and are replaced every frame, and the heap allocations a pass
// makes. Allocations are counted by the benchmarks' allocation counter;
// the target is zero per frame in steady state, replacement included (storage is reused).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"
#include "engine/time/TweenSystem.h"

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kForever = 1e9f; // tweens that outlast the benchmark

struct TweenSetup {
    eng::Engine m_engine;
    std::vector<eng::Transform*> m_targets;

    explicit TweenSetup(int targets) {
        for (int i = 0; i < targets; ++i)
            m_targets.push_back(eng::GameObject::Create("Target")->transform());
    }
    // One frame's tween pass (with its time step), apart from the rest of the frame.
    void Frame() {
        eng::Time::BeginFrame(kDt);
        m_engine.tweens().PostUpdate();
    }
    void Warm() {
        for (int i = 0; i < 3; ++i)
            Frame();
    }
};

void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_TweenPass(benchmark::State& state) {
    TweenSetup setup(static_cast<int>(state.range(0)));
    for (eng::Transform* t : setup.m_targets)
        eng::Tween::LocalMove(t, {100, 100, 0}, kForever).SetEase(eng::Ease::OutBack);
    setup.Warm();
    const long long before = bench::AllocationCount();
    for (auto _ : state)
        setup.Frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_TweenPass)->Arg(1)->Arg(10)->Arg(100);

// The same number of tweens, four to a sequence (move and scale, then again).
void BM_SequencePass(benchmark::State& state) {
    TweenSetup setup(static_cast<int>(state.range(0)) / 4);
    for (eng::Transform* t : setup.m_targets) {
        eng::Sequence::Create()
            .Append(eng::Tween::LocalMove(t, {100, 0, 0}, kForever))
            .Join(eng::Tween::LocalScale(t, {2, 2, 1}, kForever))
            .Append(eng::Tween::LocalMove(t, {0, 0, 0}, 1))
            .Join(eng::Tween::LocalScale(t, {1, 1, 1}, 1))
            .AppendCallback([] {});
    }
    setup.Warm();
    const long long before = bench::AllocationCount();
    for (auto _ : state)
        setup.Frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_SequencePass)->Arg(100);

// 100 tweens of 6 frames, staggered, each replaced from its completion callback: about 17
// end and start every frame, as floating texts and merges do.
struct Replacer {
    eng::Transform* target;
    float x = 0;
    void Start() {
        x = x > 0 ? 0 : 100;
        eng::Tween::LocalMove(target, {x, 0, 0}, 0.1f).OnComplete([this] { Start(); });
    }
};

void BM_TweenPassWithReplacement(benchmark::State& state) {
    TweenSetup setup(100);
    std::vector<Replacer> replacers;
    replacers.reserve(setup.m_targets.size());
    for (std::size_t i = 0; i < setup.m_targets.size(); ++i) {
        replacers.push_back({setup.m_targets[i]});
        if (i % 6 == 0) setup.Frame(); // stagger the ends
        replacers.back().Start();
    }
    for (int i = 0; i < 20; ++i)
        setup.Frame();
    const long long before = bench::AllocationCount();
    for (auto _ : state)
        setup.Frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_TweenPassWithReplacement);

} // namespace
