// Frames of the game scene, headless: a steady frame with a full board (goal: at most
// 10 us and no heap allocation), the frames of a merge cascade, and the frame in which a
// shot lands and the board comes to rest, with its save of three records.
//
// Instructions per steady frame: under callgrind each run of the steady loop is dumped on
// its own ("steady"); the last dump's total over the run's iterations is the figure:
//   valgrind --tool=callgrind ./bench/bench_game --benchmark_filter=Steady.*drawn:0
//   callgrind_annotate callgrind.out.<pid>.<last>
#include "GameHarness.h"

#include "data/storage/CSaveQueue.h"

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(a_pName)
#endif

#include <chrono>
#include <ctime>

namespace {

// No two neighbours equal, left, right or below: 2^(1 + (c + 2r) mod 5).
EBlockType CheckerValue(int a_nCol, int a_nRow) {
    return static_cast<EBlockType>(1 << (1 + (a_nCol + 2 * a_nRow) % 5));
}

// Rows 0 to 4 full: the fullest board that does not overflow.
void FillBoard(CGameSceneManager* a_oGame) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            GameHarness::PutBlock(a_oGame, col, row, CheckerValue(col, row));
}

void ClearBoard(CGameSceneManager* a_oGame) {
    for (const auto& block :
         CGameSceneManager::BlockList(a_oGame->m_oBoardBlockList.begin(),
                                      a_oGame->m_oBoardBlockList.begin() + a_oGame->GetBlockRangeEndIndex()))
        a_oGame->DespawnBlock(block.Get());
}

// Keeps the frame steady: the shot never reaches the board, no coin block comes.
void KeepShotUp(CGameSceneManager* a_oGame) {
    a_oGame->m_fSpecialBlockSkipTime = 0;
    CBlock* shot = a_oGame->m_oShootBlock.Get();
    if (shot && shot->Pos().y < 740) shot->SetPos({shot->Pos().x, 760.5f, 0});
}

// CPU time of the calling thread: what the frame costs the main thread, waits excluded.
double ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void ReportAllocations(benchmark::State& a_oState, long long a_nBefore, double a_dFrames) {
    a_oState.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - a_nBefore) / a_dFrames);
}

void BM_GameSteadyFrameFullBoard(benchmark::State& a_oState) {
    GameHarness harness("bench-steady", a_oState.range(0) != 0);
    CGameSceneManager* game = harness.OpenNewGame();
    FillBoard(game);
    harness.Step(30);
    KeepShotUp(game);
    const long long before = bench::AllocationCount();
    CALLGRIND_ZERO_STATS;
    for (auto _ : a_oState) {
        harness.Step();
        KeepShotUp(game);
    }
    CALLGRIND_DUMP_STATS_AT("steady");
    ReportAllocations(a_oState, before, static_cast<double>(a_oState.iterations()));
    if (game->GameState != EGameState::PLAY) a_oState.SkipWithError("the board did not stay at rest");
}
BENCHMARK(BM_GameSteadyFrameFullBoard)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMicrosecond);

