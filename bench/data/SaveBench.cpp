// The main thread's share of one save of the user record, as a landing or a coin change
// pays it: encoding, the Base64 text and the write. "InCall" writes the file in the call
// (temporary file, flush to the device, rename), as every save did before the save queue
// and as a build without threads still does; "Queued" hands the write to a worker. Each
// save waits, outside the timing, for the one before it to reach the disk, so every
// iteration is an isolated save.
#include "common/AllocationCounter.h"
#include "data/BenchRecords.h"

#include "data/storage/CInfoFile.h"
#include "data/storage/CSaveQueue.h"
#include "engine/base/Tasks.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include <time.h>

namespace {

// Runs every job in the call, as a build without threads does its saves.
class CInCallRunner : public eng::TaskRunner {
public:
    void Run(std::function<void()> a_oJob) override { a_oJob(); }
    bool hasThreads() const override { return false; }
};

double ThreadSeconds() {
    timespec stTime{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &stTime);
    return static_cast<double>(stTime.tv_sec) + static_cast<double>(stTime.tv_nsec) * 1e-9;
}

void SaveUserRecord(benchmark::State& a_oState, bool a_bIsQueued) {
    CInCallRunner oInCall;
    if (!a_bIsQueued) eng::TaskRunner::SetCurrent(&oInCall);
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "kestrova-bench-save";
    const std::string oPath = (oDir / "UserInfo.bytes").string();
    CUserInfo oInfo = bench::MakeUserInfo();
    CInfoFile::Write(oPath, oInfo); // the folder exists, the worker thread pool is warm
    CSaveQueue::Instance().Flush();

    long long nAllocations = 0;
    double dThreadSeconds = 0;
    for (auto _ : a_oState) {
        const long long nBefore = bench::AllocationCount();
        const double dBefore = ThreadSeconds();
        oInfo.SetNumCoins(oInfo.NumCoins() + 1);
        CInfoFile::Write(oPath, oInfo);
        dThreadSeconds += ThreadSeconds() - dBefore;
        nAllocations += bench::AllocationCount() - nBefore;
        a_oState.PauseTiming();
        CSaveQueue::Instance().Flush();
        a_oState.ResumeTiming();
    }
    // The CPU time of the calling thread alone, in microseconds a save.
    a_oState.counters["mainCpuUs"] =
        benchmark::Counter(dThreadSeconds * 1e6, benchmark::Counter::kAvgIterations);
    a_oState.counters["allocs"] =
        benchmark::Counter(static_cast<double>(nAllocations), benchmark::Counter::kAvgIterations);
    eng::TaskRunner::SetCurrent(nullptr);
    std::filesystem::remove_all(oDir);
}

BENCHMARK_CAPTURE(SaveUserRecord, InCall, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveUserRecord, Queued, true)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
