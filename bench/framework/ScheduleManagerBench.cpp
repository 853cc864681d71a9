// Cost of one scheduler frame (the update pass, then the after-updates pass) with 0, 1, 10
// and 100 registered components, and the heap allocations it makes. Allocations are
// counted by replacing the global operator new in this binary; the target is zero per
// frame when nothing is registered and in steady state.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/CScheduleManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<long long> g_nAllocations{0};
} // namespace

// The replacements pair malloc with free; GCC cannot see that new and delete match here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t a_nSize) {
    ++g_nAllocations;
    if (void* p = std::malloc(a_nSize ? a_nSize : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t a_nSize) {
    return operator new(a_nSize);
}
void operator delete(void* a_pPtr) noexcept {
    std::free(a_pPtr);
}
void operator delete[](void* a_pPtr) noexcept {
    std::free(a_pPtr);
}
void operator delete(void* a_pPtr, std::size_t) noexcept {
    std::free(a_pPtr);
}
void operator delete[](void* a_pPtr, std::size_t) noexcept {
    std::free(a_pPtr);
}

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
        static_cast<double>(g_nAllocations.load() - a_nBefore), benchmark::Counter::kAvgIterations);
}

void BM_SchedulerFrame(benchmark::State& a_oState) {
    SchedulerSetup setup(static_cast<int>(a_oState.range(0)));
    const long long before = g_nAllocations.load();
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
    const long long before = g_nAllocations.load();
    for (auto _ : a_oState) {
        setup.m_pScheduler->AddCallback(key, [&calls] { ++calls; });
        setup.Frame();
    }
    ReportAllocations(a_oState, before);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SchedulerFrameWithPostedCallback)->Arg(1);

} // namespace
