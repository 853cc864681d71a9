// Cost of one scheduler frame (the update pass, then the after-updates pass) with 0, 1, 10
// and 100 registered components, and the heap allocations it makes. Allocations are
// counted by the benchmarks' allocation counter; the target is zero per
// frame when nothing is registered and in steady state.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/schedule/CScheduleManager.h"

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class CBenchTicker : public CComponent {
public:
    float m_fSum = 0;
    void OnUpdate(float a_fDeltaTime) override { m_fSum += a_fDeltaTime; }
};

struct SchedulerSetup {
    eng::Engine m_oEngine;
    CScheduleManager* m_pScheduler = CScheduleManager::Instance();

    explicit SchedulerSetup(int a_nComponents) {
        for (int i = 0; i < a_nComponents; ++i)
            m_pScheduler->AddComponent(eng::GameObject::Create("Ticker")->AddComponent<CBenchTicker>());
        // Reach steady state: registrations applied, lists at their capacity.
        for (int i = 0; i < 3; ++i)
            m_oEngine.Step(1.0f / 60.0f);
    }
    void Frame() {
        m_pScheduler->Update();
        m_pScheduler->LateUpdate();
    }
};

void ReportAllocations(benchmark::State& a_oState, long long a_nBefore) {
    a_oState.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - a_nBefore), benchmark::Counter::kAvgIterations);
}

void BM_SchedulerFrame(benchmark::State& a_oState) {
    SchedulerSetup setup(static_cast<int>(a_oState.range(0)));
    const long long before = bench::AllocationCount();
    for (auto _ : a_oState)
        setup.Frame();
    ReportAllocations(a_oState, before);
}
BENCHMARK(BM_SchedulerFrame)->Arg(0)->Arg(1)->Arg(10)->Arg(100);

// One callback posted per frame under a fixed key, as service notifications do.
void BM_SchedulerFrameWithPostedCallback(benchmark::State& a_oState) {
    SchedulerSetup setup(static_cast<int>(a_oState.range(0)));
    const std::string key = "OnAdsLoaded";
    int calls = 0;
    setup.m_pScheduler->AddCallback(key, [&calls] { ++calls; });
    setup.Frame();
    const long long before = bench::AllocationCount();
    for (auto _ : a_oState) {
        setup.m_pScheduler->AddCallback(key, [&calls] { ++calls; });
        setup.Frame();
    }
    ReportAllocations(a_oState, before);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SchedulerFrameWithPostedCallback)->Arg(1);

} // namespace