// From the landing of a shot to the board at rest: it lands on a 2, merges down into a 4,
// which merges with the 4 on its left, then the 8 with the 8 on its right, ...
void BM_GameMergeCascade(benchmark::State& a_oState) {
    GameHarness harness("bench-cascade");
    CGameSceneManager* game = harness.OpenNewGame();
    double frames = 0, worst = 0;
    for (auto _ : a_oState) {
        a_oState.PauseTiming();
        ClearBoard(game);
        GameHarness::PutBlock(game, 1, 0, EBlockType::BLOCK_TYPE_A);
        GameHarness::PutBlock(game, 0, 0, EBlockType::BLOCK_TYPE_B);
        GameHarness::PutBlock(game, 2, 0, EBlockType::BLOCK_TYPE_C);
        GameHarness::PutBlock(game, 3, 0, EBlockType::BLOCK_TYPE_D);
        GameHarness::PutBlock(game, 0, 1, EBlockType::BLOCK_TYPE_E);
        CBlock* shot = game->m_oShootBlock.Get();
        shot->Reset(EBlockType::BLOCK_TYPE_A, EBlockKinds::NORMAL, shot->SortingOrderInfo);
        shot->SetPos({Func::GetBlockBoardPosX(1, game->TotalWidth), 200, 0});
        game->m_stShootBlockVelocity = KDefine::GS_MAX_VELOCITY_SHOOT_BLOCK;
        game->GameState = EGameState::SHOOT;
        a_oState.ResumeTiming();
        int n = 0;
        do {
            const auto start = std::chrono::steady_clock::now();
            harness.Step();
            worst = std::max(
                worst,
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            ++n;
        } while (game->GameState != EGameState::PLAY && n < 600);
        frames += n;
    }
    a_oState.counters["frames"] = benchmark::Counter(frames / static_cast<double>(a_oState.iterations()));
    a_oState.counters["worst_us"] = worst;
    a_oState.counters["us/frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (game->Score == 0) a_oState.SkipWithError("nothing merged");
}
BENCHMARK(BM_GameMergeCascade)->Unit(benchmark::kMillisecond);

// One frame: the shot lands on an empty column without a merge, the board is at rest and
// the running game is saved (user, game and board records encoded and queued; the file
// layer writes them away from the frame).
void BM_GameLandingFrameWithSave(benchmark::State& a_oState) {
    GameHarness harness("bench-landing");
    CGameSceneManager* game = harness.OpenNewGame();
    FillBoard(game);
    const int col = 2;
    for (int row = 0; row < 5; ++row)
        game->DespawnBlock(game->FindBoardBlock(
            {Func::GetBlockBoardPosX(col, game->TotalWidth), Func::GetBlockBoardPosY(row), 0}));
    double total = 0, worst = 0, cpu = 0;
    for (auto _ : a_oState) {
        a_oState.PauseTiming();
        if (CBlock* landed = game->FindBoardBlock(
                {Func::GetBlockBoardPosX(col, game->TotalWidth), Func::GetBlockBoardPosY(0), 0});
            landed && landed->BlockKinds == EBlockKinds::NORMAL && Func::IsNumberBlockType(landed->BlockType))
            game->DespawnBlock(landed);
        CBlock* shot = game->m_oShootBlock.Get();
        // Values no neighbour of row 0 carries: nothing merges.
        shot->Reset(EBlockType::BLOCK_TYPE_Z, EBlockKinds::NORMAL, shot->SortingOrderInfo);
        shot->SetPos({Func::GetBlockBoardPosX(col, game->TotalWidth), 90, 0});
        game->m_stShootBlockVelocity = KDefine::GS_MAX_VELOCITY_SHOOT_BLOCK;
        game->m_fSpecialBlockSkipTime = 0;
        game->GameState = EGameState::SHOOT;
        a_oState.ResumeTiming();
        const double cpuStart = ThreadCpuMicros();
        const auto start = std::chrono::steady_clock::now();
        harness.Step();
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        cpu += ThreadCpuMicros() - cpuStart;
        total += us;
        worst = std::max(worst, us);
        if (game->GameState != EGameState::PLAY) {
            a_oState.SkipWithError("the shot did not land at rest");
            break;
        }
    }
    // The frame alone, by the wall clock (the paused parts of a benchmark loop leak into
    // its own figure).
    a_oState.counters["frame_us"] = total / static_cast<double>(a_oState.iterations());
    a_oState.counters["frame_cpu_us"] = cpu / static_cast<double>(a_oState.iterations());
    a_oState.counters["worst_us"] = worst;
    CSaveQueue::Instance().Flush();
}
BENCHMARK(BM_GameLandingFrameWithSave)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
void BM_GameSaveAtRest(benchmark::State& a_oState) {
    GameHarness harness("bench-save");
    CGameSceneManager* game = harness.OpenNewGame();
    FillBoard(game);
    for (auto _ : a_oState)
        game->SaveGameInfo();
    CSaveQueue::Instance().Flush();
}
BENCHMARK(BM_GameSaveAtRest)->Unit(benchmark::kMicrosecond);
} // namespace
